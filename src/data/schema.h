#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The tables and fields of the three databases, in one place: the statements
// that create a new database, the seed rows and the numbered upgrades all come
// from here.
namespace Schema {

enum class FieldType { Key, Integer, Text, Memo, Money, Real, Date, Boolean, RowVersion };

struct Field {
    const char* name;
    FieldType type;
    // The upgrade step that adds the field (1: the table was created with it).
    int since = 1;
};

// The field that counts the edits of a row, so that an edit can tell whether
// someone else changed the row since it was read.
inline const QString RowVersionField = QStringLiteral("RowVersion");

struct Table {
    const char* name;
    std::vector<Field> fields;
};

enum class DatabaseKind { Main, Info, Cache };
// The engines a database can live on: a SQLite file, or a PostgreSQL server
// (main and information databases only; the cache is always a local file).
enum class Engine { SQLite, PostgreSQL };

// Every table of one database, in creation order.
const std::vector<Table>& tables(DatabaseKind kind);
const Table* findTable(DatabaseKind kind, const QString& name);
// The type of a field, looked up without regard to case; Text when unknown.
FieldType fieldType(const QString& table, const QString& field);
bool isMoneyField(const QString& table, const QString& field);
bool isDateField(const QString& table, const QString& field);
// The table carries RowVersion (every main table with a key of its own).
bool hasRowVersion(const QString& table);

// The application_id stamped into each kind of database file.
int applicationId(DatabaseKind kind);
// The highest upgrade step of each kind (PRAGMA user_version of a current file).
int latestVersion(DatabaseKind kind);
// The statements of upgrade step `version` (1 creates the database), in the
// engine's own words: the same tables, fields and steps on both.
QStringList upgradeStatements(DatabaseKind kind, int version, Engine engine = Engine::SQLite);
// The tables of a kind have a key of their own (else a server gives them a
// "rowid" key field, as SQLite has one by itself).
bool hasKey(const Table& table);

} // namespace Schema
