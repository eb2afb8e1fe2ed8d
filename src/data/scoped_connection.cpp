/*
 * Gives each task its own SQLite connection under a name numbered from a process-wide counter, so
 * two tasks never share a name. The constructor only registers and configures the connection.
 * open() must succeed before the database is used. The destructor closes the connection and
 * unregisters its name.
 */
#include "data/scoped_connection.h"

#include <QFileInfo>
#include <QSqlError>

#include <atomic>

namespace {
// Atomic, so connections made on different threads still get distinct numbers; the first is 1
// because the constructor increments before it reads.
std::atomic<int> g_connectionCounter{0};
}

ScopedConnection::ScopedConnection(const QString& path, Mode mode)
    : m_name(QStringLiteral("marvane_task_%1").arg(++g_connectionCounter)) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    // Both modes wait up to 5000 ms for a locked file before failing; the read-only mode also
    // keeps this connection from writing.
    if (mode == Mode::ReadOnly)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    else
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
}

ScopedConnection::~ScopedConnection() {
    if (m_db.isOpen())
        m_db.close();
    // The handle is released before removeDatabase, so the connection is no longer held by this
    // object when its name is removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool ScopedConnection::open(QString* error) {
    // Checked before opening because SQLite creates a missing file on a read-write open; this
    // check is what keeps a missing file from being created.
    if (!QFileInfo(m_db.databaseName()).isFile()) {
        if (error)
            *error = QStringLiteral("The file \"%1\" does not exist.").arg(m_db.databaseName());
        return false;
    }
    if (m_db.open())
        return true;
    if (error) {
        *error = m_db.lastError().databaseText();
        // Some failures carry no driver text, so the general error text is used instead.
        if (error->isEmpty())
            *error = m_db.lastError().text();
    }
    return false;
}
