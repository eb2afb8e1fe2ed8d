/*
 * Reads environment variables to decide whether tests run on a PostgreSQL server, and checks that
 * the server can be reached. Server databases are created and dropped over a short-lived
 * connection to the maintenance database and named from the process id and a counter. The refusal
 * helpers install a per-table trigger on either engine that makes writes fail on demand, and
 * storedVersion reads the schema step in each engine's own way.
 */
#include "support/test_engine.h"

#include "data/connections.h"
#include "data/server_database.h"
#include "data/sql.h"
#include "data/sql_dialect.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace TestEngine {

namespace {

// Shared by all environments in the process; together with the pid it keeps names unique, so the
// second database of pid 4321 ends in "_4321_2".
std::atomic<int> g_databaseCounter{0};
const QString ServerUser = QStringLiteral("marvane");

QString socketFolder() {
    return qEnvironmentVariable("MARVANE_TEST_PG");
}

// Runs one statement on the server's maintenance database; the error text, empty on success.
QString runOnServer(const QString& statement) {
    const QString name = QStringLiteral("marvane_test_admin");
    QString error;
    {
        // The inner block ends every QSqlDatabase copy before removeDatabase, which Qt needs to
        // remove a connection cleanly.
        DatabaseLocation maintenance;
        maintenance.engine = DatabaseLocation::Engine::PostgreSQL;
        maintenance.host = socketFolder();
        maintenance.database = QStringLiteral("postgres");
        maintenance.user = ServerUser;
        QSqlDatabase db = ServerDatabase::addConnection(name, maintenance);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // An empty statement only tests that the connection opens; serverReachable relies on
            // this.
            if (!statement.isEmpty() && !query.exec(statement))
                error = query.lastError().text();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

bool onServer() {
    return qEnvironmentVariable("MARVANE_TEST_ENGINE") == QLatin1String("postgresql");
}

bool serverRequired() {
    return !qEnvironmentVariableIsEmpty("MARVANE_TEST_PG_REQUIRED");
}

bool available(QString* why) {
    // On SQLite this is true at once, without contacting any server.
    return !onServer() || serverReachable(why);
}

bool serverReachable(QString* why) {
    // Checks run cheapest first: the socket-folder variable, then the Qt driver, then a real
    // connection; each failure fills why.
    if (socketFolder().isEmpty()) {
        *why = QStringLiteral("no PostgreSQL server for the tests: MARVANE_TEST_PG does not name the socket "
                              "folder of one (scripts/test.sh starts one)");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *why = QStringLiteral("Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
        return false;
    }
    const QString error = runOnServer(QString());
    if (!error.isEmpty()) {
        *why = QStringLiteral("the PostgreSQL server in \"%1\" cannot be reached: %2")
                   .arg(socketFolder(), error);
        return false;
    }
    return true;
}

DatabaseLocation createServerDatabase() {
    DatabaseLocation location;
    location.engine = DatabaseLocation::Engine::PostgreSQL;
    location.host = socketFolder();
    location.user = ServerUser;
    location.database =
        QStringLiteral("marvane_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_databaseCounter);
    const QString error = runOnServer(QStringLiteral("CREATE DATABASE %1").arg(location.database));
    // Failure is fatal and ends the test process, because no environment can run without its
    // database.
    if (!error.isEmpty())
        qFatal("Cannot create the test database %s: %s", qPrintable(location.database), qPrintable(error));
    return location;
}

void dropServerDatabase(const DatabaseLocation& location) {
    // WITH (FORCE) ends sessions still using the database, and IF EXISTS makes a repeated drop
    // harmless; the error text is ignored.
    runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(location.database));
}

namespace {
// One name per table, e.g. "Payment" gives "RefusePaymentWrites", shared by insert and update
// refusals, so stopRefusingInserts removes either kind.
QString refusalName(const QString& table) {
    return QStringLiteral("Refuse") + table + QStringLiteral("Writes");
}
} // namespace

void stopRefusingInserts(const QSqlDatabase& db, const QString& table) {
    // PostgreSQL names a trigger within its table, so its drop needs ON; SQLite trigger names are
    // schema-wide.
    if (SqlDialect::isServer(db))
        Sql::exec(db, QStringLiteral("DROP TRIGGER %1 ON %2").arg(refusalName(table), table));
    else
        Sql::exec(db, QStringLiteral("DROP TRIGGER %1").arg(refusalName(table)));
}

namespace {
// A trigger that refuses, with `message`, every `event` ("INSERT" or
// "UPDATE") on `table` for which `condition` holds.
void refuseRows(const QSqlDatabase& db, const QString& event, const QString& table, const QString& condition,
                const QString& message) {
    const QString name = refusalName(table);
    if (!SqlDialect::isServer(db)) {
        // On SQLite a TEMP trigger lasts only for this connection, and RAISE(ABORT) fails the
        // statement with the message.
        Sql::exec(db, QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 WHEN %4 "
                                     "BEGIN SELECT RAISE(ABORT, '%5'); END")
                          .arg(name, event, table, condition, message));
        return;
    }
    // PostgreSQL needs a function and a row trigger; the function raises when the condition holds
    // on NEW and otherwise returns NEW, so the write goes ahead.
    Sql::exec(db, QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                                 "BEGIN\n  IF %2 THEN\n    RAISE EXCEPTION '%3';\n  END IF;\n"
                                 "  RETURN NEW;\nEND\n$$")
                      .arg(name, condition, message));
    Sql::exec(db, QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                      .arg(name, event, table));
}
} // namespace

void refuseInserts(const QSqlDatabase& db, const QString& table, const QString& condition,
                   const QString& message) {
    refuseRows(db, QStringLiteral("INSERT"), table, condition, message);
}

void refuseUpdates(const QSqlDatabase& db, const QString& table, const QString& message) {
    // The condition 1 = 1 holds for every row, so every update fails.
    refuseRows(db, QStringLiteral("UPDATE"), table, QStringLiteral("1 = 1"), message);
}

int storedVersion(const QSqlDatabase& db, Schema::DatabaseKind kind) {
    if (db.driverName() == QLatin1String("QPSQL"))
        return ServerDatabase::version(db, kind);
    return Sql::scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
}

} // namespace TestEngine
