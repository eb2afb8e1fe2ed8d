/*
 * Opens PostgreSQL connections for the main and information databases and brings their tables up
 * to the latest schema step. open() connects, checks the recorded version, then runs each missing
 * step in its own transaction under a server advisory lock. openExisting() and check() only
 * connect and verify. If a DbError is raised after connecting, the named connection is closed and
 * removed before the error propagates.
 */
#include "data/server_database.h"

#include "data/db_error.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>

namespace ServerDatabase {

namespace {

// Two programs that connect to a new database at once make its tables one
// after the other: each step runs under a lock of the server.
constexpr int SchemaLock = 0x4D525653; // "MRVS"

QSqlDatabase connect(const QString& connectionName, const DatabaseLocation& location) {
    // A connection already registered under this name is removed first, so each call starts from a
    // fresh registration.
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = addConnection(connectionName, location);
    if (!db.open()) {
        // The server's own message is preferred; the driver's general text is used only when the
        // server gave none.
        QString reason = db.lastError().databaseText().trimmed();
        if (reason.isEmpty())
            reason = db.lastError().text();
        // The handle is dropped before the name is removed, so the failed connection is no longer
        // held here when it is unregistered.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DbError(
            QStringLiteral("Unable to connect to the database \"%1\": %2").arg(location.url(), reason));
    }
    return db;
}

bool tableExists(const QSqlDatabase& db, const QString& table) {
    // PostgreSQL folds unquoted table names to lower case, so the name is lowered before it is
    // compared with information_schema.
    return Sql::scalar(db,
                       QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                      "WHERE table_schema = current_schema() AND table_name = ?"),
                       {table.toLower()})
               .toInt() > 0;
}

void runStep(const QSqlDatabase& db, Schema::DatabaseKind kind, int step) {
    // The advisory lock taken next is bound to this transaction, so it is released when the
    // transaction ends.
    Transaction transaction(db);
    Sql::exec(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SchemaLock));
    // Another program may have taken the step while this one waited.
    if (version(db, kind) < step) {
        for (const QString& statement : Schema::upgradeStatements(kind, step, Schema::Engine::PostgreSQL))
            Sql::exec(db, statement);
        // Recorded inside the same transaction as the step's statements, so the tables and the
        // version number are committed together.
        recordVersion(db, kind, step);
    }
    transaction.commit();
}

QString firstTable(Schema::DatabaseKind kind) {
    // The first table in creation order serves as the marker of whether the kind's tables already
    // exist.
    return QString::fromLatin1(Schema::tables(kind).front().name);
}

// The version of a database that is a Marvane database of the kind; raises
// DbError when it holds other tables of those names or is from a newer version.
int checkedVersion(const QSqlDatabase& db, Schema::DatabaseKind kind, const DatabaseLocation& location) {
    const int reached = version(db, kind);
    // A recorded step above the latest step this code knows means the tables have a newer layout,
    // so they are not touched.
    if (reached > Schema::latestVersion(kind))
        throw DbError(QStringLiteral("The database \"%1\" was made by a newer version of Marvane.")
                          .arg(location.url()));
    // No recorded step but the marker table present means the tables came from elsewhere, so
    // nothing is created over them.
    if (reached == 0 && tableExists(db, firstTable(kind)))
        throw DbError(QStringLiteral("The database \"%1\" holds a table %2 that Marvane did not make; it is "
                                     "not a Marvane database.")
                          .arg(location.url(), firstTable(kind)));
    return reached;
}

template <typename Work>
QSqlDatabase guarded(const QString& connectionName, const DatabaseLocation& location, Work work) {
    QSqlDatabase db = connect(connectionName, location);
    try {
        work(db);
    } catch (const DbError&) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    return db;
}

} // namespace

QSqlDatabase addConnection(const QString& connectionName, const DatabaseLocation& location) {
    // Host and user are set only when given, leaving the driver's defaults otherwise; the port is
    // always set.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    if (!location.host.isEmpty())
        db.setHostName(location.host);
    db.setPort(location.port);
    db.setDatabaseName(location.database);
    if (!location.user.isEmpty())
        db.setUserName(location.user);
    QStringList options = {QStringLiteral("connect_timeout=10")};
    if (!location.service.isEmpty())
        options << QStringLiteral("service=") + location.service;
    db.setConnectOptions(options.join(QLatin1Char(';')));
    // Sums of money (BIGINT) come back as NUMERIC: as whole ten-thousandths,
    // exactly, like SQLite's integers.
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionInt64);
    return db;
}

void recordVersion(const QSqlDatabase& db, Schema::DatabaseKind kind, int step) {
    // The version table is created at the first record, which is why a database that never
    // completed a step reports version 0.
    if (!tableExists(db, QStringLiteral("MarvaneVersion")))
        Sql::exec(db, QStringLiteral("CREATE TABLE MarvaneVersion "
                                     "(ApplicationID INTEGER PRIMARY KEY, Version INTEGER NOT NULL)"));
    // Deleting before inserting keeps one row per application id, so both kinds can share the
    // table.
    Sql::exec(db, QStringLiteral("DELETE FROM MarvaneVersion WHERE ApplicationID = ?"),
              {Schema::applicationId(kind)});
    Sql::exec(db, QStringLiteral("INSERT INTO MarvaneVersion (ApplicationID, Version) VALUES (?, ?)"),
              {Schema::applicationId(kind), step});
}

int version(const QSqlDatabase& db, Schema::DatabaseKind kind) {
    if (!tableExists(db, QStringLiteral("MarvaneVersion")))
        return 0;
    return Sql::scalar(db, QStringLiteral("SELECT Version FROM MarvaneVersion WHERE ApplicationID = ?"),
                       {Schema::applicationId(kind)})
        .toInt();
}

QSqlDatabase open(Schema::DatabaseKind kind, const QString& connectionName,
                  const DatabaseLocation& location) {
    return guarded(connectionName, location, [&](const QSqlDatabase& db) {
        // Starts one past the checked version: a database at step 3 with latest 5 runs steps 4 and
        // 5, each in its own transaction; a current database runs none.
        for (int step = checkedVersion(db, kind, location) + 1; step <= Schema::latestVersion(kind); ++step)
            runStep(db, kind, step);
    });
}

QSqlDatabase openExisting(Schema::DatabaseKind kind, const QString& connectionName,
                          const DatabaseLocation& location) {
    return guarded(connectionName, location, [&](const QSqlDatabase& db) {
        // Version 0 here means the kind's tables are absent, and openExisting refuses rather than
        // creating them.
        if (checkedVersion(db, kind, location) == 0)
            throw DbError(QStringLiteral("The database \"%1\" holds no Marvane %2 tables.")
                              .arg(location.url(), kind == Schema::DatabaseKind::Main
                                                       ? QStringLiteral("main")
                                                       : QStringLiteral("information")));
    });
}

bool check(Schema::DatabaseKind kind, const DatabaseLocation& location, QString* why) {
    // A fixed name is used, so the check's connection is removed afterwards whether the check
    // passed or failed.
    const QString name = QStringLiteral("marvane_server_check");
    QString problem;
    try {
        QSqlDatabase db = guarded(
            name, location, [&](const QSqlDatabase& opened) { checkedVersion(opened, kind, location); });
        // guarded removes the connection only on failure; on success it is closed here and removed
        // below, once the local handle has gone out of scope.
        db.close();
    } catch (const DbError& error) {
        problem = error.message();
    }
    QSqlDatabase::removeDatabase(name);
    if (why)
        *why = problem;
    // An empty message means success; the reason is copied out either way, so the caller's text is
    // cleared on success.
    return problem.isEmpty();
}

} // namespace ServerDatabase
