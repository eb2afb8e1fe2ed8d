/*
 * Runs the manual backup. It refuses a database on a server, lets the user choose a folder
 * starting at the database's backup folder, and rejects the database's own folder. It then asks
 * before overwriting, copies under a busy cursor and reports the outcome. It returns true only
 * when the copy was written.
 */
#include "data/backup_command.h"

#include "data/connections.h"
#include "data/database_copy.h"
#include "data/database_restore.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

namespace BackupCommand {

namespace {

const QString NotBackedUp = QStringLiteral("Database NOT backed up.");

} // namespace

bool run() {
    if (Connections::isServerAlias(Connections::MainAlias)) {
        platform().showInformation(Connections::serverBackupMessage());
        return false;
    }
    const QString databaseFile = Connections::GetDBName(Connections::MainAlias);
    const QString backupFolder = DatabaseRestore::backupFolder(databaseFile);
    // The folder is created first so that the folder dialog can open there even before any backup
    // exists.
    QDir().mkpath(backupFolder);

    const QString folder = platform().existingDirectory(QStringLiteral("Backup Database"), backupFolder);
    if (folder.isEmpty())
        return false;
    // A target in the database's own folder would carry the database's own file name, so it would
    // be the database file itself.
    if (DatabaseCopy::sameFolder(folder, QFileInfo(databaseFile).absolutePath())) {
        platform().showError(QStringLiteral("Database cannot be backed up to its original directory.  Please "
                                            "select an alternative backup directory."));
        return false;
    }
    QDir().mkpath(folder);
    const QString target =
        QDir(folder).absolutePath() + QLatin1Char('/') + QFileInfo(databaseFile).fileName();
    // Declining to overwrite is reported as "Database NOT backed up."
    if (QFileInfo::exists(target) &&
        !platform().confirm(target +
                            QStringLiteral(" already exists.\r\rWould you like to overwrite this file?"))) {
        platform().showError(NotBackedUp);
        return false;
    }

    QString why;
    bool copied = false;
    {
        BusyCursor busy;
        copied = DatabaseCopy::copy(databaseFile, target, true, &why);
    }
    // why holds the reason given by DatabaseCopy and comes before the "NOT backed up" line.
    if (!copied) {
        platform().showError(why + QStringLiteral("\r\r") + NotBackedUp);
        return false;
    }
    platform().ask(Platform::Icon::Confirmation, QStringLiteral("Database backed up successfully."),
                   Platform::Ok);
    return true;
}

} // namespace BackupCommand
