#include "data/database_transfer.h"

#include "data/sql.h"
#include "data/sql_dialect.h"
#include "data/transaction.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

// Rows written by one statement: few round trips to a server, and well below
// the engines' limit of bound values per statement.
constexpr int RowsPerStatement = 100;

QString nameOf(const Schema::Table& table) {
    return QString::fromLatin1(table.name);
}

// The fields of the table that the source database has (an older file may
// lack those of later steps; the target then keeps their defaults).
QStringList sharedFields(const Schema::Table& table, const QSqlDatabase& source) {
    const QSqlRecord present = SqlDialect::tableRecord(source, nameOf(table));
    QStringList fields;
    for (const Schema::Field& field : table.fields)
        if (present.indexOf(QString::fromLatin1(field.name)) >= 0)
            fields << QString::fromLatin1(field.name);
    return fields;
}

void writeRows(const QSqlDatabase& target, const QString& table, const QStringList& fields, int rows,
               const QVariantList& values) {
    const QString marks = QLatin1Char('(') +
                          QStringList(fields.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                          QLatin1Char(')');
    Sql::exec(
        target,
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(table, fields.join(QStringLiteral(", ")), QStringList(rows, marks).join(QLatin1Char(','))),
        values);
}

} // namespace

std::vector<DatabaseTransfer::TableCount>
DatabaseTransfer::copy(Schema::DatabaseKind kind, const QSqlDatabase& source, const QSqlDatabase& target) {
    Transaction transaction(target);
    refuseTargetWithRecords(kind, target);
    std::vector<TableCount> counts;
    for (const Schema::Table& table : Schema::tables(kind)) {
        copyTable(table, source, target);
        continueKeys(table, target);
        counts.push_back({nameOf(table), rowCount(source, nameOf(table)), rowCount(target, nameOf(table))});
    }
    for (const TableCount& count : counts)
        if (count.source != count.target)
            throw DbError(
                QStringLiteral("The copy of table %1 holds %2 rows instead of %3; nothing was copied.")
                    .arg(count.table)
                    .arg(count.target)
                    .arg(count.source));
    transaction.commit();
    return counts;
}

// A new database holds only the rows it starts with (months, bedroom types,
// categories, the vacancy flags, the data version); records of its own are
// never overwritten.
void DatabaseTransfer::refuseTargetWithRecords(Schema::DatabaseKind kind, const QSqlDatabase& target) {
    for (const Schema::Table& table : Schema::tables(kind)) {
        if (Schema::hasKey(table) && rowCount(target, nameOf(table)) > 0)
            throw DbError(
                QStringLiteral("The target database already holds records (table %1); the books are "
                               "copied only into a new, empty database.")
                    .arg(nameOf(table)));
    }
}

void DatabaseTransfer::copyTable(const Schema::Table& table, const QSqlDatabase& source,
                                 const QSqlDatabase& target) {
    const QString name = nameOf(table);
    Sql::exec(target, QStringLiteral("DELETE FROM %1").arg(name));
    const QStringList fields = sharedFields(table, source);
    if (fields.isEmpty())
        return;
    QString order = SqlDialect::keyField(name);
    if (order == QLatin1String("rowid") && SqlDialect::isServer(source))
        order = fields.first();
    QSqlQuery rows = Sql::exec(
        source,
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(fields.join(QStringLiteral(", ")), name, order));
    QVariantList batch;
    int batchRows = 0;
    while (rows.next()) {
        for (int column = 0; column < fields.size(); ++column)
            batch << rows.value(column);
        if (++batchRows == RowsPerStatement) {
            writeRows(target, name, fields, batchRows, batch);
            batch.clear();
            batchRows = 0;
        }
    }
    if (batchRows > 0)
        writeRows(target, name, fields, batchRows, batch);
}

// Keys written as they were leave a server's key counter behind: new rows
// continue after the highest key copied.
void DatabaseTransfer::continueKeys(const Schema::Table& table, const QSqlDatabase& target) {
    if (!SqlDialect::isServer(target))
        return;
    const QString name = nameOf(table);
    const QString key = SqlDialect::keyField(name);
    Sql::exec(target, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                     "COALESCE((SELECT MAX(%3) FROM %4), 0) + 1, false)")
                          .arg(name.toLower(), key.toLower(), key, name));
}

qint64 DatabaseTransfer::rowCount(const QSqlDatabase& db, const QString& table) {
    return Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
}
