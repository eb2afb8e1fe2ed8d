#pragma once

#include "data/database_location.h"
#include "data/schema.h"

#include <QSqlDatabase>

// The main and information databases on a PostgreSQL server. The server's
// database is made by its administrator; Marvane creates its tables in it at
// the first connection and upgrades them in the same numbered steps as a
// file. A table MarvaneVersion holds the step reached by each kind, so that
// both kinds may share one server database.
namespace ServerDatabase {

// Adds an unopened connection to the location's server database under a name.
QSqlDatabase addConnection(const QString& connectionName, const DatabaseLocation& location);
// Connects under a connection name and makes or upgrades the tables of the
// kind. Raises DbError with the server's reason when it cannot connect, when
// the database holds other tables of the same names, or when it was made by a
// newer version of Marvane.
QSqlDatabase open(Schema::DatabaseKind kind, const QString& connectionName, const DatabaseLocation& location);
// Connects without making or changing anything; raises DbError as above and
// when the database holds no Marvane tables of the kind.
QSqlDatabase openExisting(Schema::DatabaseKind kind, const QString& connectionName,
                          const DatabaseLocation& location);
// Whether Marvane can keep a kind's tables in a server database: it can be
// reached and holds them already, or none of those names; false, with the
// reason, otherwise. Nothing is written.
bool check(Schema::DatabaseKind kind, const DatabaseLocation& location, QString* why);
// Records the upgrade step a database has reached for a kind.
void recordVersion(const QSqlDatabase& db, Schema::DatabaseKind kind, int step);
// The upgrade step a connected database has reached for a kind (0: none).
int version(const QSqlDatabase& db, Schema::DatabaseKind kind);

} // namespace ServerDatabase
