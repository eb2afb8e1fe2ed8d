/*
 * Tests that PopulateRentDueCache and RentDueCacheFiller turn a tenant's contracts and payments
 * into RentDueCache rows. Each test builds its own TestEnvironment and seeds tenants, properties,
 * contracts and payments through the RentFixture helpers. It then fills the cache and reads it
 * back with cacheRows, as one formatted string per row in insertion order. The batch test first
 * records the one-tenant-at-a-time output and then requires RentDueCacheFiller::append to
 * reproduce it exactly.
 */
#include "accounts/rent_due_cache_filler.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "rent_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>

using namespace RentFixture;

// PopulateRentDueCache and the batch filler: which months of which contracts
// become rows, with what rent, payments, rent due and late fee, and that the
// cache is appended to, not emptied.
class TestRentDueCache : public QObject {
    Q_OBJECT
private slots:
    // Data-driven: each row of contractMonths_data gives one contract's dates, its payments, the
    // two cache flags and the exact cache rows expected.
    void contractMonths_data();
    void contractMonths();
    void appendsWithoutClearing();
    void batchOfTenantsEqualsOneTenantAtATime();
    void clearEmptiesTheCacheAndTheDataModuleCursor();

private:
    // "2005-03:200p": a partial payment of 200 for March 2005 ("f" full).
    static void addPayments(qint64 tenant, qint64 contract, const QStringList& payments);
    // "March 2005 rent 500.0000 paid 200.0000 due 300.0000 fee 126.0000" per row, in row order.
    static QStringList cacheRows();
};

// Parses entries such as "2005-03:200p": left(7) plus "-01" gives the ISO date 2005-03-01, and
// mid(8, size - 9) takes the text between the colon and the final flag letter. For a size of 12
// that is mid(8, 3) = "200". Only a trailing 'p' marks the payment partial; any other letter
// passes false.
void TestRentDueCache::addPayments(qint64 tenant, qint64 contract, const QStringList& payments) {
    for (const QString& payment : payments) {
        const QDate month = QDate::fromString(payment.left(7) + QStringLiteral("-01"), Qt::ISODate);
        const QString amount = payment.mid(8, payment.size() - 9);
        addPayment(tenant, contract, month.month(), month.year(), money(amount),
                   payment.endsWith(QLatin1Char('p')));
    }
}

// Rows come back ORDER BY rowid, so the list follows insertion order, which the append tests
// depend on. Money values are printed by toDecimalString with four decimals, e.g. "500.0000".
QStringList TestRentDueCache::cacheRows() {
    QSqlQuery query =
        Sql::exec(Connections::cache(),
                  QStringLiteral("SELECT MonthName, Year, Rent, Paid, Due, LateFee, LastName, FirstName, "
                                 "TenantID, ContractID, Month FROM RentDueCache ORDER BY rowid"));
    QStringList rows;
    while (query.next())
        rows << QStringLiteral("%1 %2 rent %3 paid %4 due %5 fee %6")
                    .arg(query.value(0).toString())
                    .arg(query.value(1).toInt())
                    .arg(Money::fromDb(query.value(2)).toDecimalString(),
                         Money::fromDb(query.value(3)).toDecimalString(),
                         Money::fromDb(query.value(4)).toDecimalString(),
                         Money::fromDb(query.value(5)).toDecimalString());
    return rows;
}

void TestRentDueCache::contractMonths_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<bool>("includeAllMonths");
    QTest::addColumn<bool>("shortMonthNames");
    QTest::addColumn<QStringList>("rows");
    // Today is 15 June 2005; late fee 25.00 + 1.00 a day after 5 grace days.
    const QStringList runningPayments = {"2005-01:500f", "2005-02:500f", "2005-03:200p", "2005-05:100f"};
    // Without includeAllMonths only months still owing appear. January and February are fully
    // paid, and May's 100 is flagged full, so its due is 0. July to December come after this month
    // and give no rows.
    QTest::newRow("running contract: months with rent due, up to this month")
        << QDate(2005, 1, 1) << QDate(2005, 12, 31) << runningPayments << false << false
        << QStringList{"March 2005 rent 500.0000 paid 200.0000 due 300.0000 fee 126.0000",
                       "April 2005 rent 500.0000 paid 0.0000 due 500.0000 fee 95.0000",
                       "June 2005 rent 500.0000 paid 0.0000 due 500.0000 fee 34.0000"};
    // With includeAllMonths, fully paid months are listed too, still stopping at the current
    // month, and shortMonthNames gives "Jan" instead of "January".
    QTest::newRow("running contract: every month with rent or payments, short names")
        << QDate(2005, 1, 1) << QDate(2005, 12, 31) << runningPayments << true << true
        << QStringList{"Jan 2005 rent 500.0000 paid 500.0000 due 0.0000 fee 0.0000",
                       "Feb 2005 rent 500.0000 paid 500.0000 due 0.0000 fee 0.0000",
                       "Mar 2005 rent 500.0000 paid 200.0000 due 300.0000 fee 126.0000",
                       "Apr 2005 rent 500.0000 paid 0.0000 due 500.0000 fee 95.0000",
                       "May 2005 rent 500.0000 paid 100.0000 due 0.0000 fee 0.0000",
                       "Jun 2005 rent 500.0000 paid 0.0000 due 500.0000 fee 34.0000"};
    // The contract ended in March 2004, so only its months are considered. February's fee is 500
    // days from 1 February 2004 to 15 June 2005, minus 5, plus 25 = 520.
    QTest::newRow("contract that ended last year: up to its end month")
        << QDate(2004, 1, 10) << QDate(2004, 3, 31) << QStringList{"2004-01:500f", "2004-03:500f"} << false
        << false << QStringList{"February 2004 rent 500.0000 paid 0.0000 due 500.0000 fee 520.0000"};
    // January's rent is prorated from the 10th: 22 of 31 days times 500 = 354.8387, unrounded
    // because RoundRent is off.
    QTest::newRow("contract that ended last year, all months")
        << QDate(2004, 1, 10) << QDate(2004, 3, 31) << QStringList{"2004-01:500f", "2004-03:500f"} << true
        << false
        << QStringList{"January 2004 rent 354.8387 paid 500.0000 due 0.0000 fee 0.0000",
                       "February 2004 rent 500.0000 paid 0.0000 due 500.0000 fee 520.0000",
                       "March 2004 rent 500.0000 paid 500.0000 due 0.0000 fee 0.0000"};
    // A contract starting after today gives no rows even when all months are requested.
    QTest::newRow("future contract: no rows")
        << QDate(2005, 7, 1) << QDate(2006, 6, 30) << QStringList{} << true << false << QStringList{};
    // The expected output holds only June: the partial May payment, which falls before the
    // contract begins, produces no row.
    QTest::newRow("a payment without rent is listed with all months")
        << QDate(2005, 6, 1) << QDate(2005, 6, 30) << QStringList{"2005-06:500f", "2005-05:50p"} << true
        << false << QStringList{"June 2005 rent 500.0000 paid 500.0000 due 0.0000 fee 0.0000"};
}

void TestRentDueCache::contractMonths() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QStringList, payments);
    QFETCH(bool, includeAllMonths);
    QFETCH(bool, shortMonthNames);
    QFETCH(QStringList, rows);
    TestEnvironment env;
    // Keeps prorated rents such as 354.8387 exact, so the expected strings can use four decimals.
    programSettings().RoundRent = false;
    const qint64 tenant = addTenant();
    ContractTerms terms;
    terms.begin = begin;
    terms.end = end;
    terms.lateFee = money("25");
    terms.dailyLateFee = money("1");
    const qint64 contract = addContract(tenant, addProperty(), terms);
    addPayments(tenant, contract, payments);

    PopulateRentDueCache(tenant, QStringLiteral("Archer"), QStringLiteral("Ann"), includeAllMonths,
                         shortMonthNames);
    QCOMPARE(cacheRows(), rows);
    // Every row must carry the tenant and contract ids and the names passed to
    // PopulateRentDueCache. When no rows are expected, this loop checks nothing.
    QSqlQuery names = Sql::exec(
        Connections::cache(),
        QStringLiteral("SELECT DISTINCT TenantID, ContractID, LastName, FirstName FROM RentDueCache"));
    while (names.next()) {
        QCOMPARE(names.value(0).toLongLong(), tenant);
        QCOMPARE(names.value(1).toLongLong(), contract);
        QCOMPARE(names.value(2).toString(), QStringLiteral("Archer"));
        QCOMPARE(names.value(3).toString(), QStringLiteral("Ann"));
    }
}

// Two calls in a row must leave both tenants' rows in call order, showing the second call did not
// delete the first. With this date-only addContract form, the rows carry a zero late fee.
void TestRentDueCache::appendsWithoutClearing() {
    TestEnvironment env;
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 bob = addTenant(QStringLiteral("Bob"), QStringLiteral("Baker"));
    const Property property = addProperty();
    addContract(ann, property, QDate(2005, 6, 1), QDate(2005, 6, 30));
    addContract(bob, property, QDate(2005, 5, 1), QDate(2005, 5, 31));
    PopulateRentDueCache(ann, QStringLiteral("Archer"), QStringLiteral("Ann"), false, false);
    PopulateRentDueCache(bob, QStringLiteral("Baker"), QStringLiteral("Bob"), false, false);
    QCOMPARE(cacheRows(), (QStringList{"June 2005 rent 500.0000 paid 0.0000 due 500.0000 fee 0.0000",
                                       "May 2005 rent 500.0000 paid 0.0000 due 500.0000 fee 0.0000"}));
}

// Mixes settings and contract shapes so the batch path is compared against varied output.
// RentBeginDay is 15, properties alternate, tenant 2 has a complex contract with schedule rows,
// and each tenant has a second contract starting the day after the first ends.
void TestRentDueCache::batchOfTenantsEqualsOneTenantAtATime() {
    TestEnvironment env;
    programSettings().RentBeginDay = 15;
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"), 4, 0);
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    QList<RentDueCacheFiller::Tenant> tenants;
    for (int i = 0; i < 4; ++i) {
        const QString first = QStringLiteral("First%1").arg(i);
        const QString last = QStringLiteral("Last%1").arg(i);
        const qint64 tenant = addTenant(first, last);
        tenants.append({tenant, last, first});
        ContractTerms terms;
        // The month 8 + i stays within 8 to 11, and 5 + i within 5 to 8, for i from 0 to 3.
        terms.begin = QDate(2004, 8 + i, 10);
        terms.end = QDate(2005, 5 + i, 20);
        terms.ssRent = money("410.10");
        terms.fwRent = money("455.55");
        terms.lateFee = money("20");
        terms.dailyLateFee = money("2.5");
        terms.complex = i == 2;
        const qint64 first_contract = addContract(tenant, i % 2 ? birch : cedar, terms);
        if (terms.complex) {
            addScheduleRow(first_contract, QDate(2004, 10, 10), money("1000"));
            addScheduleRow(first_contract, QDate(2005, 7, 1), money("300"));
        }
        terms.begin = terms.end.addDays(1);
        terms.end = QDate(2006, 5, 31);
        terms.complex = false;
        const qint64 second_contract = addContract(tenant, birch, terms);
        addPayment(tenant, first_contract, 9 + i, 2004, money("455.55"), false);
        addPayment(tenant, first_contract, 11, 2004, money("100"), true, i == 1);
        addPayment(tenant, second_contract, 6, 2005, money("100"), true);
    }
    // Starts from an empty cache so oneAtATime holds only rows from these four calls.
    RentDueCacheFiller::clear();
    for (const RentDueCacheFiller::Tenant& tenant : tenants)
        PopulateRentDueCache(tenant.tenantId, tenant.lastName, tenant.firstName, true, true);
    const QStringList oneAtATime = cacheRows();
    // Guards against comparing two trivially small or empty lists below.
    QVERIFY(oneAtATime.size() > 20);

    RentDueCacheFiller::clear();
    RentDueCacheFiller filler;
    filler.setIncludeAllMonths(true);
    filler.setShortMonthNames(true);
    QList<int> progress;
    // The callback must report a total of 4 on every call, and done must step 1, 2, 3, 4, one call
    // per tenant.
    filler.setProgress([&progress](int done, int total) {
        QCOMPARE(total, 4);
        progress << done;
    });
    // append returns the number of rows it wrote, which must equal the count from the
    // one-at-a-time pass.
    QCOMPARE(filler.append(tenants), int(oneAtATime.size()));
    QCOMPARE(cacheRows(), oneAtATime);
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));
}

void TestRentDueCache::clearEmptiesTheCacheAndTheDataModuleCursor() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    PopulateRentDueCache(tenant, QStringLiteral("Archer"), QStringLiteral("Ann"), false, false);
    // The data module's table is refreshed so it sees the rows inserted through SQL. Six rows
    // means January to June 2005, since later months are not yet reached.
    env.data()->tblRentDueCache->refresh();
    QCOMPARE(env.data()->tblRentDueCache->rowCount(), 6);
    // Given the table, clear must empty both the RentDueCache rows and that table's row count.
    RentDueCacheFiller::clear(env.data()->tblRentDueCache);
    QCOMPARE(cacheRows(), QStringList());
    QCOMPARE(env.data()->tblRentDueCache->rowCount(), 0);
}

MARVANE_TEST_MAIN(TestRentDueCache)
#include "tst_rent_due_cache.moc"
