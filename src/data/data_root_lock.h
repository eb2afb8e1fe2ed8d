#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps a second copy of the program off a data root that one copy already
// uses: two copies would each save over the other's changes. The lock is a
// file in the data root held for the whole run; a copy that crashed leaves
// the file behind, but its process is gone, so the next start takes it over.
class DataRootLock {
public:
    DataRootLock();
    ~DataRootLock();
    DataRootLock(const DataRootLock&) = delete;
    DataRootLock& operator=(const DataRootLock&) = delete;

    // Takes the lock of the data root, waiting up to waitMilliseconds for a
    // copy that is closing. False with the message for the user when another
    // copy holds it or the data root cannot be written.
    bool acquire(QString* error, int waitMilliseconds = 0);
    void release();
    bool isHeld() const;

    // <data root>/Marvane.lock
    static QString lockFile();

private:
    std::unique_ptr<QLockFile> m_lock;
};
