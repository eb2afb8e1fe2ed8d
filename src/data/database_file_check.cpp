/*
 * Validates a candidate main database in order of increasing cost. It checks the file's header
 * bytes, then opens a read-only connection, then checks the application id, the schema version
 * range and SQLite's integrity check. checkFile() runs all of these on a path that is not yet open
 * and turns any engine error into a "damaged" reason. checkTables() is a separate step on a
 * database that is already open and upgraded; it compares its table names with the schema's list.
 */
#include "data/database_file_check.h"

#include "data/schema.h"
#include "data/scoped_connection.h"
#include "data/sql.h"
#include "data/sql_dialect.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace DatabaseFileCheck {

namespace {

// Enough of the engine's own report to say what is damaged.
constexpr int ReportedProblems = 3;

// Always returns false, so callers can write return fail(...) in one line.
bool fail(QString* why, const QString& text) {
    if (why)
        *why = text;
    return false;
}

QString notMarvane(const QString& path) {
    return QStringLiteral("The file \"%1\" is not a Marvane database.").arg(path);
}

bool hasSqliteHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The 16 bytes are SQLite's header string with its terminating zero. A short or unreadable
    // file fails here, before any connection is opened.
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

int pragmaInteger(const QSqlDatabase& db, const char* pragma) {
    return Sql::scalar(db, QStringLiteral("PRAGMA ") + QLatin1String(pragma)).toInt();
}

bool checkOpenFile(const QSqlDatabase& db, const QString& path, QString* why) {
    // A file that was never stamped reads user_version 0, so it also fails the version test below.
    if (pragmaInteger(db, "application_id") != Schema::applicationId(Schema::DatabaseKind::Main))
        return fail(why, notMarvane(path));
    const int version = pragmaInteger(db, "user_version");
    if (version < 1)
        return fail(why, notMarvane(path));
    // Older versions pass, since opening brings them up to date; only versions newer than this
    // program's are refused.
    if (version > Schema::latestVersion(Schema::DatabaseKind::Main))
        return fail(why,
                    QStringLiteral("The file \"%1\" was made by a newer version of Marvane and cannot be "
                                   "restored by this one.")
                        .arg(path));
    const QString integrity = integrityCheck(db);
    if (integrity != QLatin1String("ok"))
        return fail(why, QStringLiteral("The file \"%1\" is damaged: %2").arg(path, integrity));
    return true;
}

} // namespace

QString integrityCheck(const QSqlDatabase& db) {
    // A server keeps its own pages sound and reports damage as errors.
    if (SqlDialect::isServer(db))
        return QStringLiteral("ok");
    // The argument caps the rows SQLite returns, so at most three problems are joined with "; ". A
    // sound file returns the single row "ok".
    QSqlQuery query = Sql::exec(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(ReportedProblems));
    QStringList lines;
    while (query.next())
        lines << query.value(0).toString();
    return lines.join(QStringLiteral("; "));
}

bool checkFile(const QString& path, QString* why) {
    if (!hasSqliteHeader(path))
        return fail(why, notMarvane(path));
    ScopedConnection connection(path, ScopedConnection::Mode::ReadOnly);
    QString reason;
    if (!connection.open(&reason))
        return fail(why, QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, reason));
    try {
        return checkOpenFile(connection.database(), path, why);
    } catch (const DbError& failure) {
        return fail(why, QStringLiteral("The file \"%1\" is damaged: %2").arg(path, failure.message()));
    }
}

bool checkTables(const QSqlDatabase& db, const QString& path, QString* why) {
    QSet<QString> present;
    QSqlQuery query = Sql::exec(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (query.next())
        present.insert(query.value(0).toString().toLower());
    QStringList missing;
    for (const Schema::Table& table : Schema::tables(Schema::DatabaseKind::Main))
        if (!present.contains(QString::fromLatin1(table.name).toLower()))
            missing << QString::fromLatin1(table.name);
    if (missing.isEmpty())
        return true;
    // Every missing table is listed, in the schema's order, joined by commas.
    return fail(why, QStringLiteral("The file \"%1\" lacks the tables %2 of a Marvane database.")
                         .arg(path, missing.join(QStringLiteral(", "))));
}

} // namespace DatabaseFileCheck
