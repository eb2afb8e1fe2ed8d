/*
 * Checks that two batched ways of computing rent give the same results as running the per-month
 * calculation for every contract and month. makeRandomPortfolio fills the main database in one
 * committed transaction with ten tenants, drawing their contracts, schedule rows and payments from
 * a generator seeded by the data row. snapshotEqualsStatement calculates TContractMonth for every
 * tenant and month over a fixed range, and preloadedDifference must report nothing for each.
 * cacheFillerEqualsMonthByMonthLoop builds the expected list with monthByMonth and compares it row
 * by row with RentDueCacheFiller::items, so both lists must come out in the same order.
 */
#include "accounts/contract_month.h"
#include "accounts/late_fee.h"
#include "accounts/rent_due_cache_filler.h"
#include "data/program_settings.h"
#include "data/transaction.h"
#include "platform/platform.h"
#include "rent_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

using namespace RentFixture;

// The few-statement paths give exactly what the rules give month by month: on
// seeded random contracts, schedules and payments, TContractMonth from a
// snapshot equals TContractMonth from its own statement for every tenant and
// month, and the rent-due cache filler equals a loop that runs TContractMonth
// and LateFeeDue for every contract and month.
class TestRentSnapshot : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a seed and the RentBeginDay and RoundRent settings the calculation runs
    // under, so every row builds a different portfolio.
    void snapshotEqualsStatement_data();
    void snapshotEqualsStatement();
    // Each row gives a seed, the rent begin day, whether months without money due are listed, and
    // the late fee cap as decimal text for money().
    void cacheFillerEqualsMonthByMonthLoop_data();
    void cacheFillerEqualsMonthByMonthLoop();

private:
    // Returns the ids of the added tenants in the order they were created; every draw comes from
    // one generator seeded with seed, so a seed always replays the same sequence of draws.
    static QList<qint64> makeRandomPortfolio(quint32 seed);
    // Returns the items for one tenant with contracts in ContractID order and months ascending
    // within each contract, which is the order the filler's output is compared in.
    static QList<RentDueItem> monthByMonth(qint64 tenantId, bool includeAllMonths);
};

QList<qint64> TestRentSnapshot::makeRandomPortfolio(quint32 seed) {
    QRandomGenerator random(seed);
    // All inserts run inside one transaction, which is committed only after the last payment, so
    // the tests read the finished portfolio.
    Transaction transaction(Connections::main());
    const QList<Property> properties = {
        addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A")),
        addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"), 4, 0),
        addProperty(QStringLiteral("Elm House"), QStringLiteral("3C"), 6, 8),
    };
    const QDate first(2003, 6, 1);
    // randomDay(span) gives a day from June 1, 2003 up to span - 1 days later; with span 400 the
    // latest is 399 days after June 1, 2003.
    auto randomDay = [&random, first](int span) { return first.addDays(random.bounded(span)); };
    // randomMoney draws a raw amount from 0 up to maxUnits * 10000 - 1 and passes it to
    // Money::fromRaw.
    auto randomMoney = [&random](int maxUnits) { return Money::fromRaw(random.bounded(maxUnits * 10000)); };
    QList<qint64> tenants;
    for (int t = 0; t < 10; ++t) {
        const qint64 tenant = addTenant(QStringLiteral("First%1").arg(t), QStringLiteral("Last%1").arg(t));
        tenants << tenant;
        QDate begin = randomDay(400);
        // The bound draws again on each pass, so the contract count is not fixed in advance; the
        // first pass always runs because 0 < 1 + x for any x.
        for (int c = 0; c < 1 + int(random.bounded(3)); ++c) {
            ContractTerms terms;
            terms.begin = begin;
            // The contract runs 20 to 419 days from its begin date.
            terms.end = begin.addDays(20 + random.bounded(400));
            terms.ssRent = randomMoney(700);
            terms.fwRent = randomMoney(700);
            // About one contract in four is complex, and only complex contracts get schedule rows
            // below.
            terms.complex = random.bounded(4) == 0;
            // The due day is drawn from 0 to 31 and the grace period from 0 to 7 days, so
            // out-of-range due days also reach the calculation.
            terms.rentDueDay = int(random.bounded(32));
            terms.gracePeriodDays = int(random.bounded(8));
            terms.lateFee = randomMoney(40);
            terms.dailyLateFee = randomMoney(6);
            Property property = properties[int(random.bounded(3))];
            // About one contract in fifteen is put on the first property's unit, or on the second
            // property's unit when it already has the first one's, so its unit no longer matches
            // the rest of its property.
            if (random.bounded(15) == 0)
                property.unitId =
                    properties[0].unitId == property.unitId ? properties[1].unitId : properties[0].unitId;
            const qint64 contract = addContract(tenant, property, terms);
            // About one contract in twelve gets a NULL end date after it is inserted; terms.end
            // still bounds its payments below.
            if (random.bounded(12) == 0)
                Sql::exec(Connections::main(),
                          QStringLiteral("UPDATE Contract SET EndDate = NULL WHERE ContractID = ?"),
                          {contract});
            // A complex contract gets six schedule rows, dated from 60 days before its begin to
            // 439 days after it.
            for (int row = 0; terms.complex && row < 6; ++row)
                addScheduleRow(contract, terms.begin.addDays(random.bounded(500) - 60), randomMoney(900));
            // One pass per calendar month from the month of begin through the month holding
            // terms.end: begin July 20 and end September 5 give July, August and September.
            for (QDate month(begin.year(), begin.month(), 1); month <= terms.end;
                 month = month.addMonths(1)) {
                // As with contracts, the bound draws again on each pass, so a month gets zero, one
                // or two payments.
                for (int p = 0; p < int(random.bounded(3)); ++p) {
                    // About one payment in twenty is made by the first tenant instead of the
                    // contract's own, and about one in twenty-five is booked with contract 0.
                    const qint64 payer = random.bounded(20) == 0 ? tenants.first() : tenant;
                    const qint64 paidContract = random.bounded(25) == 0 ? 0 : contract;
                    // The two flags are true about two times in three and one time in six.
                    addPayment(payer, paidContract, month.month(), month.year(), randomMoney(600),
                               random.bounded(3) != 0, random.bounded(6) == 0);
                }
            }
            // The next contract starts 1 to 40 days after this one ends, or, about one time in
            // five, 3 days before it ends, so it overlaps the previous contract.
            begin = terms.end.addDays(random.bounded(5) == 0 ? -3 : 1 + random.bounded(40));
        }
    }
    transaction.commit();
    return tenants;
}

void TestRentSnapshot::snapshotEqualsStatement_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<bool>("roundRent");
    QTest::newRow("begin day 1, rounded") << 7u << 1 << true;
    QTest::newRow("begin day 1, exact") << 11u << 1 << false;
    QTest::newRow("begin day 15, exact") << 13u << 15 << false;
    QTest::newRow("begin day 28, rounded") << 17u << 28 << true;
}

void TestRentSnapshot::snapshotEqualsStatement() {
    QFETCH(quint32, seed);
    QFETCH(int, rentBeginDay);
    QFETCH(bool, roundRent);
    // The environment is set up first, and the settings are changed before any data is written or
    // calculated.
    TestEnvironment env;
    programSettings().RentBeginDay = rentBeginDay;
    programSettings().RoundRent = roundRent;
    const QList<qint64> tenants = makeRandomPortfolio(seed);
    int contractsSeen = 0;
    // Runs from May 2003, one month before the earliest possible contract begin, through March
    // 2006.
    for (QDate month(2003, 5, 1); month <= QDate(2006, 3, 1); month = month.addMonths(1)) {
        for (qint64 tenant : tenants) {
            TContractMonth fromDatabase;
            // Settings are applied before the tenant, month and year are set and Calculate runs.
            fromDatabase.applySettings();
            fromDatabase.setTenantID(tenant);
            fromDatabase.setMonth(month.month());
            fromDatabase.setYear(month.year());
            fromDatabase.Calculate();
            contractsSeen += fromDatabase.ContractCount();
            // An empty string means the snapshot path matched this statement-based result; the
            // message names the tenant and the month.
            const QString difference = preloadedDifference(fromDatabase);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1 for tenant %2 in %3")
                                                          .arg(difference)
                                                          .arg(tenant)
                                                          .arg(month.toString(QStringLiteral("MMMM yyyy")))));
        }
    }
    // Keeps the test from passing on a portfolio that is almost empty: more than 100
    // contract-months must have been calculated.
    QVERIFY(contractsSeen > 100);
}

QList<RentDueItem> TestRentSnapshot::monthByMonth(qint64 tenantId, bool includeAllMonths) {
    QList<RentDueItem> items;
    QSqlQuery contracts =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT ContractID, BeginDate, EndDate FROM Contract WHERE "
                                 "TenantID = ? ORDER BY ContractID"),
                  {tenantId});
    // Months after today are skipped, and the same today is used for the late fees.
    const QDate today = CurrentDate();
    while (contracts.next()) {
        const qint64 contract = contracts.value(0).toLongLong();
        const QDate begin = SerialDate::toDate(contracts.value(1).toDouble());
        const QDate end = SerialDate::toDate(contracts.value(2).toDouble()); // empty: day 0
        // The loop stops at the earlier of the end date and today, starting from the first of the
        // begin month.
        for (QDate month(begin.year(), begin.month(), 1); month <= end && month <= today;
             month = month.addMonths(1)) {
            // A fresh calculation for each month covers all of the tenant's contracts; only this
            // contract's figures are read from it.
            TContractMonth rentMonth;
            rentMonth.applySettings();
            rentMonth.setTenantID(tenantId);
            rentMonth.setMonth(month.month());
            rentMonth.setYear(month.year());
            rentMonth.Calculate();
            RentDueItem item;
            item.rent = rentMonth.RentAmountByContract(contract);
            item.paid = rentMonth.RentPaidByContract(contract);
            item.due = rentMonth.RentDueByContract(contract);
            // A month is kept when money is due, or, with includeAllMonths, when it has any rent
            // or payment: rent 500, paid 500 and due 0 is kept only with includeAllMonths.
            if (!(item.due > Money() || (includeAllMonths && (item.rent > Money() || item.paid > Money()))))
                continue;
            item.contractId = contract;
            item.month = month.month();
            item.year = month.year();
            item.lateFee = LateFeeDue(month.month(), month.year(), contract, today);
            items << item;
        }
    }
    return items;
}

void TestRentSnapshot::cacheFillerEqualsMonthByMonthLoop_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<bool>("includeAllMonths");
    QTest::addColumn<QString>("maxLateFee");
    QTest::newRow("months with rent due") << 3u << 1 << false << "-1";
    QTest::newRow("all months, begin day 15, capped fees") << 5u << 15 << true << "60";
}

void TestRentSnapshot::cacheFillerEqualsMonthByMonthLoop() {
    QFETCH(quint32, seed);
    QFETCH(int, rentBeginDay);
    QFETCH(bool, includeAllMonths);
    QFETCH(QString, maxLateFee);
    TestEnvironment env;
    // Today is fixed before anything is computed, so the month range and late fees are the same on
    // every run.
    env.platform.fixedToday = QDate(2005, 2, 17);
    programSettings().RentBeginDay = rentBeginDay;
    programSettings().MaxLateFee = money(maxLateFee);
    const QList<qint64> tenants = makeRandomPortfolio(seed);

    QList<RentDueCacheFiller::Tenant> named;
    QList<RentDueItem> expected;
    for (qint64 tenant : tenants) {
        // Tenants go to the filler in the same order the expected list is built in; the names are
        // the same placeholder for all of them.
        named.append({tenant, QStringLiteral("Last"), QStringLiteral("First")});
        expected << monthByMonth(tenant, includeAllMonths);
    }
    RentDueCacheFiller filler;
    filler.setIncludeAllMonths(includeAllMonths);
    const QList<RentDueItem> actual = filler.items(named);
    // Requiring more than 30 rows keeps a near-empty portfolio from passing.
    QVERIFY(expected.size() > 30);
    // Sizes are compared before the indexed loop, so actual[i] and expected[i] are always in
    // range.
    QCOMPARE(actual.size(), expected.size());
    int lateFees = 0;
    for (int i = 0; i < actual.size(); ++i) {
        const RentDueItem& a = actual[i];
        const RentDueItem& e = expected[i];
        const QString where =
            QStringLiteral("row %1: contract %2, %3/%4").arg(i).arg(e.contractId).arg(e.month).arg(e.year);
        QVERIFY2(a.contractId == e.contractId && a.month == e.month && a.year == e.year, qPrintable(where));
        QVERIFY2(a.rent == e.rent && a.paid == e.paid && a.due == e.due, qPrintable(where));
        QVERIFY2(a.lateFee == e.lateFee,
                 qPrintable(where + QStringLiteral(" late fee ") + a.lateFee.toDecimalString() +
                            QStringLiteral(" instead of ") + e.lateFee.toDecimalString()));
        lateFees += a.lateFee > Money() ? 1 : 0;
    }
    // At least six rows must carry a positive late fee, so the fee comparison is actually
    // exercised.
    QVERIFY(lateFees > 5);
}

MARVANE_TEST_MAIN(TestRentSnapshot)
#include "tst_rent_snapshot.moc"
