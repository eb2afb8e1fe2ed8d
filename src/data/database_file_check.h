#pragma once

#include <QSqlDatabase>
#include <QString>

// What a file must be before it may take the place of the main database: an
// SQLite file whose pages are all sound (integrity check), stamped as a
// Marvane main database, of a schema version this program can open (not newer
// than its own), and, once opened and brought up to date, holding every table
// of the program. The reason given names the file and says what is wrong.
namespace DatabaseFileCheck {

// Checks the file without changing it.
bool checkFile(const QString& path, QString* why = nullptr);
// Checks that an open main database holds every table of the program.
bool checkTables(const QSqlDatabase& db, const QString& path, QString* why = nullptr);

// The first lines of SQLite's integrity check of an open database: "ok" when
// every page is sound.
QString integrityCheck(const QSqlDatabase& db);

} // namespace DatabaseFileCheck
