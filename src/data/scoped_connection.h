#pragma once

#include <QSqlDatabase>
#include <QString>

// A connection of its own to one SQLite file for a single task (a copy, a
// check), under a name no other connection uses; it is closed and removed when
// it goes out of scope.
class ScopedConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    ScopedConnection(const QString& path, Mode mode);
    ~ScopedConnection();
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    // Opens the file; false with the engine's message. A read-write open never
    // creates a missing file.
    bool open(QString* error = nullptr);
    QSqlDatabase database() const { return m_db; }
    QString name() const { return m_name; }

private:
    QString m_name;
    QSqlDatabase m_db;
};
