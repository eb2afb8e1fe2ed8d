#include "data/sql.h"

#include <QSqlError>
#include <QStringList>

namespace Sql {

namespace {

// SQLite's primary result codes of a file that is damaged or is no database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

[[noreturn]] void raise(const QSqlQuery& query, const QSqlDatabase& db) {
    throw DbError(errorMessage(query.lastError(), db));
}

} // namespace

QString errorMessage(const QSqlError& error, const QSqlDatabase& db) {
    QString message = error.databaseText();
    if (message.isEmpty())
        message = error.text();
    if (message.isEmpty())
        message = QStringLiteral("The database could not carry out the request.");
    bool numeric = false;
    const int primary = error.nativeErrorCode().toInt(&numeric) & 0xFF;
    if (numeric && (primary == SqliteCorrupt || primary == SqliteNotADatabase))
        return QStringLiteral("The database \"%1\" is damaged (%2).\r\r"
                              "Please restore it from a backup copy.")
            .arg(db.databaseName(), message);
    return message;
}

QSqlQuery exec(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        raise(query, db);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        raise(query, db);
    return query;
}

QSqlQuery execNamed(const QSqlDatabase& db, const QString& statement, const QVariantMap& values) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        raise(query, db);
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(),
                        it.value());
    if (!query.exec())
        raise(query, db);
    return query;
}

QVariant scalar(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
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
    QSqlQuery query = exec(db, statement, bound);
    return query.lastInsertId().toLongLong();
}

void update(const QSqlDatabase& db, const QString& table, const QString& keyField, const QVariant& key,
            const QVariantMap& values) {
    if (values.isEmpty())
        return;
    QStringList assignments;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        assignments << it.key() + QStringLiteral(" = ?");
        bound << it.value();
    }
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
    return all.join(QLatin1Char('\n'));
}

} // namespace Sql
