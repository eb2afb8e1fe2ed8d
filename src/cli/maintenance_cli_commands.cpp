/*
 * Runs backup and check against the main database that the caller has already opened. backup
 * copies the database file to --to, after refusing server databases, the database itself and
 * unrelated existing files. check combines SQLite's integrity check with DatabaseAnalysis's checks
 * into JSON plus one problem line. run clears the problem first, so only check can make the
 * program end with NeedsRepair.
 */
#include "maintenance_cli_commands.h"

#include "rent_commands.h"

#include "data/connections.h"
#include "data/database_analysis.h"
#include "data/database_copy.h"
#include "data/database_file_check.h"

#include <QDir>
#include <QFileInfo>

namespace MaintenanceCliCommands {

namespace {

JsonValue backup(const CliArguments& arguments) {
    if (Connections::isServerAlias(Connections::MainAlias))
        throw CliError(Connections::serverBackupMessage());
    const QString database = Connections::GetDBName(Connections::MainAlias);
    // A relative --to is resolved against the current directory.
    const QString target = QDir::current().absoluteFilePath(arguments.values.value(QStringLiteral("to")));
    const bool replace = arguments.flags.contains(QStringLiteral("replace"));
    // Two tests catch the database named another way: sameFile, and a case-insensitive comparison
    // of cleaned paths such as C:/Data/Main.db against c:/data/main.db.
    if (DatabaseCopy::sameFile(database, target) ||
        QDir::cleanPath(target).compare(QDir::cleanPath(database), Qt::CaseInsensitive) == 0)
        throw CliError(QStringLiteral("--to names the database itself: \"%1\"").arg(target));
    if (QFileInfo::exists(target)) {
        if (!replace)
            throw CliError(
                QStringLiteral("the file \"%1\" already exists (add --replace to replace an earlier "
                               "backup)")
                    .arg(target));
        // An existing file is replaced only with --replace and only when it is itself a main
        // database of this kind, so an unrelated file of that name raises CliError instead.
        if (!Connections::isMarvaneDatabase(Schema::DatabaseKind::Main, target))
            throw CliError(
                QStringLiteral("the file \"%1\" is not a backup of the main database, so it is not replaced")
                    .arg(target));
    }
    // Creates any missing parent folders of the target.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw CliError(
            QStringLiteral("unable to create the folder \"%1\"").arg(QFileInfo(target).absolutePath()));
    QString why;
    if (!DatabaseCopy::copy(database, target, replace, &why))
        throw CliError(why);
    JsonValue answer = JsonValue::object();
    answer.insert(QStringLiteral("database"), database);
    answer.insert(QStringLiteral("file"), target);
    // The size is read from the file after the copy.
    answer.insert(QStringLiteral("bytes"), qint64(QFileInfo(target).size()));
    return answer;
}

JsonValue check(QString* problem) {
    const QSqlDatabase db = Connections::main();
    const QString integrity = DatabaseFileCheck::integrityCheck(db);
    const DatabaseAnalysis analysis = DatabaseAnalysis::run(db);
    JsonValue checks = JsonValue::array();
    for (const DatabaseAnalysis::Check& item : analysis.checks()) {
        JsonValue entry = JsonValue::object();
        entry.insert(QStringLiteral("check"), item.name);
        entry.insert(QStringLiteral("rows"), item.rows);
        entry.insert(QStringLiteral("joined"), item.joined);
        entry.insert(QStringLiteral("needed"), item.needed());
        entry.insert(QStringLiteral("utility"), DatabaseAnalysis::utilityName(item.utility));
        checks.append(entry);
    }
    JsonValue needed = JsonValue::array();
    for (const QString& utility : analysis.neededUtilities())
        needed.append(utility);

    JsonValue answer = JsonValue::object();
    answer.insert(QStringLiteral("database"), Connections::GetDBName(Connections::MainAlias));
    answer.insert(QStringLiteral("integrity"), integrity);
    answer.insert(QStringLiteral("checks"), checks);
    answer.insert(QStringLiteral("repairsNeeded"), needed);

    // Any integrity text other than "ok" counts as damage and is quoted as it is. The parts are
    // joined with "; ", so an empty problem means nothing was found and the status stays 0.
    QStringList problems;
    if (integrity != QLatin1String("ok"))
        problems << QStringLiteral("the database is damaged: ") + integrity;
    if (analysis.anyNeeded())
        problems << QStringLiteral("repairs needed: ") +
                        analysis.neededUtilities().join(QStringLiteral(", "));
    *problem = problems.join(QStringLiteral("; "));
    return answer;
}

} // namespace

bool handles(const QString& command) {
    return command == QLatin1String("backup") || command == QLatin1String("check");
}

JsonValue run(const CliArguments& arguments, QString* problem) {
    problem->clear();
    if (arguments.command == QLatin1String("backup"))
        return backup(arguments);
    return check(problem);
}

} // namespace MaintenanceCliCommands
