/*
 * Checks the databases the schema code creates and upgrades. Most tests take a TestEnvironment
 * that opens the main, info and cache databases at once. Tests that pass false prepare a file
 * first, open it themselves through Connections::openDatabase and close that connection at the
 * end. fileHash, a SHA-256 of a file's whole content, is how a test shows that opening or refusing
 * a file left it unchanged. The remaining tests check declared tables and fields, lookup seeds,
 * and column rules such as serial dates, case-insensitive names, zero money amounts and cascade
 * deletes.
 */
#include "common/money.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/schema.h"
#include "data/sql.h"
#include "support/old_database.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void newDatabasesHoldEveryTableAndField();
    void lookupRowsAreSeeded();
    void secondOpenChangesNothing();
    void firstVersionGetsTheMonthAndDateIndexes();
    void refusesFilesThatAreNotMarvaneDatabases_data();
    void refusesFilesThatAreNotMarvaneDatabases();
    void readOnlyDatabaseIsRefused();
    void datesCompareWithSerialNumbers();
    void fieldNamesIgnoreCase();
    void zeroFeeContributesNothing();
    void cascadesKeepFinancialHistory();

private:
    static QByteArray fileHash(const QString& path);
};

// Hashes the whole file, so any byte an open writes shows up as a different hash.
QByteArray TestSchema::fileHash(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void TestSchema::newDatabasesHoldEveryTableAndField() {
    TestEnvironment env;
    const QList<QPair<Schema::DatabaseKind, QSqlDatabase>> databases = {
        {Schema::DatabaseKind::Main, Connections::main()},
        {Schema::DatabaseKind::Info, Connections::info()},
        {Schema::DatabaseKind::Cache, Connections::cache()}};
    for (const auto& [kind, db] : databases) {
        for (const Schema::Table& table : Schema::tables(kind)) {
            const QSqlRecord record = db.record(QLatin1String(table.name));
            QVERIFY2(!record.isEmpty(), table.name);
            // Equal counts mean the table has no columns beyond the declared ones, not just that
            // each declared one exists.
            QCOMPARE(record.count(), int(table.fields.size()));
            for (const Schema::Field& field : table.fields)
                QVERIFY2(record.contains(QLatin1String(field.name)), field.name);
        }
    }
    // The cache file sits in the environment's data subfolder, the other two at its root.
    QVERIFY(QFile::exists(env.path(QStringLiteral("Marvane.sdb"))));
    QVERIFY(QFile::exists(env.path(QStringLiteral("MarvaneInfo.sdb"))));
    QVERIFY(QFile::exists(env.path(QStringLiteral("data/MarvaneCache.sdb"))));
}

void TestSchema::lookupRowsAreSeeded() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // All twelve months are present with IDs 1 to 12, and ID 9 is September.
    QCOMPARE(
        Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Month WHERE MonthID BETWEEN 1 AND 12")).toInt(),
        12);
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT Name FROM Month WHERE MonthID = 9")).toString(),
             QStringLiteral("September"));
    QCOMPARE(
        Sql::scalar(db, QStringLiteral("SELECT group_concat(BedroomTypeID) FROM BedroomType")).toString(),
        QStringLiteral("0,1,2,3"));
    // MIN and MAX joined with a dash give the range of expense category IDs, here 5 through 18.
    QCOMPARE(
        Sql::scalar(
            db, QStringLiteral(
                    "SELECT MIN(ExpenseCategoryID) || '-' || MAX(ExpenseCategoryID) FROM ExpenseCategory"))
            .toString(),
        QStringLiteral("5-18"));
    QCOMPARE(Sql::scalar(
                 db, QStringLiteral("SELECT Description FROM ExpenseCategory WHERE ExpenseCategoryID = 11"))
                 .toString(),
             QStringLiteral("Management Fees"));
    QCOMPARE(Sql::scalar(
                 db, QStringLiteral("SELECT Description FROM ExpenseCategory WHERE ExpenseCategoryID = 12"))
                 .toString(),
             QStringLiteral("Mortgage Interest"));
    QCOMPARE(Sql::scalar(
                 db, QStringLiteral("SELECT Description FROM ExpenseCategory WHERE ExpenseCategoryID = 17"))
                 .toString(),
             QStringLiteral("Utilities"));
    QVERIFY(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM IncomeCategory")).toInt() > 0);
    // Association categories are keyed in the alphabetical order of their names.
    QSqlQuery categories =
        Sql::exec(db, QStringLiteral("SELECT HOACategoryID FROM HOACategory ORDER BY Name"));
    // Each ID, taken in name order, is compared with a counter starting at 1, so the IDs must run
    // 1, 2, 3 and onward in alphabetical order of name, with no gaps.
    int expected = 1;
    while (categories.next())
        QCOMPARE(categories.value(0).toInt(), expected++);
    QCOMPARE(
        Sql::scalar(db, QStringLiteral("SELECT Name FROM HOACategory WHERE HOACategoryID = 1")).toString(),
        QStringLiteral("Dues"));
    // A new main database holds exactly one Vacancy row, and a new info database exactly one
    // SystemInfo row.
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Vacancy")).toInt(), 1);
    QCOMPARE(Sql::scalar(Connections::info(), QStringLiteral("SELECT COUNT(*) FROM SystemInfo")).toInt(), 1);
}

void TestSchema::secondOpenChangesNothing() {
    TestEnvironment env;
    // The files are closed first so the hashes are taken of files no connection holds. The open
    // and close that follow must then leave every byte the same.
    env.closeDatabases();
    const QStringList files = {env.path(QStringLiteral("Marvane.sdb")),
                               env.path(QStringLiteral("MarvaneInfo.sdb")),
                               env.path(QStringLiteral("data/MarvaneCache.sdb"))};
    QList<QByteArray> before;
    for (const QString& file : files)
        before << fileHash(file);
    env.openDatabases();
    env.closeDatabases();
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(fileHash(files[i]), before[i]);
}

// A main database of the first version keeps its rows and gains the indexes
// of the month and date windows; the statements that pick by month use them.
void TestSchema::firstVersionGetsTheMonthAndDateIndexes() {
    TestEnvironment env(false);
    const QString path = env.path(QStringLiteral("Marvane.sdb"));
    // Writes a version-1 file holding one payment for June 2005 before anything opens it.
    QVERIFY(writeMainDatabaseOfVersion(path, 1, [](QSqlDatabase& first) {
        Sql::insert(first, QStringLiteral("Payment"),
                    {{QStringLiteral("Year"), 2005}, {QStringLiteral("MonthID"), 6}});
    }));

    {
        const QSqlDatabase db =
            Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, path);
        // Opening the version-1 file upgrades it to the latest version without losing the payment.
        QCOMPARE(Sql::scalar(db, QStringLiteral("PRAGMA user_version")).toInt(),
                 Schema::latestVersion(Schema::DatabaseKind::Main));
        QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt(), 1);
        for (const char* index : {"PaymentMonth", "ContractComplexRentDue"})
            QCOMPARE(Sql::scalar(db,
                                 QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                                                "name = ?"),
                                 {QLatin1String(index)})
                         .toInt(),
                     1);
        // The range from (2005, 5) to (2005, 7) compares Year and MonthID as row values. Column 3
        // of EXPLAIN QUERY PLAN is each step's detail text, and either accepted wording shows the
        // planner reading PaymentMonth.
        QSqlQuery plan =
            Sql::exec(db, QStringLiteral("EXPLAIN QUERY PLAN SELECT PaymentID FROM Payment WHERE "
                                         "(Payment.Year, Payment.MonthID) >= (2005, 5) AND "
                                         "(Payment.Year, Payment.MonthID) <= (2005, 7)"));
        QStringList steps;
        while (plan.next())
            steps << plan.value(3).toString();
        QVERIFY2(steps.join(' ').contains(QLatin1String("USING COVERING INDEX PaymentMonth")) ||
                     steps.join(' ').contains(QLatin1String("USING INDEX PaymentMonth")),
                 qPrintable(steps.join(' ')));
    }
    Connections::closeDatabase(Connections::MainConnection);
}

void TestSchema::refusesFilesThatAreNotMarvaneDatabases_data() {
    QTest::addColumn<QByteArray>("content");
    // Two rows are written to the file as raw bytes. The value sqlite only marks the case that
    // instead builds a real SQLite database holding an unrelated table.
    QTest::newRow("text file") << QByteArray("these are my notes, not a database\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("other sqlite database") << QByteArray("sqlite");
}

void TestSchema::refusesFilesThatAreNotMarvaneDatabases() {
    QFETCH(QByteArray, content);
    TestEnvironment env(false);
    const QString path = env.path(QStringLiteral("Marvane.sdb"));
    // The connection handle lives in its own scope so it is gone before removeDatabase drops the
    // connection name.
    if (content == "sqlite") {
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            Sql::exec(other, QStringLiteral("CREATE TABLE Recipes (Name TEXT)"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Size and hash taken before the open let the test show that the refused open neither wrote to
    // nor truncated the file.
    const QByteArray before = fileHash(path);
    const qint64 sizeBefore = QFileInfo(path).size();
    bool refused = false;
    try {
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, path);
    } catch (const DbError& error) {
        refused = true;
        // The error must name the file it refused.
        QVERIFY(error.message().contains(path));
    }
    QVERIFY(refused);
    QCOMPARE(QFileInfo(path).size(), sizeBefore);
    QCOMPARE(fileHash(path), before);
    // A refused open leaves no connection registered under the main connection name.
    QVERIFY(!QSqlDatabase::contains(Connections::MainConnection));
}

void TestSchema::readOnlyDatabaseIsRefused() {
    TestEnvironment env;
    env.closeDatabases();
    const QString path = env.path(QStringLiteral("Marvane.sdb"));
    // Only the owner may read the file now. If the file still reports writable, the test cannot
    // show a refusal and is skipped.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (QFileInfo(path).isWritable())
        QSKIP("running as a user who may write any file");
    const QByteArray before = fileHash(path);
    QVERIFY_THROWS_EXCEPTION(
        DbError, Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, path));
    QCOMPARE(fileHash(path), before);
    // Gives the owner write permission back once the check is done.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestSchema::datesCompareWithSerialNumbers() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // Three begin dates around the start of 2001 are stored as serial numbers. The query compares
    // BeginDate directly with SerialDate::FirstOf2001, so the numeric comparison must keep
    // calendar order and include the boundary: 31 December and 1 January pass, 2 January does not.
    for (const QDate& begin : {QDate(2000, 12, 31), QDate(2001, 1, 1), QDate(2001, 1, 2)})
        Sql::insert(
            db, QStringLiteral("Contract"),
            {{QStringLiteral("TenantID"), 1}, {QStringLiteral("BeginDate"), SerialDate::toDb(begin)}});
    QSqlQuery query = Sql::exec(
        db, QStringLiteral("SELECT BeginDate FROM Contract WHERE Contract.BeginDate <= %1 ORDER BY BeginDate")
                .arg(SerialDate::FirstOf2001));
    QList<QDate> selected;
    while (query.next())
        selected << SerialDate::fromDb(query.value(0));
    QCOMPARE(selected, (QList<QDate>{QDate(2000, 12, 31), QDate(2001, 1, 1)}));
}

void TestSchema::fieldNamesIgnoreCase() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // Inserted as CheckOutDate, then read back as CheckoutDate and through lowercase table and key
    // names. DepositCarryOver, never set, reads as 0.
    const qint64 id =
        Sql::insert(db, QStringLiteral("Contract"), {{QStringLiteral("CheckOutDate"), 38000.0}});
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT CheckoutDate FROM Contract WHERE ContractID = ?"), {id})
                 .toDouble(),
             38000.0);
    QCOMPARE(
        Sql::scalar(db, QStringLiteral("SELECT DepositCarryOver FROM contract WHERE contractid = ?"), {id})
            .toInt(),
        0);
}

void TestSchema::zeroFeeContributesNothing() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // Three fees for tenant 7: one with no amounts, one with all three amounts at zero, and one
    // deferring 2550 cents. The first two add nothing, so the sum is 0 + 0 − 25.50 = −25.50, which
    // the decimal string shows with four places.
    Sql::insert(db, QStringLiteral("Fee"), {{QStringLiteral("TenantID"), 7}});
    Sql::insert(db, QStringLiteral("Fee"),
                {{QStringLiteral("TenantID"), 7},
                 {QStringLiteral("DeferredAmount"), Money::fromUnits(0).toDb()},
                 {QStringLiteral("CreditAmount"), Money::fromUnits(0).toDb()},
                 {QStringLiteral("PaidAmount"), Money::fromUnits(0).toDb()}});
    Sql::insert(
        db, QStringLiteral("Fee"),
        {{QStringLiteral("TenantID"), 7}, {QStringLiteral("DeferredAmount"), Money::fromCents(2550).toDb()}});
    const Money balance = Money::fromDb(Sql::scalar(
        db, QStringLiteral(
                "SELECT SUM(CreditAmount + PaidAmount - DeferredAmount) FROM Fee WHERE TenantID = 7")));
    QCOMPARE(balance.toDecimalString(), QStringLiteral("-25.5000"));
}

void TestSchema::cascadesKeepFinancialHistory() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // Builds a chain from Building to Unit to Contract to ContractComplexRent, with a Payment and
    // a Fee on the contract, and a VacantUnit with a VacantSpace.
    const qint64 building =
        Sql::insert(db, QStringLiteral("Building"), {{QStringLiteral("Name"), QStringLiteral("Elm")}});
    const qint64 unit = Sql::insert(db, QStringLiteral("Unit"), {{QStringLiteral("BuildingID"), building}});
    const qint64 contract =
        Sql::insert(db, QStringLiteral("Contract"),
                    {{QStringLiteral("BuildingID"), building}, {QStringLiteral("UnitID"), unit}});
    Sql::insert(db, QStringLiteral("ContractComplexRent"), {{QStringLiteral("ContractID"), contract}});
    Sql::insert(db, QStringLiteral("Payment"), {{QStringLiteral("ContractID"), contract}});
    Sql::insert(db, QStringLiteral("Fee"), {{QStringLiteral("ContractID"), contract}});
    const qint64 vacant = Sql::insert(db, QStringLiteral("VacantUnit"), {{QStringLiteral("UnitID"), unit}});
    Sql::insert(db, QStringLiteral("VacantSpace"), {{QStringLiteral("VacantUnitID"), vacant}});

    // Deleting the building empties Unit, Contract and ContractComplexRent, and deleting the
    // vacant unit empties VacantSpace. The Payment and Fee rows survive although their contract is
    // gone.
    Sql::remove(db, QStringLiteral("Building"), QStringLiteral("BuildingID"), building);
    Sql::remove(db, QStringLiteral("VacantUnit"), QStringLiteral("VacantUnitID"), vacant);
    for (const char* table : {"Unit", "Contract", "ContractComplexRent", "VacantSpace"})
        QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(),
                 0);
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt(), 1);
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Fee")).toInt(), 1);
}

MARVANE_TEST_MAIN(TestSchema)
#include "tst_schema.moc"
