/*
 * Wraps QSqlQuery so that every failed prepare or run throws DbError with a readable message. exec
 * and execNamed set row-by-row reading per engine before running, and scalar, insert, update and
 * remove all go through exec. errorMessage prefers the engine's own text, removes a server's
 * severity prefix, and falls back first to the driver's text and then to a fixed sentence. SQLite
 * codes for a damaged file or a file that is not a database become a message that names the file.
 */
#include "data/sql.h"

#include "data/sql_dialect.h"

#include <QSqlError>
#include <QStringList>

namespace Sql {

namespace {

// SQLite's primary result codes of a file that is damaged or is no database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// Marked noreturn, so each caller's failure branch ends here and the query is never handed back.
[[noreturn]] void raise(const QSqlQuery& query, const QSqlDatabase& db) {
    throw DbError(errorMessage(query.lastError(), db));
}

} // namespace

// A server's message without its severity, the statement line it quotes and
// its error code: "relation "missing" does not exist".
static QString serverMessage(const QString& text) {
    // Keeps only the first line and strips a leading severity: "ERROR:  relation "missing" does
    // not exist" becomes "relation "missing" does not exist".
    QString message = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    for (const char* severity : {"ERROR:", "FATAL:"})
        if (message.startsWith(QLatin1String(severity)))
            message = message.mid(int(qstrlen(severity))).trimmed();
    return message;
}

QString errorMessage(const QSqlError& error, const QSqlDatabase& db) {
    QString message = error.databaseText();
    if (!message.isEmpty() && SqlDialect::isServer(db))
        message = serverMessage(message);
    if (message.isEmpty())
        message = error.text();
    if (message.isEmpty())
        message = QStringLiteral("The database could not carry out the request.");
    bool numeric = false;
    // SQLite extended codes carry the primary code in the low byte, so the mask maps 267 to 11. A
    // code that is not a number leaves numeric false and skips the damage check.
    const int primary = error.nativeErrorCode().toInt(&numeric) & 0xFF;
    if (numeric && (primary == SqliteCorrupt || primary == SqliteNotADatabase))
        return QStringLiteral("The database \"%1\" is damaged (%2).\r\r"
                              "Please restore it from a backup copy.")
            .arg(db.databaseName(), message);
    return message;
}

QSqlQuery exec(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query(db);
    // Set before the query runs; the dialect decides per connection whether rows are read one by
    // one.
    query.setForwardOnly(SqlDialect::readsRowByRow(db));
    // A server prepares only queries and row changes: the rest (tables,
    // savepoints) runs as it is.
    if (values.isEmpty() && SqlDialect::isServer(db)) {
        if (!query.exec(statement))
            raise(query, db);
        return query;
    }
    if (!query.prepare(statement))
        raise(query, db);
    for (const QVariant& value : values)
        query.addBindValue(SqlDialect::bindable(value));
    if (!query.exec())
        raise(query, db);
    return query;
}

QSqlQuery execNamed(const QSqlDatabase& db, const QString& statement, const QVariantMap& values) {
    QSqlQuery query(db);
    query.setForwardOnly(SqlDialect::readsRowByRow(db));
    if (!query.prepare(statement))
        raise(query, db);
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(),
                        SqlDialect::bindable(it.value()));
    if (!query.exec())
        raise(query, db);
    return query;
}

QVariant scalar(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    // exec throws on failure, so an invalid result here only means the statement gave no row.
    QSqlQuery query = exec(db, statement, values);
    if (query.next())
        return query.value(0);
    return QVariant();
}

qint64 insert(const QSqlDatabase& db, const QString& table, const QVariantMap& values) {
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        bound << it.value();
    }
    const QString statement =
        names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // On a server this appends " RETURNING <key>", and the new key comes back as the first column
    // of the first row.
    QSqlQuery query = exec(db, statement + SqlDialect::returningKey(db, table), bound);
    if (SqlDialect::isServer(db))
        return query.next() ? query.value(0).toLongLong() : 0;
    // SQLite reports the new row's key through the driver without any returning clause.
    return query.lastInsertId().toLongLong();
}

void update(const QSqlDatabase& db, const QString& table, const QString& keyField, const QVariant& key,
            const QVariantMap& values) {
    // With nothing to assign, no statement is sent.
    if (values.isEmpty())
        return;
    QStringList assignments;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        assignments << it.key() + QStringLiteral(" = ?");
        bound << it.value();
    }
    // The key goes last because the WHERE placeholder follows every SET placeholder.
    bound << key;
    exec(db,
         QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
             .arg(table, assignments.join(QStringLiteral(", ")), keyField),
         bound);
}

void remove(const QSqlDatabase& db, const QString& table, const QString& keyField, const QVariant& key) {
    exec(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyField), {key});
}

QString lines(std::initializer_list<QString> parts) {
    QStringList all;
    for (const QString& part : parts)
        all << part;
    // Parts are joined with '\n' and no trailing newline: {"SELECT *", "FROM T"} gives "SELECT
    // *\nFROM T".
    return all.join(QLatin1Char('\n'));
}

} // namespace Sql
