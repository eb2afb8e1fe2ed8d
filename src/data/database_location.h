#pragma once

#include <QString>
#include <QStringList>

// Where one database lives: a SQLite file (the default) or a database on a
// PostgreSQL server. A server location names host, port, database and user;
// the password is never stored with it: the server's own password file
// (~/.pgpass) or a service file supplies it.
struct DatabaseLocation {
    enum class Engine { SQLite, PostgreSQL };

    Engine engine = Engine::SQLite;
    QString file; // SQLite
    // PostgreSQL. A host that begins with "/" is the folder of the server's Unix socket.
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString service; // a section of the server's service file, instead of the fields above

    static DatabaseLocation sqliteFile(const QString& path);
    // Reads "postgresql://user@host:port/database" (or "postgres://", or
    // "postgresql:///database?host=/socket/folder", or "postgresql://?service=name").
    // The text given when a location cannot be read; the location when it can.
    static DatabaseLocation fromUrl(const QString& url, QString* problem);
    static bool isUrl(const QString& text);

    bool isServer() const { return engine == Engine::PostgreSQL; }
    // The server location as an address, without any password.
    QString url() const;
    // What the user sees: the file path or the server address.
    QString description() const;

    // The parameter lines of an alias in the connections file, and back.
    QStringList parameterLines() const;
    static DatabaseLocation fromParameterLines(const QStringList& lines, const QString& defaultFile);
    // The parameter names the location writes (other lines of an alias are kept).
    static bool isLocationLine(const QString& line);
};
