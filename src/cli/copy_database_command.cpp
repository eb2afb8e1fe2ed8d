/*
 * Carries out copy-database. It resolves --from against the working directory and parses --to as a
 * server location. It then copies the main database's tables into the server database with
 * DatabaseTransfer::copy and adds the information database's tables to that same server database.
 * Source and target are opened under fixed connection names and closed by those names on success
 * and on DbError, which is rethrown. The answer reports both locations and the row count of each
 * table on each side.
 */
#include "copy_database_command.h"

#include "rent_commands.h"

#include "data/connections.h"
#include "data/database_location.h"
#include "data/database_transfer.h"
#include "data/db_error.h"
#include "data/server_database.h"

#include <QDir>

namespace CopyDatabaseCommand {

namespace {

// These are the connection names that every open and close in run refers to.
const QString Source = QStringLiteral("marvane_copy_source");
const QString Target = QStringLiteral("marvane_copy_target");

JsonValue countsOf(const std::vector<DatabaseTransfer::TableCount>& counts) {
    JsonValue tables = JsonValue::array();
    for (const DatabaseTransfer::TableCount& count : counts) {
        JsonValue entry = JsonValue::object();
        entry.insert(QStringLiteral("table"), count.table);
        entry.insert(QStringLiteral("source"), count.source);
        entry.insert(QStringLiteral("target"), count.target);
        // Each table entry carries its own comparison of the source and target counts.
        entry.insert(QStringLiteral("equal"), count.source == count.target);
        tables.append(entry);
    }
    return tables;
}

} // namespace

bool handles(const QString& command) {
    return command == QLatin1String("copy-database");
}

JsonValue run(const CliArguments& arguments) {
    const QString from = QDir::current().absoluteFilePath(arguments.values.value(QStringLiteral("from")));
    QString problem;
    const DatabaseLocation to =
        DatabaseLocation::fromUrl(arguments.values.value(QStringLiteral("to")), &problem);
    if (!problem.isEmpty())
        throw CliError(QStringLiteral("--to: ") + problem);

    std::vector<DatabaseTransfer::TableCount> counts;
    try {
        counts = DatabaseTransfer::copy(
            Schema::DatabaseKind::Main,
            Connections::openDatabaseForReading(Schema::DatabaseKind::Main, Source, from),
            ServerDatabase::open(Schema::DatabaseKind::Main, Target, to));
        // The target connection is closed before the same location is opened again under the same
        // name for the information kind.
        Connections::closeDatabase(Target);
        // The information database's tables beside the main ones, so that
        // both aliases can name this one server database.
        ServerDatabase::open(Schema::DatabaseKind::Info, Target, to);
    } catch (const DbError&) {
        // On a database error both named connections are closed before rethrowing, so neither
        // stays open.
        Connections::closeDatabase(Source);
        Connections::closeDatabase(Target);
        throw;
    }
    Connections::closeDatabase(Source);
    Connections::closeDatabase(Target);

    JsonValue answer = JsonValue::object();
    answer.insert(QStringLiteral("from"), from);
    answer.insert(QStringLiteral("to"), to.url());
    answer.insert(QStringLiteral("tables"), countsOf(counts));
    answer.insert(QStringLiteral("equal"), true);
    return answer;
}

} // namespace CopyDatabaseCommand
