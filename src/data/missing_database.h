#pragma once

#include "data/schema.h"

#include <QString>

// What the program does when the connections file names a database file that
// is not there (a drive that is not connected, a file that was moved): it
// says which file is missing and lets the user locate it or create a new,
// empty database in its place. It never creates one unasked.
namespace MissingDatabase {

// Asks about the main and the information database when the connections file
// names a file that does not exist. A located file is written to the
// connections file; "create" leaves the name as it is, so that the start
// creates the database there. False when the user chose to close Marvane.
bool resolveAll();
// The same for one alias.
bool resolve(const QString& alias, Schema::DatabaseKind kind);

// The question about a missing file.
QString question(const QString& path);

} // namespace MissingDatabase
