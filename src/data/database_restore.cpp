/*
 * Replaces the main database with a backup in steps that the caller drives in order. stage()
 * copies the backup to a hidden file beside the database, then opens and checks it. archive()
 * copies the current database to a dated name. replace() renames the staged file over the database
 * once no other connection holds it. The staged path is worked out once in the constructor and
 * used by every step; m_staged marks that a staged file may exist, so the destructor deletes it
 * and its log files unless replace() succeeded.
 */
#include "data/database_restore.h"

#include "common/regional.h"
#include "data/connections.h"
#include "data/database_copy.h"
#include "data/database_file_check.h"
#include "data/scoped_connection.h"
#include "data/sql.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Connection name used only while the staged copy is open inside stage(); it is closed again
// before stage() returns, whether the check passed, failed or threw.
const QString StagingConnection = QStringLiteral("marvane_restore_staging");

// The locale's long time format without the time zone, which the archive
// name does not carry.
QString longTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Every 't' is removed, which drops the time-zone part of the format: "h:mm:ss AP t" becomes
    // "h:mm:ss AP " and, trimmed, "h:mm:ss AP".
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

} // namespace

DatabaseRestore::DatabaseRestore(const QString& databaseFile, const QString& backupFile)
    : m_databaseFile(databaseFile), m_backupFile(backupFile) {
    const QFileInfo database(databaseFile);
    // The leading dot hides the staged copy on Unix-like systems, and it sits in the database's
    // own folder: for /data/Books.sdb it is /data/.Books.sdb.restoring.
    m_stagedFile =
        database.absolutePath() + QStringLiteral("/.") + database.fileName() + QStringLiteral(".restoring");
}

DatabaseRestore::~DatabaseRestore() {
    // Only a staged copy that was never moved into place is removed; replace() clears m_staged
    // after a successful rename, so this never deletes the database itself.
    if (m_staged) {
        QFile::remove(m_stagedFile);
        DatabaseCopy::removeLogFiles(m_stagedFile);
    }
}

QString DatabaseRestore::backupFolder(const QString& databaseFile) {
    return QFileInfo(databaseFile).absolutePath() + QStringLiteral("/Backup/");
}

QString DatabaseRestore::archiveName(const QString& databaseFile, const QDateTime& when,
                                     const QLocale& locale) {
    QString stamp = Regional::formatShortDate(when.date(), locale) + QLatin1Char(' ') +
                    locale.toString(when.time(), longTimeFormat(locale));
    // Both characters are replaced because "/" and ":" cannot stand in a file name; a stamp
    // "3/14/2004 10:22:05 AM" becomes "3.14.2004 10.22.05 AM".
    stamp.replace(QLatin1Char('/'), QLatin1Char('.')).replace(QLatin1Char(':'), QLatin1Char('.'));
    return QFileInfo(databaseFile).completeBaseName() + QLatin1Char('.') + stamp + QStringLiteral(".sdb");
}

bool DatabaseRestore::stage(QString* error) {
    // Set before the copy, so that a partly written staged file left by a failed copy is still
    // removed by the destructor.
    m_staged = true;
    if (!DatabaseCopy::copy(m_backupFile, m_stagedFile, true, error))
        return false;
    bool sound = false;
    try {
        const QSqlDatabase db =
            Connections::openDatabase(Schema::DatabaseKind::Main, StagingConnection, m_stagedFile);
        sound = DatabaseFileCheck::checkTables(db, m_backupFile, error);
    } catch (const DbError& failure) {
        // A file that cannot be opened leaves sound false, so stage() fails with this message in
        // error.
        if (error)
            *error = QStringLiteral("The file \"%1\" cannot be opened as a Marvane database: %2")
                         .arg(m_backupFile, failure.message());
    }
    // Runs on every path, after db has gone out of scope, so the staged file is no longer held
    // open when replace() renames it.
    Connections::closeDatabase(StagingConnection);
    return sound;
}

bool DatabaseRestore::archive(const QString& archiveFile, QString* error) {
    return DatabaseCopy::copy(m_databaseFile, archiveFile, true, error);
}

// Leaving WAL mode needs the database to itself: SQLite refuses it while any
// other connection, of this program or another, has the file open.
bool DatabaseRestore::ensureNoOtherConnection(QString* error) {
    ScopedConnection probe(m_databaseFile, ScopedConnection::Mode::ReadWrite);
    QString why;
    if (!probe.open(&why)) {
        if (error)
            *error = QStringLiteral("Unable to open the database \"%1\": %2").arg(m_databaseFile, why);
        return false;
    }
    QString mode;
    try {
        Sql::exec(probe.database(), QStringLiteral("PRAGMA busy_timeout = 0"));
        // SQLite answers with the journal mode now in force, which stays "wal" when the switch is
        // refused; an error clears mode and counts as a refusal.
        mode = Sql::scalar(probe.database(), QStringLiteral("PRAGMA journal_mode = DELETE")).toString();
    } catch (const DbError&) {
        mode.clear();
    }
    if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0)
        return true;
    if (error)
        *error = QStringLiteral("The database \"%1\" is open in another program, so it was not replaced.")
                     .arg(m_databaseFile);
    return false;
}

bool DatabaseRestore::replace(QString* error) {
    if (!ensureNoOtherConnection(error))
        return false;
    // Removes the old database's log files before the rename, so none of them remain beside the
    // new file.
    DatabaseCopy::removeLogFiles(m_databaseFile);
    if (!DatabaseCopy::replaceFile(m_stagedFile, m_databaseFile, error))
        return false;
    // Cleared only after the rename succeeded; from then on the staged file exists only under the
    // database's name, so the destructor must not remove it.
    m_staged = false;
    return true;
}
