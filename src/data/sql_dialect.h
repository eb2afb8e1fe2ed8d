#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// What differs between the two engines the main and information databases
// live on (SQLite files and PostgreSQL servers), in one place, so that the
// program's statements stay the same on both.
//
// Names: the program writes table and field names without quotes, in their
// mixed case ("Tenant.LastName"). PostgreSQL keeps such names in lower case,
// so the tables are created and addressed unquoted there too, and names read
// back from a result are compared without regard to case.
namespace SqlDialect {

bool isServer(const QSqlDatabase& db);
// The value as the engine takes it in a bound parameter: PostgreSQL's integer
// columns (booleans are stored as 0 and 1 on both) do not take true/false.
QVariant bindable(const QVariant& value);
// The clause that gives back the key of an inserted row ("" on SQLite, which
// reports it by itself).
QString returningKey(const QSqlDatabase& db, const QString& table);
// The fields of a table as the engine keeps them (a server looks names up as
// it stores them, in lower case).
QSqlRecord tableRecord(const QSqlDatabase& db, const QString& table);
// Whether a query may read its rows one by one as they come (forward only).
// A server connection then streams them and loses them when another
// statement runs on the same connection before all are read, which the
// program does (a statement per row read): there each query takes its rows
// whole.
bool readsRowByRow(const QSqlDatabase& db);
// A field name of a result as the program writes it: a server gives names
// in lower case, so the spelling is taken from the statement, else from the
// tables' fields ("lastname" -> "LastName"); a name found in neither stays.
QString writtenName(const QString& name, const QString& statement);
// The table's own key field, or "rowid" for a table without one.
QString keyField(const QString& table);

} // namespace SqlDialect
