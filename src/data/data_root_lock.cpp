/*
 * Holds a QLockFile at the root of the data folder so that only one running process uses that
 * folder. acquire() creates the folder if needed, tries the lock for the given wait and turns each
 * failure into a message for the user. release() and the destructor unlock it again.
 */
#include "data/data_root_lock.h"

#include "data/data_root.h"

#include <QDir>
#include <QLockFile>

DataRootLock::DataRootLock() = default;

DataRootLock::~DataRootLock() {
    release();
}

QString DataRootLock::lockFile() {
    return DataRoot::root() + QStringLiteral("Marvane.lock");
}

bool DataRootLock::acquire(QString* error, int waitMilliseconds) {
    // A second acquire() while the lock is held returns true without touching the file.
    if (isHeld())
        return true;
    const QString root = QDir::toNativeSeparators(DataRoot::root());
    if (!QDir().mkpath(DataRoot::root())) {
        if (error)
            *error = QStringLiteral("Unable to create the folder \"%1\".").arg(root);
        return false;
    }
    // The lock is built locally and moved into m_lock only on success, so isHeld() stays false
    // after a failed attempt.
    auto lock = std::make_unique<QLockFile>(lockFile());
    // Only a lock whose process has ended is stale, however long a copy runs.
    lock->setStaleLockTime(0);
    if (lock->tryLock(waitMilliseconds)) {
        m_lock = std::move(lock);
        return true;
    }
    // Without an error pointer there is no need to work out the reason.
    if (!error)
        return false;
    // LockFailedError means another live process holds the file, and PermissionError means the
    // folder cannot be written. Any other code gets the generic message naming the lock file.
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        *error = QStringLiteral("Marvane is already running with the data folder \"%1\".\r\r"
                                "Only one copy of Marvane can use a data folder at a time, so that "
                                "no copy saves over the changes of another.  Please use the copy "
                                "that is running, or close it and start Marvane again.")
                     .arg(root);
        break;
    case QLockFile::PermissionError:
        *error = QStringLiteral("Marvane cannot write to the data folder \"%1\".\r\r"
                                "Marvane keeps its databases, reports and settings there and must be "
                                "able to change them.  Please ask your administrator for write "
                                "permission, or start Marvane with a folder you can write to.")
                     .arg(root);
        break;
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        *error = QStringLiteral("Marvane cannot create the lock file \"%1\".")
                     .arg(QDir::toNativeSeparators(lockFile()));
        break;
    }
    return false;
}

void DataRootLock::release() {
    if (m_lock)
        m_lock->unlock();
    // reset() deletes the QLockFile, so calling release() twice, or before any acquire(), does
    // nothing more.
    m_lock.reset();
}

bool DataRootLock::isHeld() const {
    return m_lock && m_lock->isLocked();
}
