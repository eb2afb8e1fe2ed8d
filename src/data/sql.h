#pragma once

#include "data/db_error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantMap>

// Small helpers over QSqlQuery that raise DbError with the engine's message.
// User text is always bound, never spliced into the statement.
namespace Sql {

// The engine's message of a failure; for a damaged file it names the file.
QString errorMessage(const QSqlError& error, const QSqlDatabase& db);

// Prepares and runs a statement with positional ("?") values.
QSqlQuery exec(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});
// Prepares and runs a statement with named (":Name") values.
QSqlQuery execNamed(const QSqlDatabase& db, const QString& statement, const QVariantMap& values);
// The first column of the first row, or an invalid QVariant when there is none.
QVariant scalar(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});

// Inserts one row and returns its new key (0 for tables without one).
qint64 insert(const QSqlDatabase& db, const QString& table, const QVariantMap& values);
// Updates the row whose keyField equals key.
void update(const QSqlDatabase& db, const QString& table, const QString& keyField, const QVariant& key,
            const QVariantMap& values);
// Deletes the row whose keyField equals key.
void remove(const QSqlDatabase& db, const QString& table, const QString& keyField, const QVariant& key);

// A statement's text from its lines, as the program's statements are written.
QString lines(std::initializer_list<QString> parts);

} // namespace Sql
