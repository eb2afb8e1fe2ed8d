#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Writes a main database file as the program of an earlier schema version made
// it (the upgrade steps up to that version and nothing after), lets `fill` add
// rows to it, and closes it, so that a test can open it with the current
// program. False when the file could not be opened.
bool writeMainDatabaseOfVersion(const QString& path, int version,
                                const std::function<void(QSqlDatabase&)>& fill = {});
