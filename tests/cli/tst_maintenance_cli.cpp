/*
 * Drives the backup and check commands of marvane-cli as a separate run against books built with
 * the rent fixture helpers. Each test makes its own TestEnvironment, adds one tenant with one
 * contract and six monthly payments, and calls closeDatabases after its own writes and before any
 * CLI run. backup is judged by its JSON answer, by comparing BookRows of the source and the copy,
 * and by its refusals, which must leave the target's bytes as they were. check is compared with an
 * exact pretty-printed JSON text and with its exit status.
 */
#include "../accounts/rent_fixture.h"
#include "support/book_rows.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace RentFixture;

// The maintenance commands of marvane-cli: "backup --to FILE" writes a copy
// of the main database that holds its rows and refuses to overwrite what it
// should not; "check" prints the Database Utilities' analysis and ends with
// status 3 when a utility should be run.
class TestMaintenanceCli : public QObject {
    Q_OBJECT
private slots:
    void helpSaysBackupWritesAFile();
    void backupWritesACopyOfTheBooks();
    void backupRefusals_data();
    void backupRefusals();
    void checkOfSoundBooks();
    void checkAsksForRepairs();

private:
    static void addBooks();
};

// Every test starts from the same sound books: one contract with six paid months, which is why
// check reports 1 contract row and 6 payment rows.
void TestMaintenanceCli::addBooks() {
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 contract = addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    for (int month = 1; month <= 6; ++month)
        addPayment(tenant, contract, month, 2005, money("500"), false);
}

void TestMaintenanceCli::helpSaysBackupWritesAFile() {
    const CliRun result = CliRun::run({QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    // The help is matched including the newline and indentation, so the description must start on
    // the line after the synopsis.
    QVERIFY(result.out.contains(QStringLiteral("backup --to FILE [--replace]\n      Writes FILE")));
    QVERIFY(result.out.contains(QStringLiteral("  check\n")));
}

void TestMaintenanceCli::backupWritesACopyOfTheBooks() {
    TestEnvironment env;
    addBooks();
    // The main database path is captured here; the JSON answer must name exactly this path.
    const QString database = Connections::GetDBName(Connections::MainAlias);
    // The rows are snapshotted before any backup so both the copy and, at the end, the source can
    // be compared with them.
    const QStringList books = BookRows::ofFile(database);
    env.closeDatabases();
    // The target lies two folders deep with spaces in its names; the checks below need the file
    // written at exactly this path.
    const QString target = env.path(QStringLiteral("nightly/new folder/Marvane 2005-06-15.sdb"));

    CliRun result = CliRun::run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("backup"),
                                 QStringLiteral("--to"), target});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject answer = result.json();
    QCOMPARE(answer.value(QStringLiteral("file")).toString(), target);
    QCOMPARE(answer.value(QStringLiteral("database")).toString(), database);
    // JSON numbers come back as doubles, so bytes is read as a double and must match the size of
    // the file on disk.
    QCOMPARE(qint64(answer.value(QStringLiteral("bytes")).toDouble()), QFileInfo(target).size());
    QCOMPARE(BookRows::ofFile(target), books);

    // A later backup replaces an earlier one only when asked to.
    result = CliRun::run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("backup"),
                          QStringLiteral("--to"), target});
    // Without --replace an existing target is refused with status 1 and the exact message below.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err,
             QStringLiteral("marvane-cli: the file \"%1\" already exists (add --replace to replace an "
                            "earlier backup)\n")
                 .arg(target));
    result = CliRun::run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("backup"),
                          QStringLiteral("--to"), target, QStringLiteral("--replace")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(BookRows::ofFile(target), books);
    // Replacing the backup must leave the source's rows unchanged as well.
    QCOMPARE(BookRows::ofFile(database), books);
}

// Each row names a target under the data root that even --replace must not overwrite: the main
// database, in either letter case, or an existing file that is not a backup of it.
void TestMaintenanceCli::backupRefusals_data() {
    QTest::addColumn<QString>("target"); // relative to the data root
    QTest::addColumn<QString>("error");  // %1: the target's absolute path
    QTest::newRow("the database itself") << "Marvane.sdb"
                                         << "--to names the database itself: \"%1\"";
    // The upper-case name must still be recognised as the database, so the comparison ignores
    // letter case.
    QTest::newRow("the database in another letter case") << "MARVANE.SDB"
                                                         << "--to names the database itself: \"%1\"";
    const QString notBackup =
        QStringLiteral("the file \"%1\" is not a backup of the main database, so it is not replaced");
    QTest::newRow("replacing a file that is no backup") << "notes.txt" << notBackup;
    // The information database is an existing database file, yet it is not a backup of the main
    // one either.
    QTest::newRow("replacing the information database") << "MarvaneInfo.sdb" << notBackup;
}

void TestMaintenanceCli::backupRefusals() {
    QFETCH(QString, target);
    QFETCH(QString, error);
    TestEnvironment env;
    addBooks();
    env.closeDatabases();
    const QString path = env.path(target);
    {
        // notes.txt is written on every row, so the row that targets it has real content to
        // protect.
        QFile notes(env.path(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("my notes");
    }
    // The target's bytes before the run, or an empty array if it cannot be opened, are what must
    // remain afterwards.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // --replace is always passed, so each refusal comes from what the target is, not merely from
    // its existing.
    const CliRun result = CliRun::run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("backup"),
                                       QStringLiteral("--to"), path, QStringLiteral("--replace")});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    // The %1 in error is filled with the absolute path, and the line must carry the marvane-cli:
    // prefix and end in one newline.
    QCOMPARE(result.err, QStringLiteral("marvane-cli: ") + error.arg(path) + QLatin1Char('\n'));
    QFile file(path);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);
}

// Books as addBooks leaves them need no utility: integrity ok, each row joined, repairsNeeded
// empty and exit status 0.
void TestMaintenanceCli::checkOfSoundBooks() {
    TestEnvironment env;
    addBooks();
    env.closeDatabases();
    const CliRun result =
        CliRun::run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("check")});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    // Compared with the whole standard output, so the key order, two-space indentation and final
    // newline are all part of what is checked.
    const QString expected = QStringLiteral(R"({
  "database": "%1",
  "integrity": "ok",
  "checks": [
    {
      "check": "contracts",
      "rows": 1,
      "joined": 1,
      "needed": false,
      "utility": "Clean Contracts"
    },
    {
      "check": "rent payments",
      "rows": 6,
      "joined": 6,
      "needed": false,
      "utility": "Assign Contract to Rent Payments"
    },
    {
      "check": "account entries",
      "rows": 0,
      "joined": 0,
      "needed": false,
      "utility": "Assign Contract to Account Entries"
    }
  ],
  "repairsNeeded": []
}
)");
    // The %1 in the raw string becomes the main database path.
    QCOMPARE(result.out, expected.arg(Connections::GetDBName(Connections::MainAlias)));
}

// Moving one payment to another tenant leaves the payment check joining 5 of its 6 rows; that
// flags its utility in repairsNeeded and on standard error and ends the run with status 3.
void TestMaintenanceCli::checkAsksForRepairs() {
    TestEnvironment env;
    addBooks();
    const qint64 other = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"));
    // A payment whose tenant differs from its contract's tenant.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Payment SET TenantID = ? WHERE MonthID = 3"),
              {other});
    // The update runs through the test's own connection, so it is made before the databases are
    // closed.
    env.closeDatabases();
    const CliRun result =
        CliRun::run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("check")});
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(result.err, QStringLiteral("marvane-cli: repairs needed: Assign Contract to Rent Payments\n"));
    const QJsonObject answer = result.json();
    QCOMPARE(answer.value(QStringLiteral("repairsNeeded")).toArray(),
             QJsonArray{QStringLiteral("Assign Contract to Rent Payments")});
    // Index 1 is the rent payments check, the second in the order check prints them.
    const QJsonObject payments = answer.value(QStringLiteral("checks")).toArray().at(1).toObject();
    QCOMPARE(payments.value(QStringLiteral("rows")).toInt(), 6);
    QCOMPARE(payments.value(QStringLiteral("joined")).toInt(), 5);
    QCOMPARE(payments.value(QStringLiteral("needed")).toBool(), true);
}

MARVANE_TEST_MAIN(TestMaintenanceCli)
#include "tst_maintenance_cli.moc"
