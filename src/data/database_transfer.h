#pragma once

#include "data/schema.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// Copies the books of one database into another of the same kind, e.g. an
// office's main database file onto a PostgreSQL server: every row of every
// table, keys included, in one transaction on the target. The target must
// hold no records of its own yet (only the rows a new database starts with,
// which the copy replaces). Afterwards the rows of each table are counted on
// both sides; the copy is kept only when every count agrees.
class DatabaseTransfer {
public:
    struct TableCount {
        QString table;
        qint64 source = 0;
        qint64 target = 0;
    };

    // Raises DbError, with nothing written, when the target already holds
    // records, when a row cannot be written or when the counts differ.
    static std::vector<TableCount> copy(Schema::DatabaseKind kind, const QSqlDatabase& source,
                                        const QSqlDatabase& target);

private:
    static void refuseTargetWithRecords(Schema::DatabaseKind kind, const QSqlDatabase& target);
    static void copyTable(const Schema::Table& table, const QSqlDatabase& source, const QSqlDatabase& target);
    static void continueKeys(const Schema::Table& table, const QSqlDatabase& target);
    static qint64 rowCount(const QSqlDatabase& db, const QString& table);
};
