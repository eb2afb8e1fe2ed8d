/*
 * Each test builds its own TestEnvironment, adds tenants, contracts and payments through the
 * RentFixture helpers, closes the test's connections and runs marvane-cli with --data-dir pointing
 * at that environment. Results are checked as exact JSON text or as single fields. The remaining
 * tests cover the one-line error format and its exit codes, a fingerprint of the main database
 * file, its journal mode, and running in a data folder without write permission. Settings are
 * written as INI files under the data root before the run.
 */
#include "../accounts/rent_fixture.h"
#include "data/data_root.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <unistd.h>

using namespace RentFixture;

// marvane-cli run as a program on databases made by the program: the JSON of
// each command, the settings it reads from the stores, its errors (one line on
// standard error and a non-zero exit) and that it leaves the main database
// untouched.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void rentPrintsTheMonthAsDocumented();
    void commandsAnswerTheWorkedExamples();
    void settingsComeFromTheProgramsStores();
    void rentDueCacheClearsFillsAndPrints();
    void errors_data();
    void errors();
    void mainDatabaseIsNeverWritten();
    void journalModeIsLeftAlone();
    void readsADatabaseInAReadOnlyFolder();

private:
    using Run = CliRun;
    // launcher is a command placed in front of the program; readsADatabaseInAReadOnlyFolder passes
    // a setpriv call when running as root.
    static Run run(const QStringList& arguments, const QStringList& launcher = {});
    static QJsonObject json(const Run& result);
    // A tenant with two contracts in June 2005; returns {tenant, first contract, second contract}.
    static QList<qint64> makeJuneTenant();
};

TestCli::Run TestCli::run(const QStringList& arguments, const QStringList& launcher) {
    return CliRun::run(arguments, launcher);
}

QJsonObject TestCli::json(const Run& result) {
    return result.json();
}

// June splits between contracts: the first ends on the 10th and the second starts on the 11th,
// giving 10 and 20 of June's 30 days. The 25 partial payment is the first contract's rentPaid.
QList<qint64> TestCli::makeJuneTenant() {
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    ContractTerms earlier;
    earlier.begin = QDate(2005, 1, 1);
    earlier.end = QDate(2005, 6, 10);
    earlier.ssRent = money("300");
    earlier.fwRent = money("300");
    earlier.lateFee = money("25");
    earlier.dailyLateFee = money("5");
    // Copied so the fees match; only the dates and ssRent change, and June's rent for this
    // contract comes out as 600 below.
    ContractTerms later = earlier;
    later.begin = QDate(2005, 6, 11);
    later.end = QDate(2005, 12, 31);
    later.ssRent = money("600");
    const qint64 first =
        addContract(tenant, addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A")), earlier);
    const qint64 second =
        addContract(tenant, addProperty(QStringLiteral("Cedar \"Court\""), QStringLiteral("2B")), later);
    addPayment(tenant, first, 6, 2005, money("25"), true);
    return {tenant, first, second};
}

void TestCli::rentPrintsTheMonthAsDocumented() {
    TestEnvironment env;
    const QList<qint64> ids = makeJuneTenant();
    env.closeDatabases();
    const Run result = run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("rent"),
                            QStringLiteral("--tenant"), QString::number(ids[0]), QStringLiteral("--month"),
                            QStringLiteral("6"), QStringLiteral("--year"), QStringLiteral("2005")});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    // Round Rent is on by default: 10 and 20 of 30 days round to nothing and a whole month.
    const QString expected = QStringLiteral(R"({
  "periodStart": "2005-06-01",
  "periodEnd": "2005-06-30",
  "contractCount": 2,
  "singleContractId": 0,
  "totalRentDue": "600.0000",
  "lateFeeHandled": false,
  "contracts": [
    {
      "contractId": %1,
      "occupancyDays": 10,
      "occupancyRate": 0,
      "rentAmount": "0.0000",
      "rentPaid": "25.0000",
      "rentDue": "0.0000",
      "buildingName": "Birch Hall",
      "unitName": "1A",
      "dateRange": "2005-01-01 - 2005-06-10"
    },
    {
      "contractId": %2,
      "occupancyDays": 20,
      "occupancyRate": 1,
      "rentAmount": "600.0000",
      "rentPaid": "0.0000",
      "rentDue": "600.0000",
      "buildingName": "Cedar \"Court\"",
      "unitName": "2B",
      "dateRange": "2005-06-11 - 2005-12-31"
    }
  ]
}
)");
    // %1 and %2 are the first and second contract ids.
    QCOMPARE(result.out, expected.arg(ids[1]).arg(ids[2]));
}

void TestCli::commandsAnswerTheWorkedExamples() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    ContractTerms terms;
    // September 2005 through April 2006 is 8 months; at 450 that is the 3600 total checked below.
    terms.begin = QDate(2005, 9, 1);
    terms.end = QDate(2006, 4, 30);
    terms.fwRent = money("450");
    terms.lateFee = money("25");
    terms.dailyLateFee = money("5");
    const qint64 contract = addContract(tenant, addProperty(), terms);
    // A partial September payment, so the month is still open for the late-fee queries.
    addPayment(tenant, contract, 9, 2005, money("100"), true);
    env.closeDatabases();
    const QString data = env.dataRoot();
    const QString id = QString::number(contract);

    Run result = run({QStringLiteral("--data-dir"), data, QStringLiteral("contract-total"),
                      QStringLiteral("--contract"), id});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(json(result).value(QStringLiteral("total")).toString(), QStringLiteral("3600.0000"));

    const QStringList lateFee = {QStringLiteral("--data-dir"),
                                 data,
                                 QStringLiteral("late-fee"),
                                 QStringLiteral("--contract"),
                                 id,
                                 QStringLiteral("--month"),
                                 QStringLiteral("9"),
                                 QStringLiteral("--year"),
                                 QStringLiteral("2005"),
                                 QStringLiteral("--as-of")};
    result = run(lateFee + QStringList{QStringLiteral("2005-09-10")});
    QCOMPARE(result.exitCode, 0);
    // Exact text: a single-key object uses the same indentation and final newline as the larger
    // outputs.
    QCOMPARE(result.out, QStringLiteral("{\n  \"lateFee\": \"45.0000\"\n}\n"));
    // With a late fee of 25 and a daily fee of 5, the fee is 45.0000 as of the 10th and 0.0000 as
    // of the 5th.
    result = run(lateFee + QStringList{QStringLiteral("2005-09-05")});
    QCOMPARE(json(result).value(QStringLiteral("lateFee")).toString(), QStringLiteral("0.0000"));

    // May 2006 is after the contract's end, so the result is valid but empty.
    result = run({QStringLiteral("--data-dir"), data, QStringLiteral("rent"), QStringLiteral("--tenant"),
                  QString::number(tenant), QStringLiteral("--month"), QStringLiteral("5"),
                  QStringLiteral("--year"), QStringLiteral("2006")});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject empty = json(result);
    QCOMPARE(empty.value(QStringLiteral("contractCount")).toInt(), 0);
    QCOMPARE(empty.value(QStringLiteral("totalRentDue")).toString(), QStringLiteral("0.0000"));
    QCOMPARE(empty.value(QStringLiteral("contracts")).toArray().size(), 0);
}

void TestCli::settingsComeFromTheProgramsStores() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    ContractTerms terms;
    terms.begin = QDate(2005, 4, 1);
    terms.end = QDate(2005, 12, 31);
    terms.lateFee = money("25");
    terms.dailyLateFee = money("5");
    const qint64 contract = addContract(tenant, addProperty(), terms);
    env.closeDatabases();
    const QString data = env.dataRoot();
    {
        QSettings application(data + QStringLiteral("config/Hestrum Digital/Marvane.ini"),
                              QSettings::IniFormat);
        // With rent beginning on day 15, the March period runs from March 15 to April 14, which is
        // 31 days.
        application.setValue(QStringLiteral("Settings/Rent Begin Day"), 15);
        application.setValue(QStringLiteral("Settings/Round Rent"), false);
        QSettings school(data + QStringLiteral("lib/School.ini"), QSettings::IniFormat);
        // Caps the late fee. The same terms of 25 plus 5 a day gave 45.0000 on the 10th in
        // commandsAnswerTheWorkedExamples; here the result is 30.0000.
        school.setValue(QStringLiteral("Contract/Max Late Fee"), 30);
    }
    Run result = run({QStringLiteral("--data-dir"), data, QStringLiteral("rent"), QStringLiteral("--tenant"),
                      QString::number(tenant), QStringLiteral("--month"), QStringLiteral("3"),
                      QStringLiteral("--year"), QStringLiteral("2005")});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject march = json(result);
    // The contract starts on April 1, so it covers April 1 to 14 of that period: 14 days at a rate
    // of 14/31. With rounding off the rate stays fractional, and 225.8065 is 14/31 of 500.00 to
    // four decimals.
    QCOMPARE(march.value(QStringLiteral("periodStart")).toString(), QStringLiteral("2005-03-15"));
    QCOMPARE(march.value(QStringLiteral("periodEnd")).toString(), QStringLiteral("2005-04-14"));
    const QJsonObject row = march.value(QStringLiteral("contracts")).toArray().at(0).toObject();
    QCOMPARE(row.value(QStringLiteral("occupancyDays")).toInt(), 14);
    QCOMPARE(row.value(QStringLiteral("occupancyRate")).toDouble(), 14.0 / 31);
    QCOMPARE(row.value(QStringLiteral("rentAmount")).toString(), QStringLiteral("225.8065"));

    result = run({QStringLiteral("--data-dir"), data, QStringLiteral("late-fee"),
                  QStringLiteral("--contract"), QString::number(contract), QStringLiteral("--month"),
                  QStringLiteral("6"), QStringLiteral("--year"), QStringLiteral("2005"),
                  QStringLiteral("--as-of"), QStringLiteral("2005-06-10")});
    QCOMPARE(json(result).value(QStringLiteral("lateFee")).toString(), QStringLiteral("30.0000"));
}

void TestCli::rentDueCacheClearsFillsAndPrints() {
    TestEnvironment env;
    // Non-ASCII names check that the UTF-8 output survives unchanged.
    const qint64 tenant = addTenant(QStringLiteral("José"), QStringLiteral("Núñez"));
    ContractTerms terms;
    terms.begin = QDate(2005, 4, 1);
    terms.end = QDate(2005, 12, 31);
    terms.lateFee = money("25");
    const qint64 contract = addContract(tenant, addProperty(), terms);
    // April is paid in full and May only in part; --today below places "now" on June 3.
    addPayment(tenant, contract, 4, 2005, money("500"), false);
    addPayment(tenant, contract, 5, 2005, money("200"), true);
    // A stray cache row for another tenant. It is gone after the runs, so the command clears the
    // whole cache table, not only this tenant's rows.
    Sql::insert(Connections::cache(), QStringLiteral("RentDueCache"), {{QStringLiteral("TenantID"), 999}});
    env.closeDatabases();
    const QStringList command = {QStringLiteral("--data-dir"),     env.dataRoot(),
                                 QStringLiteral("--today"),        QStringLiteral("2005-06-03"),
                                 QStringLiteral("rent-due-cache"), QStringLiteral("--tenant"),
                                 QString::number(tenant)};

    Run result = run(command);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QJsonArray rows = json(result).value(QStringLiteral("rows")).toArray();
    // By default only May and June are listed; April, with nothing due, appears only with
    // --include-all-months.
    QCOMPARE(rows.size(), 2);
    const QJsonObject may = rows.at(0).toObject();
    QCOMPARE(may.value(QStringLiteral("tenantId")).toInteger(), tenant);
    QCOMPARE(may.value(QStringLiteral("contractId")).toInteger(), contract);
    QCOMPARE(may.value(QStringLiteral("lastName")).toString(), QStringLiteral("Núñez"));
    QCOMPARE(may.value(QStringLiteral("firstName")).toString(), QStringLiteral("José"));
    QCOMPARE(may.value(QStringLiteral("monthName")).toString(), QStringLiteral("May"));
    QCOMPARE(may.value(QStringLiteral("month")).toInt(), 5);
    QCOMPARE(may.value(QStringLiteral("year")).toInt(), 2005);
    QCOMPARE(may.value(QStringLiteral("rent")).toString(), QStringLiteral("500.0000"));
    QCOMPARE(may.value(QStringLiteral("paid")).toString(), QStringLiteral("200.0000"));
    QCOMPARE(may.value(QStringLiteral("due")).toString(), QStringLiteral("300.0000"));
    // May carries the 25 late fee; June, only three days in, carries none.
    QCOMPARE(may.value(QStringLiteral("lateFee")).toString(), QStringLiteral("25.0000"));
    QCOMPARE(rows.at(1).toObject().value(QStringLiteral("monthName")).toString(), QStringLiteral("June"));
    QCOMPARE(rows.at(1).toObject().value(QStringLiteral("lateFee")).toString(), QStringLiteral("0.0000"));

    result = run(command +
                 QStringList{QStringLiteral("--include-all-months"), QStringLiteral("--short-month-names")});
    rows = json(result).value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).toObject().value(QStringLiteral("monthName")).toString(), QStringLiteral("Apr"));
    QCOMPARE(rows.at(0).toObject().value(QStringLiteral("due")).toString(), QStringLiteral("0.0000"));

    // The cache holds the printed rows, and nothing else.
    env.openDatabases();
    // 3 rows: the second run's April, May and June replaced the first run's rows.
    QCOMPARE(Sql::scalar(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentDueCache")).toInt(),
             3);
    QCOMPARE(Sql::scalar(Connections::cache(),
                         QStringLiteral("SELECT COUNT(*) FROM RentDueCache WHERE TenantID = 999"))
                 .toInt(),
             0);
}

void TestCli::errors_data() {
    // "database" leaves the environment as built, "large rents" adds contract 1 at the largest
    // stored rent, "none" deletes the main database file and "garbage" replaces it with text.
    QTest::addColumn<QString>("setup"); // "database", "large rents", "none" or "garbage"
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The rows expect 2 for no or unknown command, a missing, unknown or foreign option, an empty
    // --data-dir and a bad --today, and 1 for everything else, including bad values of --month and
    // --as-of.
    QTest::addColumn<int>("exitCode");
    const QStringList rentJune = {QStringLiteral("--month"), QStringLiteral("6"), QStringLiteral("--year"),
                                  QStringLiteral("2005")};
    QTest::newRow("unknown tenant") << "database" << (QStringList{"rent", "--tenant", "4711"} + rentJune)
                                    << "Unknown tenant 4711." << 1;
    QTest::newRow("unknown contract")
        << "database" << QStringList{"contract-total", "--contract", "4711"} << "Unknown contract 4711." << 1;
    QTest::newRow("unknown contract for a late fee")
        << "database" << (QStringList{"late-fee", "--contract", "4711", "--as-of", "2005-06-10"} + rentJune)
        << "Unknown contract 4711." << 1;
    QTest::newRow("bad month") << "database"
                               << QStringList{"rent", "--tenant", "1", "--month", "13", "--year", "2005"}
                               << "--month must be a month from 1 to 12, not \"13\"" << 1;
    QTest::newRow("month that is no number")
        << "database" << QStringList{"rent", "--tenant", "1", "--month", "June", "--year", "2005"}
        << "--month must be a month from 1 to 12, not \"June\"" << 1;
    QTest::newRow("bad as-of date") << "database"
                                    << (QStringList{"late-fee", "--contract", "1", "--as-of", "10/6/2005"} +
                                        rentJune)
                                    << "--as-of must be a date as YYYY-MM-DD, not \"10/6/2005\"" << 1;
    QTest::newRow("missing database")
        << "none" << (QStringList{"rent", "--tenant", "1"} + rentJune) << "does not exist" << 1;
    QTest::newRow("unreadable database") << "garbage" << (QStringList{"rent", "--tenant", "1"} + rentJune)
                                         << "is not a Marvane main database" << 1;
    QTest::newRow("no command") << "database" << QStringList{} << "no command given" << 2;
    QTest::newRow("unknown command") << "database" << QStringList{"refund"} << "unknown command \"refund\""
                                     << 2;
    QTest::newRow("missing option") << "database" << QStringList{"rent", "--tenant", "1"}
                                    << "rent needs --month" << 2;
    QTest::newRow("option of another command")
        << "database" << QStringList{"contract-total", "--contract", "1", "--include-all-months"}
        << "contract-total does not take --include-all-months" << 2;
    // Twelve months at the largest rent exceed what a money value holds, so the total is refused.
    QTest::newRow("total beyond what money holds")
        << "large rents" << QStringList{"contract-total", "--contract", "1"} << "The amount is too large"
        << 1;
    QTest::newRow("unknown option") << "database" << QStringList{"--bogus"} << "unknown option --bogus" << 2;
    QTest::newRow("unknown option of a command")
        << "database" << QStringList{"contract-total", "--contract", "1", "--bogus"}
        << "unknown option --bogus" << 2;
    // The "=" form with nothing after it gives an empty folder.
    QTest::newRow("empty data folder")
        << "database" << QStringList{"--data-dir=", "contract-total", "--contract", "1"}
        << "--data-dir needs a folder" << 2;
    QTest::newRow("bad clock") << "database"
                               << QStringList{"--today", "tomorrow", "contract-total", "--contract", "1"}
                               << "--today needs a date as YYYY-MM-DD" << 2;
}

void TestCli::errors() {
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    TestEnvironment env;
    const QString main = Connections::GetDBName(Connections::MainAlias);
    if (setup == QLatin1String("large rents")) {
        // A year at the largest rent the program stores, in contract 1.
        ContractTerms terms;
        terms.begin = QDate(2005, 1, 1);
        terms.end = QDate(2005, 12, 31);
        terms.ssRent = money("99999999999999.9999");
        terms.fwRent = terms.ssRent;
        // The id must be 1 because the row's arguments name contract 1.
        QCOMPARE(addContract(addTenant(), addProperty(), terms), qint64(1));
    }
    env.closeDatabases();
    // The connections are closed first so the file can be removed or overwritten.
    if (setup == QLatin1String("none") || setup == QLatin1String("garbage"))
        QVERIFY(QFile::remove(main));
    if (setup == QLatin1String("garbage")) {
        QFile file(main);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a database");
    }
    const Run result = run(QStringList{QStringLiteral("--data-dir"), env.dataRoot()} + arguments);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(QStringLiteral("marvane-cli: ")), qPrintable(result.err));
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    // Exactly one line, ending in a newline, after the "marvane-cli: " prefix.
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QVERIFY(result.err.endsWith(QLatin1Char('\n')));
    if (setup == QLatin1String("none"))
        QVERIFY(!QFile::exists(main)); // refused, not created
}

// All four commands must succeed, and afterwards the main file is unchanged with no non-empty -wal
// file beside it. rent-due-cache counts as reading here, since the cache it fills is a separate
// connection.
void TestCli::mainDatabaseIsNeverWritten() {
    TestEnvironment env;
    const QList<qint64> ids = makeJuneTenant();
    const QString main = Connections::GetDBName(Connections::MainAlias);
    env.closeDatabases();
    auto fingerprint = [&main] { return fileFingerprint(main); };
    const QByteArray before = fingerprint();
    const QStringList data = {QStringLiteral("--data-dir"), env.dataRoot()};
    const QString tenant = QString::number(ids[0]);
    const QString contract = QString::number(ids[1]);
    const QList<QStringList> commands = {
        {"rent", "--tenant", tenant, "--month", "6", "--year", "2005"},
        {"late-fee", "--contract", contract, "--month", "6", "--year", "2005", "--as-of", "2005-06-30"},
        {"contract-total", "--contract", contract},
        {"rent-due-cache", "--tenant", tenant, "--include-all-months"},
    };
    for (const QStringList& command : commands) {
        const Run result = run(data + command);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    }
    QCOMPARE(fingerprint(), before);
    QVERIFY(!QFile::exists(main + QStringLiteral("-wal")) ||
            QFileInfo(main + QStringLiteral("-wal")).size() == 0);
}

void TestCli::journalModeIsLeftAlone() {
    TestEnvironment env;
    const QList<qint64> ids = makeJuneTenant();
    const QString main = Connections::GetDBName(Connections::MainAlias);
    env.closeDatabases();
    // Opens its own connection named "journal". The inner scope ends the QSqlDatabase handle
    // before removeDatabase is called. " = DELETE" sets the mode; an empty string only reads it.
    auto journalMode = [&main](const QString& change) {
        QString mode;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("journal"));
            db.setDatabaseName(main);
            db.open();
            mode = Sql::scalar(db, QStringLiteral("PRAGMA journal_mode") + change).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("journal"));
        return mode;
    };
    // A database an administrator keeps in the rollback journal mode.
    QCOMPARE(journalMode(QStringLiteral(" = DELETE")), QStringLiteral("delete"));

    const Run result = run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("contract-total"),
                            QStringLiteral("--contract"), QString::number(ids[1])});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // After a run the mode is still "delete" and no -wal file exists, so the program did not
    // switch the database to WAL.
    QCOMPARE(journalMode(QString()), QStringLiteral("delete"));
    QVERIFY(!QFile::exists(main + QStringLiteral("-wal")));
}

void TestCli::readsADatabaseInAReadOnlyFolder() {
    TestEnvironment env;
    const QList<qint64> ids = makeJuneTenant();
    env.closeDatabases();
    // The superuser may write anywhere: the command then runs as a user who may not.
    QStringList launcher;
    // setpriv runs the program as uid and gid 65534 with no supplementary groups, so the
    // permissions below actually apply.
    if (::geteuid() == 0)
        launcher = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                               QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
    const QFileDevice::Permissions readable =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions enterable =
        readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const QString root = QDir::cleanPath(env.dataRoot());
    // The parent folder stays writable by its owner, so the environment can still remove the data
    // root afterwards.
    QVERIFY(QFile::setPermissions(QFileInfo(root).absolutePath(), enterable | QFileDevice::WriteOwner));
    // Every file becomes read-only and every folder readable and enterable; the root loses its
    // write permission last.
    QDirIterator files(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QVERIFY(QFile::setPermissions(path, QFileInfo(path).isDir() ? enterable : readable));
    }
    QVERIFY(QFile::setPermissions(root, enterable));

    const Run result = run({QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("contract-total"),
                            QStringLiteral("--contract"), QString::number(ids[1])},
                           launcher);
    // Write permission is restored before any check, because a failing QVERIFY returns at once and
    // the environment must still be able to clean up.
    QFile::setPermissions(root, enterable | QFileDevice::WriteOwner);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // 1500 is 5 months at 300 for the first contract; with Round Rent on by default, its 10 June
    // days round to nothing, as rentPrintsTheMonthAsDocumented shows.
    QCOMPARE(json(result).value(QStringLiteral("total")).toString(), QStringLiteral("1500.0000"));
    // No shared-memory file appears beside the database in the read-only folder.
    QVERIFY(!QFile::exists(root + QStringLiteral("/Marvane.sdb-shm")));
}

MARVANE_TEST_MAIN(TestCli)
#include "tst_cli.moc"
