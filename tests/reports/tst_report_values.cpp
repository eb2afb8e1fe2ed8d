/*
 * Tests the ReportValues helpers that turn amounts, dates, percents, names and addresses into the
 * strings documents print. It also covers the start-of-program day that documents show as today,
 * and the manager and tenant address blocks read from the database. The block tests pass each
 * block to a TVornReport and run Replace on a template of [$...$] placeholders, so each string is
 * checked both as returned and as it lands in report text. Tests that insert rows build
 * TestEnvironment with its default argument. cleanup clears the start date after every test
 * function, so a date fixed by one test does not carry into the next.
 */
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "reports/report_values.h"
#include "reports/vorn_report.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// The values every document prints the same way.
class TestReportValues : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void formats();
    void personName_data();
    void personName();
    void todaysDateIsTheDayTheProgramStarted();
    void managerBlockComesFromTheManagerRow();
    void tenantAddressBlock_data();
    void tenantAddressBlock();
};

// Runs after each test function; the invalid QDate lets todaysDate take the day from the platform
// again, which the first check of todaysDateIsTheDayTheProgramStarted relies on.
void TestReportValues::cleanup() {
    ReportValues::setProgramStartDate(QDate());
}

void TestReportValues::formats() {
    TestEnvironment env(false);
    QCOMPARE(ReportValues::money(Money::fromCents(123450)), QStringLiteral("$1,234.50"));
    // Negative amounts print in parentheses instead of with a minus sign: -500 cents gives
    // "($5.00)".
    QCOMPARE(ReportValues::money(Money::fromCents(-500)), QStringLiteral("($5.00)"));
    QCOMPARE(ReportValues::shortDate(QDate(2004, 3, 5)), QStringLiteral("3/5/2004"));
    // An invalid date prints as an empty string rather than as some placeholder date.
    QCOMPARE(ReportValues::shortDate(QDate()), QString());
    QCOMPARE(ReportValues::longDate(QDate(2004, 3, 5)), QStringLiteral("March 5, 2004"));
    QCOMPARE(ReportValues::longDate(QDate(2005, 12, 25)), QStringLiteral("December 25, 2005"));
    QCOMPARE(ReportValues::percent(8), QStringLiteral("8.00%"));
    QCOMPARE(ReportValues::percent(8.5), QStringLiteral("8.50%"));
    // Two decimals with rounding and no thousands separator: 1234.567 becomes "1234.57%", unlike
    // money's "$1,234.50".
    QCOMPARE(ReportValues::percent(1234.567), QStringLiteral("1234.57%"));
    // An empty second line is dropped together with its separating blank; a non-empty one follows
    // after a single blank.
    QCOMPARE(ReportValues::addressLine(QStringLiteral("12 Elm St"), QString()), QStringLiteral("12 Elm St"));
    QCOMPARE(ReportValues::addressLine(QStringLiteral("12 Elm St"), QStringLiteral("Apt 3")),
             QStringLiteral("12 Elm St Apt 3"));
    QCOMPARE(
        ReportValues::cityStateZip(QStringLiteral("Ames"), QStringLiteral("IA"), QStringLiteral("50010")),
        QStringLiteral("Ames, IA 50010"));
}

void TestReportValues::personName_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("name");
    QTest::newRow("with middle name") << "Ann"
                                      << "Marie"
                                      << "Lee"
                                      << "Ann Marie Lee";
    QTest::newRow("without middle name") << "Ann"
                                         << ""
                                         << "Lee"
                                         << "Ann Lee";
    // Only an empty middle name is dropped: a middle name of one blank is kept, so three blanks
    // stand between first and last name.
    QTest::newRow("blank middle name is kept") << "Ann"
                                               << " "
                                               << "Lee"
                                               << "Ann   Lee";
    // The empty first name still leaves its separating blank, so the result starts with a space.
    QTest::newRow("last name only") << ""
                                    << ""
                                    << "Lee"
                                    << " Lee";
}

void TestReportValues::personName() {
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, name);
    QCOMPARE(ReportValues::personName(first, middle, last), name);
}

void TestReportValues::todaysDateIsTheDayTheProgramStarted() {
    TestEnvironment env(false);
    env.platform.fixedToday = QDate(2004, 3, 5);
    // The first call fixes the start day from the platform's fixed today; the later change of
    // fixedToday stands for running past midnight and must not move it.
    QCOMPARE(ReportValues::todaysDate(), QStringLiteral("March 5, 2004"));
    // The program runs past midnight: documents keep the starting day.
    env.platform.fixedToday = QDate(2004, 3, 6);
    QCOMPARE(ReportValues::todaysDate(), QStringLiteral("March 5, 2004"));
    // An explicit start date replaces the one already taken, even after todaysDate has been
    // called.
    ReportValues::setProgramStartDate(QDate(2006, 1, 2));
    QCOMPARE(ReportValues::todaysDate(), QStringLiteral("January 2, 2006"));
}

void TestReportValues::managerBlockComesFromTheManagerRow() {
    TestEnvironment env;
    // With no landlord rows the block comes back with an empty name rather than failing.
    QCOMPARE(ReportValues::managerBlock(*env.data()->sqlManager).name, QString());
    // The TypeCode 2 row is inserted first, so the checks below show the block is taken from the
    // TypeCode 3 row, not simply from the first row.
    Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                {{QStringLiteral("TypeCode"), 2},
                 {QStringLiteral("FirstName"), QStringLiteral("Otto")},
                 {QStringLiteral("LastName"), QStringLiteral("Owner")}});
    Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                {{QStringLiteral("TypeCode"), 3},
                 {QStringLiteral("FirstName"), QStringLiteral("María")},
                 {QStringLiteral("MiddleName"), QStringLiteral("J")},
                 {QStringLiteral("LastName"), QStringLiteral("Ortiz")},
                 {QStringLiteral("PhoneNumber"), QStringLiteral("515-555-0100")},
                 {QStringLiteral("Address1"), QStringLiteral("200 Main St")},
                 {QStringLiteral("Address2"), QStringLiteral("Suite 4")},
                 {QStringLiteral("City"), QStringLiteral("Ames")},
                 {QStringLiteral("State"), QStringLiteral("IA")},
                 {QStringLiteral("Zip"), QStringLiteral("50010")}});
    // The manager dataset was read before the inserts; without refresh the block would stay empty
    // as at the first check.
    env.data()->sqlManager->refresh();
    const ReportValues::ManagerBlock manager = ReportValues::managerBlock(*env.data()->sqlManager);
    // The name is joined as personName joins it, the two address lines as addressLine and the
    // place as cityStateZip.
    QCOMPARE(manager.name, QStringLiteral("María J Ortiz"));
    QCOMPARE(manager.phoneNumber, QStringLiteral("515-555-0100"));
    QCOMPARE(manager.address, QStringLiteral("200 Main St Suite 4"));
    QCOMPARE(manager.cityStateZip, QStringLiteral("Ames, IA 50010"));

    TVornReport report;
    ReportValues::addManagerBlock(report, manager);
    report.setTemplate(
        QStringLiteral("[$ManagerName$]|[$ManagerPhoneNumber$]|[$ManagerAddress$]|[$ManagerCityStateZip$]"));
    report.Replace();
    // The report text is RTF, so the accented letter of the name appears as an RTF Unicode escape
    // with "?" as its fallback character, while the ASCII values pass through unchanged.
    QCOMPARE(report.Text(),
             QStringLiteral("Mar\\u237?a J Ortiz|515-555-0100|200 Main St Suite 4|Ames, IA 50010"));
}

void TestReportValues::tenantAddressBlock_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("cityStateZip");
    const QString rental = QStringLiteral("5 Birch Ln Unit 2");
    const QString rentalCity = QStringLiteral("Ames, IA 50014");
    const QString home = QStringLiteral("9 Home Rd");
    const QString homeCity = QStringLiteral("Boone, IA 50036");
    // Rows are dated around the environment's fixed today, asserted in tenantAddressBlock: a
    // contract counts when it began on or before today and ends on or after it, both ends
    // inclusive; one day outside either end falls back to the tenant's own address.
    QTest::newRow("contract covers today")
        << QDate(2005, 1, 1) << QDate(2005, 12, 31) << rental << rentalCity;
    QTest::newRow("contract begins today")
        << QDate(2005, 6, 15) << QDate(2005, 12, 31) << rental << rentalCity;
    QTest::newRow("contract ends today") << QDate(2005, 1, 1) << QDate(2005, 6, 15) << rental << rentalCity;
    QTest::newRow("contract ended yesterday") << QDate(2005, 1, 1) << QDate(2005, 6, 14) << home << homeCity;
    QTest::newRow("contract begins tomorrow")
        << QDate(2005, 6, 16) << QDate(2005, 12, 31) << home << homeCity;
}

void TestReportValues::tenantAddressBlock() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QString, address);
    QFETCH(QString, cityStateZip);
    TestEnvironment env;
    // Guards the data rows, whose begin and end dates are chosen relative to this day.
    QCOMPARE(env.platform.fixedToday, QDate(2005, 6, 15));
    const QSqlDatabase db = Connections::main();
    const qint64 tenant = Sql::insert(db, QStringLiteral("Tenant"),
                                      {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                       {QStringLiteral("LastName"), QStringLiteral("Lee")},
                                       {QStringLiteral("AddressLine1"), QStringLiteral("9 Home Rd")},
                                       {QStringLiteral("City"), QStringLiteral("Boone")},
                                       {QStringLiteral("State"), QStringLiteral("IA")},
                                       {QStringLiteral("Zip"), QStringLiteral("50036")}});
    // The unit's two address lines are joined into the rental address, while the tenant's own row
    // has only one line.
    const qint64 unit = Sql::insert(db, QStringLiteral("Unit"),
                                    {{QStringLiteral("Name"), QStringLiteral("2")},
                                     {QStringLiteral("AddressLine1"), QStringLiteral("5 Birch Ln")},
                                     {QStringLiteral("AddressLine2"), QStringLiteral("Unit 2")},
                                     {QStringLiteral("City"), QStringLiteral("Ames")},
                                     {QStringLiteral("State"), QStringLiteral("IA")},
                                     {QStringLiteral("Zip"), QStringLiteral("50014")}});
    Sql::insert(db, QStringLiteral("Contract"),
                {{QStringLiteral("TenantID"), tenant},
                 {QStringLiteral("UnitID"), unit},
                 {QStringLiteral("BeginDate"), SerialDate::toDb(begin)},
                 {QStringLiteral("EndDate"), SerialDate::toDb(end)}});
    // Only the tenant id is passed; the unit address must be found through the Contract row
    // inserted above.
    const ReportValues::AddressBlock block = ReportValues::tenantAddressBlock(tenant);
    QCOMPARE(block.address, address);
    QCOMPARE(block.cityStateZip, cityStateZip);

    TVornReport report;
    // The placeholders [$TenantAddress$] and [$TenantCityStateZip$] are filled from the block, so
    // the output is the two strings around the literal separator.
    ReportValues::addTenantAddressBlock(report, block);
    report.setTemplate(QStringLiteral("[$TenantAddress$] / [$TenantCityStateZip$]"));
    report.Replace();
    QCOMPARE(report.Text(), address + QStringLiteral(" / ") + cityStateZip);
}

MARVANE_TEST_MAIN(TestReportValues)
#include "tst_report_values.moc"
