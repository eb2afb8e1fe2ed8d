#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The automatic backup taken when the program closes: at most one a day, in a
// folder of its own per day under backups/ of the data root
// (backups/2005-06-15/Marvane.sdb, so that the restore dialog, which offers
// only files named like the database, finds it), keeping the newest ones up
// to the number the preferences give ("Automatic Backups", 0 for none).
namespace AutomaticBackup {

struct Result {
    bool taken = false;  // a backup was written today by this call
    QStringList removed; // backup files removed as older than the newest `keep`
    QString error;       // why today's backup could not be written
};

// <data root>/backups/
QString folder();

// Takes today's backup of the database into <folder>/<YYYY-MM-DD>/ unless
// that day already has one, then removes the oldest day folders beyond the
// newest `keep`. With `keep` 0 nothing is written or removed.
Result run(const QString& databaseFile, const QString& backupsFolder, const QDate& today, int keep);

// At close: the main database, when it is still open, with today's date and
// the number of the preferences; a backup that cannot be written is reported
// as a warning, and closing goes on.
void runAtClose();

} // namespace AutomaticBackup
