/*
 * Copies a SQLite database that may be open by having SQLite write a snapshot from a separate
 * read-only connection. The snapshot is then verified, flushed to the disk and renamed into place.
 * copy() runs these steps in that order and removes the temporary file on every failure after
 * naming it. replaceFile() is the final rename and can also be used alone. The path helpers
 * compare folders by text and by device and inode, and removeLogFiles() deletes the -wal and -shm
 * files beside a closed database.
 */
#include "data/database_copy.h"

#include "data/scoped_connection.h"
#include "data/sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DatabaseCopy {

namespace {

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

QString cleanedFolder(const QString& path) {
    QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    return cleaned;
}

// Two paths are the same node when device and inode match, which sees through links and "..". If
// either path fails stat, for example because it does not exist, the result is false.
bool sameNode(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes a file's data (or a folder's entries) to the disk.
bool flushToDisk(const QString& path) {
    // A folder is opened read-only as well; fsync on its descriptor commits the folder entries,
    // which is how replaceFile() makes the rename durable. O_CLOEXEC keeps the descriptor out of
    // child processes.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

// A name beside the target that no other copy uses at the same time.
QString temporaryNameFor(const QString& target) {
    const QFileInfo info(target);
    // Builds a hidden name carrying the process id. For example, target "/b/main.db" from process
    // 4120 gives "/b/.main.db.partial-4120". Staying in the target's folder keeps the later rename
    // on one file system.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".partial-%1").arg(QCoreApplication::applicationPid());
}

bool writeSnapshot(const QString& source, const QString& temporary, QString* error) {
    ScopedConnection connection(source, ScopedConnection::Mode::ReadOnly);
    QString why;
    if (!connection.open(&why)) {
        setError(error, QStringLiteral("Unable to open the database \"%1\": %2").arg(source, why));
        return false;
    }
    try {
        // VACUUM INTO refuses to write over an existing non-empty file, which is why copy()
        // removes any leftover temporary before calling this.
        Sql::exec(connection.database(), QStringLiteral("VACUUM INTO ?"), {temporary});
    } catch (const DbError& failure) {
        setError(error,
                 QStringLiteral("Unable to copy the database \"%1\": %2").arg(source, failure.message()));
        return false;
    }
    return true;
}

bool snapshotIsSound(const QString& temporary, QString* error) {
    ScopedConnection connection(temporary, ScopedConnection::Mode::ReadOnly);
    QString why;
    QString verdict;
    // When the copy cannot be opened or queried, verdict stays empty and why holds the reason.
    // When quick_check reports damage, why is empty and the value it returned is shown instead.
    if (connection.open(&why)) {
        try {
            verdict = Sql::scalar(connection.database(), QStringLiteral("PRAGMA quick_check")).toString();
        } catch (const DbError& failure) {
            why = failure.message();
        }
    }
    if (verdict == QLatin1String("ok"))
        return true;
    setError(error, QStringLiteral("The copy of the database could not be read back: %1")
                        .arg(why.isEmpty() ? verdict : why));
    return false;
}

} // namespace

bool sameFolder(const QString& first, const QString& second) {
    const QString a = cleanedFolder(first);
    const QString b = cleanedFolder(second);
    // The case-insensitive text test comes first, so two spellings of a folder match even when
    // stat cannot reach it. Only after that are the disk nodes compared.
    return a.compare(b, Qt::CaseInsensitive) == 0 || sameNode(a, b);
}

bool sameFile(const QString& first, const QString& second) {
    return sameNode(first, second);
}

bool copy(const QString& source, const QString& target, bool replace, QString* error) {
    if (!QFileInfo(source).isFile()) {
        setError(error, QStringLiteral("The database file \"%1\" does not exist.").arg(source));
        return false;
    }
    const QFileInfo targetInfo(target);
    // An empty file name catches a path that ends in a folder separator.
    if (targetInfo.fileName().isEmpty() || !targetInfo.absoluteDir().exists()) {
        setError(error, QStringLiteral("Unable to write \"%1\": the folder does not exist.").arg(target));
        return false;
    }
    // A target that is the source itself is refused even when replace is set.
    if (targetInfo.exists() && (!replace || sameFile(source, target))) {
        setError(error, QStringLiteral("The file \"%1\" already exists.").arg(target));
        return false;
    }
    const QString temporary = temporaryNameFor(target);
    // A leftover from an earlier run with the same process id would otherwise make VACUUM INTO
    // fail.
    QFile::remove(temporary);
    if (!writeSnapshot(source, temporary, error) || !snapshotIsSound(temporary, error)) {
        QFile::remove(temporary);
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    if (!flushToDisk(temporary)) {
        setError(error, QStringLiteral("Unable to write \"%1\".").arg(target));
        QFile::remove(temporary);
        return false;
    }
    if (!replaceFile(temporary, target, error)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool replaceFile(const QString& source, const QString& target, QString* error) {
    // On POSIX, rename replaces an existing target in one step, so readers see either the old file
    // or the new one.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, QStringLiteral("Unable to write \"%1\": %2")
                            .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    // The folder flush result is ignored: the rename has already taken effect, so the call reports
    // success.
    flushToDisk(QFileInfo(target).absolutePath());
    return true;
}

void removeLogFiles(const QString& databaseFile) {
    // While a connection is open these files hold live data, so every connection to the database
    // must be closed first.
    QFile::remove(databaseFile + QStringLiteral("-wal"));
    QFile::remove(databaseFile + QStringLiteral("-shm"));
}

} // namespace DatabaseCopy
