/*
 * Keeps one dated copy of the database per day. run copies the database into a folder named after
 * today's ISO date unless that copy already exists, then prunes the day folders beyond the newest
 * keep. runAtClose supplies the main database file, the folder under the data root, today's date
 * and the preference, and turns any error into a warning.
 */
#include "data/automatic_backup.h"

#include "data/connections.h"
#include "data/data_root.h"
#include "data/database_copy.h"
#include "data/program_settings.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace AutomaticBackup {

namespace {

// The day folders of earlier backups, newest first.
QStringList dayFolders(const QString& backupsFolder) {
    // Only names shaped like YYYY-MM-DD count, so other folders under backups/ are never pruned.
    // Sorting these names in reverse orders the days newest first.
    static const QRegularExpression dayName(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    QStringList days =
        QDir(backupsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    days.erase(std::remove_if(days.begin(), days.end(),
                              [](const QString& day) { return !dayName.match(day).hasMatch(); }),
               days.end());
    return days;
}

// Removes one day's backup and then its folder, when nothing else is in it.
QString removeDay(const QString& dayFolder, const QString& fileName) {
    const QString file = dayFolder + QLatin1Char('/') + fileName;
    const bool present = QFile::exists(file);
    // When the file cannot be removed, its log files and folder are left alone and nothing is
    // reported.
    if (present && !QFile::remove(file))
        return QString();
    DatabaseCopy::removeLogFiles(file);
    // rmdir removes only an empty folder, so a day folder that still holds other files stays.
    QDir().rmdir(dayFolder);
    // A day folder without the file still has its log files and empty folder tidied away, but
    // nothing is added to removed.
    return present ? file : QString();
}

} // namespace

QString folder() {
    return DataRoot::root() + QStringLiteral("backups/");
}

Result run(const QString& databaseFile, const QString& backupsFolder, const QDate& today, int keep) {
    Result result;
    if (keep <= 0)
        return result;
    const QString fileName = QFileInfo(databaseFile).fileName();
    // The ISO date gives a name such as "2005-06-15", the same form dayFolders matches.
    const QString dayFolder = QDir(backupsFolder).absoluteFilePath(today.toString(Qt::ISODate));
    const QString target = dayFolder + QLatin1Char('/') + fileName;
    // An existing copy for today is left as it is and taken stays false, but pruning still runs.
    if (!QFileInfo::exists(target)) {
        if (!QDir().mkpath(dayFolder)) {
            result.error = QStringLiteral("Unable to create the folder \"%1\".").arg(dayFolder);
            return result;
        }
        result.taken = DatabaseCopy::copy(databaseFile, target, false, &result.error);
        if (!result.taken) {
            // The day folder is removed again so that a failed copy does not leave an empty folder
            // that dayFolders would count as a day.
            QDir().rmdir(dayFolder);
            return result;
        }
    }
    const QStringList days = dayFolders(backupsFolder);
    // Positions from keep onward are the oldest days. Example: keep 3 with five day folders
    // removes the fourth and fifth newest.
    for (qsizetype index = keep; index < days.size(); ++index) {
        const QString removed = removeDay(QDir(backupsFolder).absoluteFilePath(days[index]), fileName);
        if (!removed.isEmpty())
            result.removed << removed;
    }
    return result;
}

void runAtClose() {
    // A database on a server is backed up there.
    if (!Connections::main().isOpen() || Connections::isServerAlias(Connections::MainAlias))
        return;
    Result result;
    {
        // The busy cursor's scope ends before the warning, so the cursor is restored while the
        // message shows.
        BusyCursor busy;
        result = run(Connections::GetDBName(Connections::MainAlias), folder(), platform().today(),
                     programSettings().AutomaticBackups);
    }
    if (!result.error.isEmpty())
        platform().showWarning(
            QStringLiteral("The automatic backup of the database could not be written.\r\r") + result.error);
}

} // namespace AutomaticBackup
