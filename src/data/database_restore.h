#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Puts a backup in the place of the main database without ever leaving the
// books half-replaced: the backup is first copied beside the database (the
// staged copy), opened as the program opens a database, brought up to date
// and checked; the database as it stands is kept as a dated archive copy; and
// only then, with the program's connection closed and no other connection
// open, the staged copy is renamed over the database in one step. A failure
// at any step leaves the database as it was.
class DatabaseRestore {
public:
    DatabaseRestore(const QString& databaseFile, const QString& backupFile);
    // Removes a staged copy that did not take the database's place.
    ~DatabaseRestore();
    DatabaseRestore(const DatabaseRestore&) = delete;
    DatabaseRestore& operator=(const DatabaseRestore&) = delete;

    // The folder beside the database where the backup dialogs start and the
    // replaced databases are kept: <database folder>/Backup/.
    static QString backupFolder(const QString& databaseFile);
    // The archive copy's file name: the database file name without its
    // extension (the dot kept), the date and time in the short date and long
    // time formats with every "/" and ":" turned into ".", then ".sdb":
    // "Marvane.3.14.2004 10.22.05 AM.sdb".
    static QString archiveName(const QString& databaseFile, const QDateTime& when,
                               const QLocale& locale = QLocale::system());

    // Copies the backup beside the database, opens the copy as the program
    // would (bringing an older schema up to date) and checks its tables.
    bool stage(QString* error);
    // Keeps the database as it stands now (committed rows) at `archiveFile`.
    bool archive(const QString& archiveFile, QString* error);
    // Renames the staged copy over the database. The program's own connection
    // must be closed; when another connection still has the database open,
    // nothing is replaced.
    bool replace(QString* error);

private:
    bool ensureNoOtherConnection(QString* error);

    QString m_databaseFile;
    QString m_backupFile;
    QString m_stagedFile;
    bool m_staged = false;
};
