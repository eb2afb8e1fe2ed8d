/*
 * Runs the restore-backup command. It refuses server aliases, asks for a backup file starting in
 * the database's Backup folder, and refuses files in the database's own folder. It then checks the
 * chosen file and asks for confirmation. Next it stages the copy, archives the current database
 * and renames the copy over it with the main connection closed. On success it starts the program
 * again; on a failed step it reports why, reopening the connection only if it had been closed.
 */
#include "data/restore_command.h"

#include "data/connections.h"
#include "data/data_root.h"
#include "data/database_copy.h"
#include "data/database_file_check.h"
#include "data/database_restore.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace RestoreCommand {

namespace {

const QString NotRestoredText = QStringLiteral("Database NOT restored.");

Outcome notRestored(const QString& why) {
    // Joins the reason and the fixed notice with two carriage returns; an empty reason leaves only
    // the notice after them.
    platform().showError(why + QStringLiteral("\r\r") + NotRestoredText);
    return Outcome::NotRestored;
}

QString chooseBackup(const QString& databaseFile, const QString& backupFolder) {
    const QString name = QFileInfo(databaseFile).fileName();
    // The dialog starts in the backup folder with the database's own file name filled in, and its
    // filter shows only files of that name.
    return platform().openFileName(QStringLiteral("Restore Database"), backupFolder + name,
                                   QStringLiteral("Marvane Database (%1)").arg(name));
}

// Opens the program's connection again as it was: the same connection, so
// that the rows the windows hold stay readable and their next statements run.
void reopenMainConnection(QString* why) {
    QSqlDatabase db = Connections::main();
    try {
        if (!db.open())
            throw DbError(db.lastError().text());
        // busy_timeout is a per-connection setting, so it is set again on this open: statements
        // wait up to 5000 ms for a lock before failing.
        Sql::exec(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
        Sql::exec(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    } catch (const DbError& failure) {
        *why += QStringLiteral("\r\r") + failure.message();
    }
}

// Closes the program's connection and renames the staged copy over the
// database; on failure the connection is opened again.
bool replaceDatabase(DatabaseRestore& restore, QString* why) {
    // Closed first so the program does not hold the file open while restore.replace renames the
    // staged copy over it.
    Connections::main().close();
    if (restore.replace(why))
        return true;
    reopenMainConnection(why);
    return false;
}

void restartProgram() {
    platform().ask(Platform::Icon::Confirmation,
                   QStringLiteral("Database restored successfully.  Marvane will now restart"), Platform::Ok);
    // Starts a new instance of the same executable with DataRoot's start argument; only a failed
    // launch is reported.
    if (!platform().launch(QCoreApplication::applicationFilePath(), DataRoot::startArgument()))
        platform().showError(QStringLiteral(
            "A problem was encountered when restarting Marvane.  Please start Marvane manually."));
}

} // namespace

Outcome run() {
    if (Connections::isServerAlias(Connections::MainAlias)) {
        platform().showInformation(Connections::serverBackupMessage());
        return Outcome::Refused;
    }
    const QString databaseFile = Connections::GetDBName(Connections::MainAlias);
    const QString backupFolder = DatabaseRestore::backupFolder(databaseFile);
    // Makes sure the backup folder exists before it serves as the dialog's start and the archive's
    // place.
    QDir().mkpath(backupFolder);

    const QString chosen = chooseBackup(databaseFile, backupFolder);
    if (chosen.isEmpty())
        return Outcome::Cancelled;
    // Compares folders, not files: any file in the database's own folder is refused, including the
    // database itself.
    if (DatabaseCopy::sameFolder(QFileInfo(chosen).absolutePath(), QFileInfo(databaseFile).absolutePath())) {
        platform().showError(QStringLiteral(
            "Database cannot be restored to itself.  Please select a unique database to restore."));
        return Outcome::Refused;
    }
    QString why;
    bool sound = false;
    {
        BusyCursor busy;
        sound = DatabaseFileCheck::checkFile(chosen, &why);
    }
    if (!sound) {
        // The reason is shown as for a failed restore, but the outcome is Refused since no
        // replacement was attempted.
        notRestored(why);
        return Outcome::Refused;
    }
    // Named from the database file and platform().now(), and placed in the backup folder.
    const QString archiveFile = backupFolder + DatabaseRestore::archiveName(databaseFile, platform().now());
    if (!platform().confirm(
            QStringLiteral("Marvane must restart to complete this operation.\r\rDo you want to continue?"))) {
        platform().showInformation(NotRestoredText);
        return Outcome::NotRestored;
    }

    DatabaseRestore restore(databaseFile, chosen);
    bool replaced = false;
    {
        BusyCursor busy;
        // Short-circuits in order: stage the copy, archive the current database, then replace it.
        // A failed step stops the rest and leaves its reason in why, and the main connection is
        // closed only in the last step.
        replaced =
            restore.stage(&why) && restore.archive(archiveFile, &why) && replaceDatabase(restore, &why);
    }
    if (!replaced)
        return notRestored(why);
    restartProgram();
    return Outcome::Restored;
}

} // namespace RestoreCommand
