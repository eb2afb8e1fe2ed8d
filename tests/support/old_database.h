#pragma once

#include "data/database_location.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Writes a main database as the program of an earlier schema version made it
// (the upgrade steps up to that version and nothing after), in a file or in a
// database on the test server, lets `fill` add rows to it, and closes it, so
// that a test can open it with the current program. False when the database
// could not be opened.
bool writeMainDatabaseOfVersion(const DatabaseLocation& location, int version,
                                const std::function<void(QSqlDatabase&)>& fill = {});
bool writeMainDatabaseOfVersion(const QString& path, int version,
                                const std::function<void(QSqlDatabase&)>& fill = {});
