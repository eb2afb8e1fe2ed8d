#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "data/database_location.h"
#include "data/schema.h"

// The three databases of the program and the connections file that names the
// main and information database files ("aliases"). The file holds one section
// per alias with parameter lines such as "DATABASE NAME=/path/Marvane.sdb".
namespace Connections {

inline const QString MainAlias = QStringLiteral("Marvane");
inline const QString InfoAlias = QStringLiteral("MarvaneInfo");
inline const QString MainConnection = QStringLiteral("dbMarvane");
inline const QString InfoConnection = QStringLiteral("dbMarvaneInfo");
inline const QString CacheConnection = QStringLiteral("dbCache");

// The connections file: <config>/Hestrum Digital/Databases.ini.
QString aliasFile();
// The parameter lines of an alias, or the defaults when the file has none.
QStringList aliasParameters(const QString& alias);
// The path after the first "=" of the parameter line holding "DATABASE NAME";
// for an alias on a database server, its address.
QString GetDBName(const QString& alias);
// Where an alias' database lives: a file (the default) or a database server.
DatabaseLocation aliasLocation(const QString& alias);
// The alias' database lives on a database server, not in a file.
bool isServerAlias(const QString& alias);
// Writes where an alias' database lives to the connections file, keeping the
// alias' other parameter lines.
bool setAliasLocation(const QString& alias, const DatabaseLocation& location, QString* error = nullptr);
// Why the main database cannot be backed up or restored as a file: it lives
// on a database server, whose own tools keep its backups.
QString serverBackupMessage();
// Opens the database of an alias under a connection name, wherever it lives
// (see openDatabase for a file, ServerDatabase::open for a server).
QSqlDatabase openAlias(Schema::DatabaseKind kind, const QString& connectionName, const QString& alias);
QSqlDatabase openLocation(Schema::DatabaseKind kind, const QString& connectionName,
                          const DatabaseLocation& location);
// Opens an alias' database for reading only (see openDatabaseForReading).
QSqlDatabase openAliasForReading(Schema::DatabaseKind kind, const QString& connectionName,
                                 const QString& alias);
// The connections file itself names the alias' file (else the default is used).
bool namesDatabaseFile(const QString& alias);
// The default file of an alias in the data root.
QString defaultDatabaseFile(const QString& alias);
// Writes the file path of an alias to the connections file.
bool setDatabaseFile(const QString& alias, const QString& path, QString* error = nullptr);
// The cache database file: <data root>/data/MarvaneCache.sdb.
QString cacheFile();

// Opens (creating it when the file does not exist) a database of the given
// kind under a connection name. A new database is built under a temporary
// name and takes its own name only when complete; an empty file left by a
// start that was stopped while creating it is made anew. An existing file is
// checked to be a Marvane database of that kind and upgraded in numbered
// steps; a file that is not, that is read-only, that lies in a folder that
// cannot be written or that cannot be opened raises DbError and is left as
// it was.
QSqlDatabase openDatabase(Schema::DatabaseKind kind, const QString& connectionName, const QString& path);
// Opens the cache database. The cache holds nothing that cannot be computed
// again: a damaged cache is deleted and made anew.
QSqlDatabase openCacheDatabase();
// Opens an existing database of a kind for reading only: nothing is written
// to the file (no upgrade, no change of its journal mode), and a file in a
// folder that cannot be written is still read. Raises DbError when the file
// is missing, is not a Marvane database of the kind or comes from a newer
// version of the program.
QSqlDatabase openDatabaseForReading(Schema::DatabaseKind kind, const QString& connectionName,
                                    const QString& path);
// Closes and removes a connection.
void closeDatabase(const QString& connectionName);
// Checks without changing it that a file is a Marvane database of a kind;
// the message says why not.
bool isMarvaneDatabase(Schema::DatabaseKind kind, const QString& path, QString* why = nullptr);

QSqlDatabase main();
QSqlDatabase info();
QSqlDatabase cache();

} // namespace Connections
