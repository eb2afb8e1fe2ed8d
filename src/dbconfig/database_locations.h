#pragma once

#include "data/database_location.h"
#include "data/schema.h"

#include <QString>

// Where Marvane finds its main and its information database: a file, or a
// database on a PostgreSQL server, as each alias of the connections file
// names it. The network configuration utility points them elsewhere (copies
// in a shared folder, or the office's database server); only a Marvane
// database of the right kind, or an empty server database, is taken, and
// nothing is written until save().
class DatabaseLocations {
public:
    enum Database { Main = 0, Information = 1 };

    // Reads the current locations from the connections file.
    DatabaseLocations();

    // Where the database is to be opened from (changed or not), as the user sees it.
    QString file(Database database) const { return m_locations[database].description(); }
    const DatabaseLocation& location(Database database) const { return m_locations[database]; }
    // Where the connections file puts it now.
    QString savedFile(Database database) const { return m_saved[database].description(); }
    bool isChanged() const;

    // Points the database at another file; false, with the reason, when the
    // file is not a Marvane database of that kind.
    bool changeFile(Database database, const QString& path, QString* why);
    // Points the database at a database server; false, with the reason, when
    // it cannot be reached or holds other tables than Marvane's.
    bool changeServer(Database database, const DatabaseLocation& server, QString* why);
    // Writes the changed locations to the connections file.
    bool save(QString* error);

    static QString alias(Database database);
    static Schema::DatabaseKind kind(Database database);

private:
    DatabaseLocation m_locations[2];
    DatabaseLocation m_saved[2];
};
