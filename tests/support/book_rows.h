#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Every row of the tables that hold the books (people, properties, contracts,
// payments, account entries, notes), each as "Table:value|value|...", in
// table and key order, so that two databases compare with a readable
// difference.
namespace BookRows {

QStringList of(const QSqlDatabase& db);
// The rows of a database file, read through a read-only connection of its own.
QStringList ofFile(const QString& path);

} // namespace BookRows
