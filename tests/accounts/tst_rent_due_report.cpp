/*
 * Checks the rent due report against tenants, contracts and payments that each test builds in a
 * fresh environment. The first two tests check the monthly list of who owes what. The cache tests
 * fill the cache for current tenants or for contracts that ended lately, then read it back through
 * the cache reader. Both export formats are rendered to lines and compared whole. Each test gets a
 * new environment from init and drops it in cleanup, so no test sees another's rows.
 */
#include "accounts/rent_due_cache_reader.h"
#include "accounts/rent_due_export.h"
#include "accounts/rent_due_report.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "support/tenant_document_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// The rent due report: who owes rent in a month, the cache of every month
// still due for current tenants or for contracts that ended lately, and the
// files for the spreadsheet program. Today is 15 June 2005.
class TestRentDueReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void monthlyListsWhoOwesAndHowMuch();
    void monthlyFollowsTheRentBeginDay();
    void currentTenantsCache();
    void endedContractsCache();
    void endedAfter_data();
    void endedAfter();
    void monthlyFile();
    void advancedFile();

private:
    // Database IDs of a building row and the one unit inserted into it.
    struct Rental {
        qint64 building = 0;
        qint64 unit = 0;
    };
    static Rental addRental(const QString& property, bool active = true);
    static qint64 tenantOwing(const QString& first, const QString& last, const Rental& rental, Money paid,
                              bool partial);
    // Renders each monthly row with the export's own cell formatting, joined by '|', so one string
    // comparison checks every column.
    static QStringList described(const QList<RentDueReport::MonthlyRow>& rows);
    // Created by init and reset by cleanup, so it exists only while a test runs.
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// Shorthand for whole currency amounts, so units(500) is 500.00.
Money units(qint64 amount) {
    return Money::fromUnits(amount);
}

// Bounds of the June contracts most tests use.
const QDate JuneFirst(2005, 6, 1);
const QDate JuneLast(2005, 6, 30);

} // namespace

void TestRentDueReport::init() {
    m_env = std::make_unique<TestEnvironment>();
    // The March proration test compares an unrounded raw amount, 2258065, so RoundRent is off for
    // every test.
    programSettings().RoundRent = false;
}

void TestRentDueReport::cleanup() {
    m_env.reset();
}

TestRentDueReport::Rental TestRentDueReport::addRental(const QString& property, bool active) {
    const QSqlDatabase db = Connections::main();
    Rental rental;
    // The column stores the inverse of active: 0 when active, 1 when not.
    rental.building =
        Sql::insert(db, QStringLiteral("Building"),
                    {{QStringLiteral("Name"), property}, {QStringLiteral("Unactive"), active ? 0 : 1}});
    // Each rental gets one unit, 1A, whose phone number shows up in the report's phone column.
    rental.unit = Sql::insert(db, QStringLiteral("Unit"),
                              {{QStringLiteral("BuildingID"), rental.building},
                               {QStringLiteral("Name"), QStringLiteral("1A")},
                               {QStringLiteral("PhoneNumber"), QStringLiteral("555-0101")}});
    return rental;
}

// A tenant with a June contract of 500.00 and, when paid is above 0, a payment.
qint64 TestRentDueReport::tenantOwing(const QString& first, const QString& last, const Rental& rental,
                                      Money paid, bool partial) {
    // Each call adds a new tenant, even when the name repeats, so same-named tenants get separate
    // IDs.
    const qint64 tenant = TenantDocumentFixture::addTenant(first, last);
    const qint64 contract = TenantDocumentFixture::addContract(tenant, rental.building, rental.unit,
                                                               JuneFirst, JuneLast, units(500), units(500));
    // Money() is zero, so an unpaid tenant gets no payment row at all. The payment is for June
    // 2005, and partial decides whether it settles the month.
    if (paid > Money())
        TenantDocumentFixture::addPayment(tenant, contract, 6, 2005, paid, partial, QStringLiteral("77"),
                                          JuneFirst);
    return tenant;
}

// The output has the same order as rows.
QStringList TestRentDueReport::described(const QList<RentDueReport::MonthlyRow>& rows) {
    QStringList lines;
    for (const RentDueReport::MonthlyRow& row : rows)
        lines << RentDueExport::monthlyCells(row).join(QLatin1Char('|'));
    return lines;
}

void TestRentDueReport::monthlyListsWhoOwesAndHowMuch() {
    const Rental maple = addRental(QStringLiteral("Maple"));
    const Rental closed = addRental(QStringLiteral("Closed Hall"), false);
    // Paid in full, so absent from the expected list.
    tenantOwing(QStringLiteral("Ann"), QStringLiteral("Archer"), maple, units(500), false);
    // Partial payment of 200.00 against 500.00 leaves $300.00.
    tenantOwing(QStringLiteral("Ben"), QStringLiteral("Baker"), maple, units(200), true);
    tenantOwing(QStringLiteral("Cy"), QStringLiteral("Cole"), maple, Money(), false);
    // A full payment settles the month whatever its amount.
    tenantOwing(QStringLiteral("Al"), QStringLiteral("Able"), maple, units(50), false);
    // Two contracts of one tenant in the month: one row with both dues.
    const qint64 dee = tenantOwing(QStringLiteral("Dee"), QStringLiteral("Dunn"), maple, Money(), false);
    // The second contract runs 16 to 30 June, 15 of 30 days of 300.00, which is 150.00. With the
    // first contract's 500.00 unpaid, the row shows $650.00.
    TenantDocumentFixture::addContract(dee, maple.building, maple.unit, QDate(2005, 6, 16), JuneLast,
                                       units(300), units(300));
    // An inactive property counts only through a schedule row due in the month.
    tenantOwing(QStringLiteral("Eve"), QStringLiteral("Egan"), closed, Money(), false);
    const qint64 fay = TenantDocumentFixture::addTenant(QStringLiteral("Fay"), QStringLiteral("Fox"));
    const qint64 scheduled = TenantDocumentFixture::addContract(
        fay, closed.building, closed.unit, QDate(2005, 1, 1), QDate(2005, 5, 31), units(400), units(400));
    // Marking the contract complex makes its rent come from ContractComplexRent rows, although the
    // contract itself ended in May.
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"), scheduled,
                {{QStringLiteral("Complex"), 1}});
    // Only this 120.00 row, due 10 June, puts this tenant in June, while the unscheduled tenant on
    // the same inactive property stays out.
    Sql::insert(Connections::main(), QStringLiteral("ContractComplexRent"),
                {{QStringLiteral("ContractID"), scheduled},
                 {QStringLiteral("DueDate"), SerialDate::toDb(QDate(2005, 6, 10))},
                 {QStringLiteral("RentAmount"), units(120).toDb()}});
    // Two tenants of the same name stay two rows.
    tenantOwing(QStringLiteral("Gus"), QStringLiteral("Gray"), maple, Money(), false);
    // Owes 500.00 - 100.00 = 400.00, listed after the unpaid namesake.
    tenantOwing(QStringLiteral("Gus"), QStringLiteral("Gray"), maple, units(100), true);

    QList<int> progress;
    const QList<RentDueReport::MonthlyRow> rows =
        RentDueReport::monthly(6, 2005, [&progress](int done, int count) { progress << done * 100 / count; });
    // The expected rows are in last-name order, and the fully paid tenants are absent.
    QCOMPARE(described(rows), (QStringList{"Baker, Ben|$300.00|555-0101|(515) 555-0199|Maple|1A|Single",
                                           "Cole, Cy|$500.00|555-0101|(515) 555-0199|Maple|1A|Single",
                                           "Dunn, Dee|$650.00|555-0101|(515) 555-0199|Maple|1A|Single",
                                           "Fox, Fay|$120.00|555-0101|(515) 555-0199|Closed Hall|1A|Single",
                                           "Gray, Gus|$500.00|555-0101|(515) 555-0199|Maple|1A|Single",
                                           "Gray, Gus|$400.00|555-0101|(515) 555-0199|Maple|1A|Single"}));
    // The row of a tenant with two contracts remembers the first one found.
    QCOMPARE(rows.at(2).contractId,
             Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT MIN(ContractID) FROM Contract WHERE TenantID = ?"), {dee})
                 .toLongLong());
    QCOMPARE(rows.at(3).tenantId, fay);
    // Reaching 100 shows the callback was called for the final step.
    QCOMPARE(progress.last(), 100);
    // Every contract ends on 30 June and no schedule row falls in July, so July is empty.
    QVERIFY(RentDueReport::monthly(7, 2005).isEmpty());
}

void TestRentDueReport::monthlyFollowsTheRentBeginDay() {
    // With periods starting on the 15th, a month's rent period reaches into the next month.
    programSettings().RentBeginDay = 15;
    const Rental maple = addRental(QStringLiteral("Maple"));
    // The March period runs from 15 March to 14 April: 14 of its 31 days.
    const qint64 tenant = TenantDocumentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // The contract starts 1 April, so only 1 to 14 April of the March period is covered: 500.00 ×
    // 14 / 31 = 225.806…, held as raw 2258065, or 225.8065.
    TenantDocumentFixture::addContract(tenant, maple.building, maple.unit, QDate(2005, 4, 1),
                                       QDate(2005, 8, 31), units(500), units(500));
    const QList<RentDueReport::MonthlyRow> march = RentDueReport::monthly(3, 2005);
    QCOMPARE(march.size(), 1);
    QCOMPARE(march.first().rentDue, Money::fromRaw(2258065));
    programSettings().RentBeginDay = 1;
    // With periods starting on the 1st, March lies wholly before the April start, so nothing is
    // due.
    QVERIFY(RentDueReport::monthly(3, 2005).isEmpty());
}

void TestRentDueReport::currentTenantsCache() {
    // The fixture's own tenant brings three months due: 150.00 + 450.00 + 500.00 = 1100.00.
    const TenantDocumentFixture books = TenantDocumentFixture::create();
    const Rental maple = addRental(QStringLiteral("Maple"));
    tenantOwing(QStringLiteral("Cy"), QStringLiteral("Cole"), maple, Money(), false);
    // Ended before today: not a current tenant.
    const qint64 gone = TenantDocumentFixture::addTenant(QStringLiteral("Ed"), QStringLiteral("Early"));
    TenantDocumentFixture::addContract(gone, maple.building, maple.unit, QDate(2005, 1, 1),
                                       QDate(2005, 3, 31), units(500), units(500));

    // The returned count is the number of cache rows written: the fixture tenant's three months
    // plus the unpaid June row.
    const int rows = RentDueReport::fillCache(RentDueReport::Scope::CurrentTenants, 6, QDate(2005, 6, 15));
    QCOMPARE(rows, 4);
    QStringList totals;
    for (const RentDueCacheReader::TenantTotal& tenant : RentDueCacheReader::totalsByTenant())
        totals << tenant.lastName + QLatin1Char(' ') + tenant.totalDue.toDecimalString();
    // Totals are one per tenant. The tenant whose contract ended in March is missing.
    QCOMPARE(totals, (QStringList{"Cole 500.0000", "{Jr} 1100.0000"}));
    QStringList months;
    for (const RentDueItem& item : RentDueCacheReader::ofTenant(books.tenantId))
        months << RentDueCacheReader::period(item);
    QCOMPARE(months, (QStringList{"March 2005", "April 2005", "June 2005"}));
}

void TestRentDueReport::endedContractsCache() {
    const Rental maple = addRental(QStringLiteral("Maple"));
    // Ended in March, February and March unpaid: every month still due is listed.
    const qint64 recent = TenantDocumentFixture::addTenant(QStringLiteral("Ed"), QStringLiteral("Early"));
    // The rent amounts differ, 500.00 and 450.00, and the due items below use 450.00.
    const qint64 contract = TenantDocumentFixture::addContract(
        recent, maple.building, maple.unit, QDate(2004, 9, 1), QDate(2005, 3, 31), units(500), units(450));
    // September 2004 to January 2005 are paid in full, leaving February and March.
    for (int month : {9, 10, 11, 12})
        TenantDocumentFixture::addPayment(recent, contract, month, 2004, units(450), false,
                                          QStringLiteral("1"), QDate(2004, month, 1));
    TenantDocumentFixture::addPayment(recent, contract, 1, 2005, units(450), false, QStringLiteral("1"),
                                      QDate(2005, 1, 1));
    // Ended a year ago: beyond the last six months.
    const qint64 old = TenantDocumentFixture::addTenant(QStringLiteral("Olga"), QStringLiteral("Old"));
    // Ended 30 June 2004, before endedAfter(6, 15 June 2005), which is 15 November 2004 by the
    // rule in the endedAfter cases.
    TenantDocumentFixture::addContract(old, maple.building, maple.unit, QDate(2004, 1, 1), QDate(2004, 6, 30),
                                       units(500), units(500));
    // Still running: not an ended contract.
    tenantOwing(QStringLiteral("Cy"), QStringLiteral("Cole"), maple, Money(), false);

    // tenantsOf alone gives which tenants fill the cache: only the contract that ended in March
    // qualifies.
    const QList<RentDueCacheFiller::Tenant> tenants =
        RentDueReport::tenantsOf(RentDueReport::Scope::EndedContracts, 6, QDate(2005, 6, 15));
    QCOMPARE(tenants.size(), 1);
    QCOMPARE(tenants.first().tenantId, recent);
    RentDueReport::fillCache(RentDueReport::Scope::EndedContracts, 6, QDate(2005, 6, 15));
    QStringList months;
    for (const RentDueItem& item : RentDueCacheReader::all())
        months << RentDueCacheReader::period(item) + QLatin1Char(' ') + item.due.toDecimalString();
    // Only the two unpaid months are cached, each at the contract's 450.00.
    QCOMPARE(months, (QStringList{"February 2005 450.0000", "March 2005 450.0000"}));
}

// The cutoff date lies months + 1 months before today, keeping the day of the month.
void TestRentDueReport::endedAfter_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("after");
    // 31 July 2005 minus 7 months is 31 December 2004.
    QTest::newRow("6 months on 31 July") << QDate(2005, 7, 31) << 6 << QDate(2004, 12, 31);
    // With one month, the cutoff goes back two: 31 March gives 31 January.
    QTest::newRow("1 month on 31 March") << QDate(2005, 3, 31) << 1 << QDate(2005, 1, 31);
    QTest::newRow("1 month on 15 March") << QDate(2005, 3, 15) << 1 << QDate(2005, 1, 15);
}

void TestRentDueReport::endedAfter() {
    QFETCH(QDate, today);
    QFETCH(int, months);
    QFETCH(QDate, after);
    QCOMPARE(RentDueReport::endedAfter(months, today), after);
}

void TestRentDueReport::monthlyFile() {
    const Rental maple = addRental(QStringLiteral("Maple"));
    tenantOwing(QStringLiteral("Ben"), QStringLiteral("Baker"), maple, units(200), true);
    const QList<RentDueReport::MonthlyRow> rows = RentDueReport::monthly(6, 2005);
    // The first two lines are the given title and the heading with the month name and an M/D/YYYY
    // date. Then come a blank line, the header and one line per row. Every header and row line
    // ends with the separator.
    QCOMPARE(RentDueExport::monthlyLines(rows, 6, QStringLiteral("Powered by Marvane"), QStringLiteral("\t"),
                                         QDate(2005, 6, 15)),
             (QStringList{"Powered by Marvane", "Rent Due for June (as of 6/15/2005)", "",
                          "Tenant Name\tRent Due\tPhone Number\tCell Phone\tProperty\tUnit\tBedroom\t",
                          "Baker, Ben\t$300.00\t555-0101\t(515) 555-0199\tMaple\t1A\tSingle\t"}));
    // An empty list writes the title lines and the header.
    QCOMPARE(RentDueExport::monthlyLines({}, 7, QStringLiteral("T"), QStringLiteral(";"), QDate(2005, 6, 15)),
             (QStringList{"T", "Rent Due for July (as of 6/15/2005)", "",
                          "Tenant Name;Rent Due;Phone Number;Cell Phone;Property;Unit;Bedroom;"}));
    // The window test uses this name, plus ".txt", as the exported file's name.
    QCOMPARE(RentDueExport::monthlyName(6, 2005), QStringLiteral("Rent Due for June 2005"));
}

void TestRentDueReport::advancedFile() {
    // Only the fixture's tenant data is needed, for the cache filled next.
    const TenantDocumentFixture books = TenantDocumentFixture::create();
    Q_UNUSED(books);
    RentDueReport::fillCache(RentDueReport::Scope::CurrentTenants, 6, QDate(2005, 6, 15));
    const QString name = RentDueExport::advancedName(RentDueReport::Scope::CurrentTenants, 6);
    QCOMPARE(name, QStringLiteral("Rent Due from current tenants"));
    QCOMPARE(RentDueExport::advancedName(RentDueReport::Scope::EndedContracts, 6),
             QStringLiteral("Rent Due from tenants with contracts ending in the last 6 months"));
    // The rule line is 97 dashes, written before the first tenant and after the last total.
    const QString rule = QString(97, QLatin1Char('-'));
    // Each tenant has a "last, first" line, then one tab-led line per period: rent, paid, due. A
    // Total Due line follows, with a thousands separator: 150 + 450 + 500 = $1,100.00.
    QCOMPARE(
        RentDueExport::advancedLines(name, QStringLiteral("Powered by Marvane"), QStringLiteral("\t")),
        (QStringList{"Powered by Marvane", name, "", "Tenant\tPeriod\tRent\tPaid\tDue", rule, "{Jr}, José",
                     "\tMarch 2005\t$450.00\t$300.00\t$150.00", "\tApril 2005\t$450.00\t$0.00\t$450.00",
                     "\tJune 2005\t$500.00\t$0.00\t$500.00", "\tTotal Due\t\t\t$1,100.00", rule}));
}

MARVANE_TEST_MAIN(TestRentDueReport)
#include "tst_rent_due_report.moc"
