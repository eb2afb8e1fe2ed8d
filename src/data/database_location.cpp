/*
 * Converts a database location between three forms: a PostgreSQL URL, the KEY=value lines of a
 * connections file, and the struct's engine, file and server fields. fromUrl() and url() go
 * between text and fields, and parameterLines() and fromParameterLines() go between fields and
 * lines. isLocationLine() lets a caller pick out the lines that belong to a location. fromUrl()
 * reports a problem as text but still returns whatever it parsed.
 */
#include "data/database_location.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Keys are compared in upper case after trimming, so lines are read without regard to the case of
// the key or to spaces around "=".
const QString EngineKey = QStringLiteral("ENGINE");
const QString FileKey = QStringLiteral("DATABASE NAME");
const QString HostKey = QStringLiteral("SERVER NAME");
const QString PortKey = QStringLiteral("PORT");
const QString ServerDatabaseKey = QStringLiteral("SERVER DATABASE");
const QString UserKey = QStringLiteral("USER NAME");
const QString ServiceKey = QStringLiteral("SERVICE");
const QString PostgreSQLName = QStringLiteral("PostgreSQL");
// The standard PostgreSQL port, used when an address or line gives none.
constexpr int DefaultPort = 5432;

QString keyOf(const QString& line) {
    const auto at = line.indexOf(QLatin1Char('='));
    // A line without "=" is all key. For example, " port = 6000" gives key "PORT" and value
    // "6000", while "PORT" alone gives an empty value.
    return (at < 0 ? line : line.left(at)).trimmed().toUpper();
}

QString valueOf(const QString& line) {
    const auto at = line.indexOf(QLatin1Char('='));
    return at < 0 ? QString() : line.mid(at + 1).trimmed();
}

} // namespace

DatabaseLocation DatabaseLocation::sqliteFile(const QString& path) {
    DatabaseLocation location;
    location.file = path;
    return location;
}

bool DatabaseLocation::isUrl(const QString& text) {
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

DatabaseLocation DatabaseLocation::fromUrl(const QString& text, QString* problem) {
    DatabaseLocation location;
    location.engine = Engine::PostgreSQL;
    // StrictMode makes a malformed address invalid instead of letting QUrl correct it.
    const QUrl url(text, QUrl::StrictMode);
    QString why;
    if (!isUrl(text) || !url.isValid())
        why = QStringLiteral("\"%1\" is not a PostgreSQL address such as "
                             "postgresql://user@server:5432/database.")
                  .arg(text);
    if (why.isEmpty()) {
        // A password is reported as a problem, but parsing continues so the caller still gets the
        // fields. The message shows the address with the password removed.
        if (!url.password().isEmpty())
            why = QStringLiteral("The address \"%1\" holds a password; Marvane never stores one.  Please "
                                 "keep the password in the server's password file (~/.pgpass).")
                      .arg(url.toString(QUrl::RemovePassword));
        const QUrlQuery query(url);
        // A host given as a query item takes precedence over the host in the authority. This is
        // how url() writes a host that starts with "/".
        location.host = query.hasQueryItem(QStringLiteral("host"))
                            ? query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                            : url.host(QUrl::FullyDecoded);
        location.port = url.port(DefaultPort);
        // The leading "/" of the path is dropped, so "/rent" becomes database "rent".
        location.database = url.path(QUrl::FullyDecoded).mid(1);
        location.user = url.userName(QUrl::FullyDecoded);
        location.service = query.queryItemValue(QStringLiteral("service"), QUrl::FullyDecoded);
        // A service alone can name the database, so it is a problem only when both the database
        // and the service are empty. An earlier reason is not overwritten.
        if (why.isEmpty() && location.database.isEmpty() && location.service.isEmpty())
            why = QStringLiteral("The address \"%1\" names no database.").arg(text);
    }
    if (problem)
        *problem = why;
    return location;
}

QString DatabaseLocation::url() const {
    QUrl address;
    address.setScheme(QStringLiteral("postgresql"));
    QUrlQuery query;
    // A host starting with "/" cannot sit in the authority, so it goes into the query, where
    // fromUrl() reads it back.
    if (host.startsWith(QLatin1Char('/')))
        query.addQueryItem(QStringLiteral("host"), host);
    else
        address.setHost(host);
    // The default port is left out of the address; fromUrl() restores it through
    // url.port(DefaultPort).
    if (port != DefaultPort)
        address.setPort(port);
    address.setUserName(user);
    address.setPath(QLatin1Char('/') + database);
    if (!service.isEmpty())
        query.addQueryItem(QStringLiteral("service"), service);
    address.setQuery(query);
    QString text = address.toString();
    // An address without a host still needs its "//".
    if (address.host().isEmpty() && !text.startsWith(QLatin1String("postgresql://")))
        text.replace(0, int(QStringLiteral("postgresql:").size()), QStringLiteral("postgresql://"));
    return text;
}

QString DatabaseLocation::description() const {
    return isServer() ? url() : file;
}

QStringList DatabaseLocation::parameterLines() const {
    // A file location writes only its DATABASE NAME line and no ENGINE line. fromParameterLines()
    // starts from sqliteFile(), so a missing ENGINE line leaves that engine in place.
    if (!isServer())
        return {FileKey + QLatin1Char('=') + file};
    QStringList lines = {EngineKey + QLatin1Char('=') + PostgreSQLName};
    if (!service.isEmpty())
        lines << ServiceKey + QLatin1Char('=') + service;
    lines << HostKey + QLatin1Char('=') + host << PortKey + QLatin1Char('=') + QString::number(port)
          << ServerDatabaseKey + QLatin1Char('=') + database << UserKey + QLatin1Char('=') + user;
    return lines;
}

DatabaseLocation DatabaseLocation::fromParameterLines(const QStringList& lines, const QString& defaultFile) {
    DatabaseLocation location = sqliteFile(QString());
    bool fileNamed = false;
    for (const QString& line : lines) {
        const QString key = keyOf(line);
        const QString value = valueOf(line);
        if (key == EngineKey)
            location.engine =
                value.compare(PostgreSQLName, Qt::CaseInsensitive) == 0 ? Engine::PostgreSQL : Engine::SQLite;
        else if (key.contains(FileKey) && !fileNamed) {
            location.file = value;
            fileNamed = true;
        } else if (key == HostKey)
            location.host = value;
        else if (key == PortKey)
            location.port = value.toInt() > 0 ? value.toInt() : DefaultPort;
        else if (key == ServerDatabaseKey)
            location.database = value;
        else if (key == UserKey)
            location.user = value;
        else if (key == ServiceKey)
            location.service = value;
    }
    // The default file is used when no line named one, whatever the engine.
    if (location.file.isEmpty())
        location.file = defaultFile;
    return location;
}

bool DatabaseLocation::isLocationLine(const QString& line) {
    const QString key = keyOf(line);
    // Uses the same key tests as fromParameterLines(), so each line accepted here is one that
    // reader acts on or skips as a repeated file line.
    return key == EngineKey || key.contains(FileKey) || key == HostKey || key == PortKey ||
           key == ServerDatabaseKey || key == UserKey || key == ServiceKey;
}
