#include "data/connections.h"

#include "data/data_root.h"
#include "data/server_database.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QUrl>

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace Connections {

namespace {

// The word put into messages such as "is not a ... cache database"; a kind not listed gives an
// empty string.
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

// Applies one numbered schema step: its statements and the new user_version are written under one
// Transaction and committed only after all of them ran. Step 1 also stamps application_id, which
// openForReading compares later to recognise the kind of a file.
void runUpgrade(const QSqlDatabase& db, Schema::DatabaseKind kind, int version) {
    Transaction transaction(db);
    for (const QString& statement : Schema::upgradeStatements(kind, version))
        Sql::exec(db, statement);
    Sql::exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
    if (version == 1)
        Sql::exec(db, QStringLiteral("PRAGMA application_id = %1").arg(Schema::applicationId(kind)));
    transaction.commit();
}

// Registers a QSQLITE connection under the name without opening it. An existing connection of that
// name is first closed and removed through closeDatabase, so TableCursor also forgets what it
// wrote there.
QSqlDatabase addConnection(const QString& connectionName, const QString& path) {
    if (QSqlDatabase::contains(connectionName))
        closeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    return db;
}

// Prefers the driver's own SQLite text and falls back to Qt's combined error text when the driver
// gave none.
QString openError(const QSqlDatabase& db, const QString& path) {
    QString text = db.lastError().databaseText();
    if (text.isEmpty())
        text = db.lastError().text();
    return QStringLiteral("Unable to open the database \"%1\": %2").arg(path, text);
}

QString folderMessage(const QString& path) {
    return QStringLiteral("\"%1\" is a folder, not a database file.  Please choose the database file "
                          "itself, or move the folder out of the way.")
        .arg(path);
}

QString readOnlyFolderMessage(const QString& folder, const QString& path) {
    return QStringLiteral("Marvane cannot write to the folder \"%1\" that holds the database \"%2\".\r\r"
                          "Marvane keeps its records there and must be able to change them.  Please ask "
                          "your administrator for write permission, or move the database to a folder "
                          "you can write to.")
        .arg(folder, path);
}

// Why a path cannot be opened as a database file; empty when it is a file.
QString fileProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return folderMessage(path);
    // A missing path, or anything that exists but is neither a folder nor a regular file, is
    // reported as not existing.
    if (!info.isFile())
        return QStringLiteral("The file \"%1\" does not exist.").arg(path);
    // What a start of an earlier version that was stopped while creating the
    // database could leave behind.
    if (info.size() == 0 && !QFileInfo::exists(path + QStringLiteral("-wal")))
        return QStringLiteral("The file \"%1\" is empty: it holds no Marvane database.  It may be left "
                              "from a start of Marvane that was stopped while creating the database; "
                              "if so, delete it and start Marvane again to create a new database.")
            .arg(path);
    return QString();
}

QString readOnlyAddress(const QString& path, bool unchanging) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           (unchanging ? QStringLiteral("?mode=ro&immutable=1") : QStringLiteral("?mode=ro"));
}

// Opens a file for reading only and checks that it is a Marvane database of
// the kind; the reason when it is not. Reading never writes the file: first
// it is opened as usual, sharing the locks of a program that writes it; when
// that fails (in a folder that cannot be written there is no room for the
// lock files of a database in WAL mode) it is read as an unchanging file.
QString openForReading(QSqlDatabase& db, Schema::DatabaseKind kind, const QString& path) {
    // QSQLITE_OPEN_URI makes the driver accept the file: address from readOnlyAddress as the
    // database name; the read-only flag keeps SQLite from creating or changing the file.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    QString failure;
    // Two tries, shared-lock open first, then immutable. A failing open() returns at once; only a
    // failure while reading moves on to the next try, and the last such error becomes the reason.
    for (const bool unchanging : {false, true}) {
        db.setDatabaseName(readOnlyAddress(path, unchanging));
        if (!db.open())
            return openError(db, path);
        try {
            // SQLite reads the header lazily, so this first query is what really reads the file
            // and takes its locks; a file that is not a database fails here.
            Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            // A readable file with a different application_id (0 for a plain SQLite file) is
            // refused at once, without trying the immutable open.
            if (pragmaValue(db, QStringLiteral("application_id")) != Schema::applicationId(kind))
                return QStringLiteral("The file \"%1\" is not a Marvane %2 database.")
                    .arg(path, kindName(kind));
            return QString();
        } catch (const DbError& error) {
            failure = error.message();
        }
        // Closed before the next try changes the database name; after the last try the connection
        // is left closed.
        db.close();
    }
    return QStringLiteral("The file \"%1\" is not a Marvane %2 database: %3")
        .arg(path, kindName(kind), failure);
}

// Removes the file together with its rollback journal and WAL files, so a stale journal cannot be
// applied to a new file of the same name; files that are not there are simply skipped.
void removeDatabaseFiles(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Builds a new database under a temporary name and gives it its own name only
// when every step is written: a program stopped half-way leaves no file that
// the next start would refuse.
void createDatabase(Schema::DatabaseKind kind, const QString& path) {
    // For example "/d/Info.sdb" is built as "/d/Info.sdb.new"; leftovers of an earlier stopped
    // build are removed first.
    const QString building = path + QStringLiteral(".new");
    removeDatabaseFiles(building);
    // The address of a local makes the name unique for this call, so it cannot clash with a
    // connection the program holds by name.
    const QString name = QStringLiteral("marvane_create_%1").arg(quintptr(&building));
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(building);
        if (!db.open()) {
            failure = openError(db, path);
        } else {
            try {
                // Every step from 1 to the latest runs in order, the same steps an existing file
                // passes through when upgraded, so new and upgraded files end with the same
                // schema.
                for (int step = 1; step <= Schema::latestVersion(kind); ++step)
                    runUpgrade(db, kind, step);
            } catch (const DbError& error) {
                failure = error.message();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // QFile::rename does not overwrite, so a file already at the final path makes creation fail
    // instead of being replaced.
    if (failure.isEmpty() && !QFile::rename(building, path))
        failure = QStringLiteral("Unable to create the database \"%1\".").arg(path);
    if (!failure.isEmpty()) {
        // On any failure the half-built file and its journals are removed, so an incomplete
        // database only ever exists under the .new name.
        removeDatabaseFiles(building);
        throw DbError(failure);
    }
}

} // namespace

QString aliasFile() {
    return DataRoot::configDir() + QStringLiteral("Hestrum Digital/Databases.ini");
}

QString defaultDatabaseFile(const QString& alias) {
    // No separator is inserted: alias X gives <data root>X.sdb, so the root is expected to end
    // with one.
    return DataRoot::root() + alias + QStringLiteral(".sdb");
}

// The connections file is plain text: "[Alias]" followed by its parameter lines.
static QMap<QString, QStringList> readAliasFile() {
    QMap<QString, QStringList> sections;
    QFile file(aliasFile());
    // A missing or unreadable file gives no sections, so every alias falls back to its defaults.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QString section;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // Lines before the first header are dropped, and a header met again appends to that alias'
        // lines. Example: "[Info]" then "DATABASE NAME=/x.sdb" gives Info with the one line
        // "DATABASE NAME=/x.sdb".
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (!section.isEmpty())
            sections[section] << line;
    }
    return sections;
}

QStringList aliasParameters(const QString& alias) {
    // An alias with no section, or an empty one, gets a single line naming its default file.
    QStringList lines = readAliasFile().value(alias);
    if (lines.isEmpty())
        lines << QStringLiteral("DATABASE NAME=") + defaultDatabaseFile(alias);
    return lines;
}

// The file path of the first parameter line holding "DATABASE NAME"; empty when none names one.
static QString namedPath(const QStringList& lines) {
    for (const QString& line : lines) {
        // The key is matched anywhere in the line. A matching line without '=' ends the search
        // with an empty result; later lines are not tried.
        if (line.contains(QLatin1String("DATABASE NAME"))) {
            const auto at = line.indexOf(QLatin1Char('='));
            return at >= 0 ? line.mid(at + 1).trimmed() : QString();
        }
    }
    return QString();
}

DatabaseLocation aliasLocation(const QString& alias) {
    return DatabaseLocation::fromParameterLines(aliasParameters(alias), defaultDatabaseFile(alias));
}

bool isServerAlias(const QString& alias) {
    return aliasLocation(alias).isServer();
}

QString GetDBName(const QString& alias) {
    const DatabaseLocation location = aliasLocation(alias);
    if (location.isServer())
        return location.url();
    const QString path = namedPath(aliasParameters(alias));
    // An empty named path, as in "DATABASE NAME=" with nothing after it, falls back to the default
    // file.
    return path.isEmpty() ? defaultDatabaseFile(alias) : path;
}

bool namesDatabaseFile(const QString& alias) {
    // Reads the file itself rather than aliasParameters, whose default line would otherwise always
    // count as a named file.
    return !isServerAlias(alias) && !namedPath(readAliasFile().value(alias)).isEmpty();
}

bool setDatabaseFile(const QString& alias, const QString& path, QString* error) {
    return setAliasLocation(alias, DatabaseLocation::sqliteFile(path), error);
}

bool setAliasLocation(const QString& alias, const DatabaseLocation& location, QString* error) {
    QMap<QString, QStringList> sections = readAliasFile();
    // The alias' section is created when missing. Lines DatabaseLocation treats as location lines
    // are dropped, and the new location's lines go first, ahead of every other parameter kept.
    QStringList& lines = sections[alias];
    lines.erase(std::remove_if(lines.begin(), lines.end(), &DatabaseLocation::isLocationLine), lines.end());
    lines = location.parameterLines() + lines;
    QString text;
    // The whole file is written again from the parsed sections, so comment lines are lost and the
    // sections come out in QMap's sorted order of alias names.
    for (auto it = sections.begin(); it != sections.end(); ++it)
        text += QLatin1Char('[') + it.key() + QStringLiteral("]\n") + it.value().join(QLatin1Char('\n')) +
                QStringLiteral("\n\n");
    QDir().mkpath(QFileInfo(aliasFile()).absolutePath());
    // QSaveFile writes to a temporary file and replaces the connections file only on commit, so a
    // failed write leaves the old file whole.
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
    QString problem = fileProblem(path);
    if (problem.isEmpty()) {
        // The check uses its own uniquely named connection, closed and removed before returning,
        // so the caller's connections are untouched.
        const QString name = QStringLiteral("marvane_check_%1").arg(quintptr(&problem));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            problem = openForReading(db, kind, path);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (why)
        *why = problem;
    return problem.isEmpty();
}

QSqlDatabase openDatabaseForReading(Schema::DatabaseKind kind, const QString& connectionName,
                                    const QString& path) {
    QString problem = fileProblem(path);
    if (problem.isEmpty()) {
        QSqlDatabase db = addConnection(connectionName, path);
        problem = openForReading(db, kind, path);
        // Only a version above the latest is refused; an older version is read as it stands, since
        // reading never upgrades.
        if (problem.isEmpty() &&
            pragmaValue(db, QStringLiteral("user_version")) > Schema::latestVersion(kind))
            problem = QStringLiteral("The database \"%1\" was made by a newer version of Marvane.").arg(path);
    }
    if (!problem.isEmpty()) {
        closeDatabase(connectionName);
        throw DbError(problem);
    }
    // The connection stays registered under connectionName; database(..., false) fetches it
    // without opening it again.
    return QSqlDatabase::database(connectionName, false);
}

QSqlDatabase openDatabase(Schema::DatabaseKind kind, const QString& connectionName, const QString& path) {
    const QFileInfo info(path);
    // SQLite in WAL mode must create -wal and -shm files beside the database, so an existing file
    // in a folder that cannot be written is refused before anything is opened.
    if (info.exists() && !QFileInfo(info.absolutePath()).isWritable())
        throw DbError(readOnlyFolderMessage(info.absolutePath(), path));
    if (info.exists()) {
        QString why;
        // The check runs on a separate read-only connection, so a file of the wrong kind is
        // refused without being changed.
        if (!isMarvaneDatabase(kind, path, &why))
            throw DbError(why);
        if (!info.isWritable())
            throw DbError(
                QStringLiteral("Unable to open the database \"%1\": the file is read-only.").arg(path));
    } else if (!QDir().mkpath(info.absolutePath())) {
        throw DbError(QStringLiteral("Unable to create the folder \"%1\".").arg(info.absolutePath()));
    } else if (!QFileInfo(info.absolutePath()).isWritable()) {
        throw DbError(readOnlyFolderMessage(info.absolutePath(), path));
    } else {
        createDatabase(kind, path);
    }

    // Reopened read-write under the caller's name once the read-only check connection has gone.
    QSqlDatabase db = addConnection(connectionName, path);
    if (!db.open()) {
        const QString message = openError(db, path);
        closeDatabase(connectionName);
        throw DbError(message);
    }
    try {
        // Waits up to five seconds for another program's lock instead of failing at once with
        // "database is locked".
        Sql::exec(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
        const int version = pragmaValue(db, QStringLiteral("user_version"));
        if (version > Schema::latestVersion(kind))
            throw DbError(
                QStringLiteral("The database \"%1\" was made by a newer version of Marvane.").arg(path));
        // Example: a file at user_version 3 with latest version 5 runs steps 4 and 5; a file
        // already at the latest runs none.
        for (int step = version + 1; step <= Schema::latestVersion(kind); ++step)
            runUpgrade(db, kind, step);
        // Set on every open after upgrading; WAL mode stays recorded in the file, which is why a
        // folder that cannot be written is refused above.
        Sql::exec(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    } catch (const DbError&) {
        closeDatabase(connectionName);
        throw;
    }
    return db;
}

QSqlDatabase openCacheDatabase() {
    const QString path = cacheFile();
    try {
        QSqlDatabase db = openDatabase(Schema::DatabaseKind::Cache, CacheConnection, path);
        // quick_check answers the single text "ok" for a sound file; any other answer, or any
        // DbError while opening, falls through to rebuilding.
        if (Sql::scalar(db, QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok"))
            return db;
    } catch (const DbError&) {
        // Made anew below.
    }
    closeDatabase(CacheConnection);
    // removeDatabaseFiles cannot delete a folder, so a folder at the cache path is reported
    // instead of being retried.
    if (QFileInfo(path).isDir())
        throw DbError(folderMessage(path));
    removeDatabaseFiles(path);
    // This open creates a fresh cache; an error from it reaches the caller.
    return openDatabase(Schema::DatabaseKind::Cache, CacheConnection, path);
}

QString serverBackupMessage() {
    return QStringLiteral("The Marvane database is kept on the database server \"%1\".  Its backups are made "
                          "and restored on the server, with the server's own tools (pg_dump and pg_restore).")
        .arg(GetDBName(MainAlias));
}

QSqlDatabase openLocation(Schema::DatabaseKind kind, const QString& connectionName,
                          const DatabaseLocation& location) {
    // The cache is always opened as a file, even when the location names a server.
    if (location.isServer() && kind != Schema::DatabaseKind::Cache)
        return ServerDatabase::open(kind, connectionName, location);
    return openDatabase(kind, connectionName, location.file);
}

QSqlDatabase openAlias(Schema::DatabaseKind kind, const QString& connectionName, const QString& alias) {
    return openLocation(kind, connectionName, aliasLocation(alias));
}

QSqlDatabase openAliasForReading(Schema::DatabaseKind kind, const QString& connectionName,
                                 const QString& alias) {
    const DatabaseLocation location = aliasLocation(alias);
    if (location.isServer())
        return ServerDatabase::openExisting(kind, connectionName, location);
    return openDatabaseForReading(kind, connectionName, location.file);
}

void closeDatabase(const QString& connectionName) {
    // A database opened again under the same name may hold other rows under
    // the same keys: what this program wrote before is no longer known.
    TableCursor::forgetWrittenVersions(connectionName);
    {
        // Scoped so the handle is released before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

// These return the registered connection without opening it; a name not registered gives an
// invalid QSqlDatabase.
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
