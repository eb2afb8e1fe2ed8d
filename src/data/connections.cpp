#include "data/connections.h"

#include "data/data_root.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace Connections {

namespace {

QString kindName(Schema::DatabaseKind kind) {
    switch (kind) {
    case Schema::DatabaseKind::Main:
        return QStringLiteral("main");
    case Schema::DatabaseKind::Info:
        return QStringLiteral("information");
    case Schema::DatabaseKind::Cache:
        return QStringLiteral("cache");
    }
    return QString();
}

int pragmaValue(const QSqlDatabase& db, const QString& pragma) {
    return Sql::scalar(db, QStringLiteral("PRAGMA %1").arg(pragma)).toInt();
}

void runUpgrade(const QSqlDatabase& db, Schema::DatabaseKind kind, int version) {
    Transaction transaction(db);
    for (const QString& statement : Schema::upgradeStatements(kind, version))
        Sql::exec(db, statement);
    Sql::exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
    if (version == 1)
        Sql::exec(db, QStringLiteral("PRAGMA application_id = %1").arg(Schema::applicationId(kind)));
    transaction.commit();
}

QSqlDatabase addConnection(const QString& connectionName, const QString& path) {
    if (QSqlDatabase::contains(connectionName))
        closeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    return db;
}

QString openError(const QSqlDatabase& db, const QString& path) {
    QString text = db.lastError().databaseText();
    if (text.isEmpty())
        text = db.lastError().text();
    return QStringLiteral("Unable to open the database \"%1\": %2").arg(path, text);
}

} // namespace

QString aliasFile() {
    return DataRoot::configDir() + QStringLiteral("Hestrum Digital/Databases.ini");
}

QString defaultDatabaseFile(const QString& alias) {
    return DataRoot::root() + alias + QStringLiteral(".sdb");
}

// The connections file is plain text: "[Alias]" followed by its parameter lines.
static QMap<QString, QStringList> readAliasFile() {
    QMap<QString, QStringList> sections;
    QFile file(aliasFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QString section;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (!section.isEmpty())
            sections[section] << line;
    }
    return sections;
}

QStringList aliasParameters(const QString& alias) {
    QStringList lines = readAliasFile().value(alias);
    if (lines.isEmpty())
        lines << QStringLiteral("DATABASE NAME=") + defaultDatabaseFile(alias);
    return lines;
}

QString GetDBName(const QString& alias) {
    for (const QString& line : aliasParameters(alias)) {
        if (line.contains(QLatin1String("DATABASE NAME"))) {
            const auto at = line.indexOf(QLatin1Char('='));
            const QString path = at >= 0 ? line.mid(at + 1).trimmed() : QString();
            return path.isEmpty() ? defaultDatabaseFile(alias) : path;
        }
    }
    return defaultDatabaseFile(alias);
}

bool setDatabaseFile(const QString& alias, const QString& path, QString* error) {
    QMap<QString, QStringList> sections = readAliasFile();
    QStringList& lines = sections[alias];
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [](const QString& line) { return line.contains(QLatin1String("DATABASE NAME")); }),
        lines.end());
    lines.prepend(QStringLiteral("DATABASE NAME=") + path);
    QString text;
    for (auto it = sections.begin(); it != sections.end(); ++it)
        text += QLatin1Char('[') + it.key() + QStringLiteral("]\n") + it.value().join(QLatin1Char('\n')) +
                QStringLiteral("\n\n");
    QDir().mkpath(QFileInfo(aliasFile()).absolutePath());
    QSaveFile file(aliasFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 ||
        !file.commit()) {
        if (error)
            *error = QStringLiteral("Unable to write the connections file \"%1\".").arg(aliasFile());
        return false;
    }
    return true;
}

QString cacheFile() {
    return DataRoot::root() + QStringLiteral("data/MarvaneCache.sdb");
}

bool isMarvaneDatabase(Schema::DatabaseKind kind, const QString& path, QString* why) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (why)
            *why = QStringLiteral("The file \"%1\" does not exist.").arg(path);
        return false;
    }
    const QString name = QStringLiteral("marvane_check_%1").arg(quintptr(&info));
    bool good = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            if (why)
                *why = openError(db, path);
        } else {
            try {
                const int id = pragmaValue(db, QStringLiteral("application_id"));
                good = id == Schema::applicationId(kind);
                if (!good && why)
                    *why = QStringLiteral("The file \"%1\" is not a Marvane %2 database.")
                               .arg(path, kindName(kind));
            } catch (const DbError& error) {
                if (why)
                    *why = QStringLiteral("The file \"%1\" is not a Marvane %2 database: %3")
                               .arg(path, kindName(kind), error.message());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return good;
}

QSqlDatabase openDatabase(Schema::DatabaseKind kind, const QString& connectionName, const QString& path) {
    const QFileInfo info(path);
    const bool existed = info.exists();
    if (existed) {
        QString why;
        if (!isMarvaneDatabase(kind, path, &why))
            throw DbError(why);
        if (!info.isWritable())
            throw DbError(
                QStringLiteral("Unable to open the database \"%1\": the file is read-only.").arg(path));
    } else if (!QDir().mkpath(info.absolutePath())) {
        throw DbError(QStringLiteral("Unable to create the folder \"%1\".").arg(info.absolutePath()));
    }

    QSqlDatabase db = addConnection(connectionName, path);
    if (!db.open()) {
        const QString message = openError(db, path);
        closeDatabase(connectionName);
        throw DbError(message);
    }
    try {
        Sql::exec(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
        const int version = pragmaValue(db, QStringLiteral("user_version"));
        if (version > Schema::latestVersion(kind))
            throw DbError(
                QStringLiteral("The database \"%1\" was made by a newer version of Marvane.").arg(path));
        for (int step = version + 1; step <= Schema::latestVersion(kind); ++step)
            runUpgrade(db, kind, step);
        Sql::exec(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    } catch (const DbError&) {
        closeDatabase(connectionName);
        if (!existed)
            QFile::remove(path);
        throw;
    }
    return db;
}

void closeDatabase(const QString& connectionName) {
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlDatabase main() {
    return QSqlDatabase::database(MainConnection, false);
}

QSqlDatabase info() {
    return QSqlDatabase::database(InfoConnection, false);
}

QSqlDatabase cache() {
    return QSqlDatabase::database(CacheConnection, false);
}

} // namespace Connections
