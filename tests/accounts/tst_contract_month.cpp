/*
 * Checks TContractMonth, which gathers one tenant's contracts for a rent month and works out each
 * one's occupancy, rent share, payments and amount due. Each test writes tenants, properties,
 * contracts, schedule rows and payments through the RentFixture helpers inside a fresh
 * TestEnvironment, then runs calculate. Results are read either by row order, which follows
 * contract begin dates, or by contract or building id. Settings such as RoundRent and RentBeginDay
 * are written to programSettings before calculate runs, since calculate applies them to the month
 * before Calculate.
 */
#include "accounts/contract_month.h"
#include "data/program_settings.h"
#include "rent_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

using namespace RentFixture;

// TContractMonth: the rent period, the contracts found in it, occupancy,
// seasons, complex schedules, payments and the lookups, each case checked on
// the database path and on the preloaded (snapshot) path.
class TestContractMonth : public QObject {
    Q_OBJECT
private slots:
    void creationValues();
    void occupancy_data();
    void occupancy();
    void rentAmountBySeason_data();
    void rentAmountBySeason();
    void complexSchedule_data();
    void complexSchedule();
    void payments_data();
    void payments();
    void lateFeeHandledByAnyPaymentOfTheMonth();
    void severalContractsAndLookups();
    void contractWhoseUnitIsNotInItsPropertyIsLeftOut();
    void invalidMonthGivesNoContracts();

private:
    static void calculate(TContractMonth& month, qint64 tenantId, int monthNumber, int year);
};

// Runs one calculation in the order every test needs: settings first, so the RoundRent and
// RentBeginDay values a test wrote are in force, then tenant, month and year, then Calculate.
// preloadedDifference compares the result with the preloaded path and returns empty text when both
// agree, so any mismatch fails the test and prints that text.
void TestContractMonth::calculate(TContractMonth& month, qint64 tenantId, int monthNumber, int year) {
    month.applySettings();
    month.setTenantID(tenantId);
    month.setMonth(monthNumber);
    month.setYear(year);
    month.Calculate();
    const QString difference = preloadedDifference(month);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A month that was never calculated reports these starting values and has no rows, so asking for
// row 0 gives 0 and empty text rather than failing.
void TestContractMonth::creationValues() {
    TContractMonth month;
    QCOMPARE(month.TenantID(), qint64(0));
    QCOMPARE(month.Month(), 1);
    QCOMPARE(month.Year(), 2001);
    QCOMPARE(month.RoundRent(), false);
    QCOMPARE(month.FWBeginMonth(), 9);
    QCOMPARE(month.SSBeginMonth(), 4);
    QCOMPARE(month.RentBeginDay(), 1);
    QCOMPARE(month.ContractCount(), 0);
    QCOMPARE(month.OccupancyDaysByOrder(0), 0);
    QCOMPARE(month.DateRangeByOrder(0), QString());
}

void TestContractMonth::occupancy_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("periodStart");
    QTest::addColumn<QDate>("periodEnd");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("roundedRate");
    QTest::addColumn<QString>("rent");        // of 600.00 a month, exact share
    QTest::addColumn<QString>("roundedRent"); // with Round Rent
    const QDate june1(2005, 6, 1), june30(2005, 6, 30);
    QTest::newRow("June, from 10 June") << 1 << 6 << QDate(2005, 6, 10) << QDate(2005, 8, 31) << june1
                                        << june30 << 21 << 0.7 << 1.0 << "420.0000"
                                        << "600.0000";
    QTest::newRow("June, to 12 June") << 1 << 6 << QDate(2005, 1, 1) << QDate(2005, 6, 12) << june1 << june30
                                      << 12 << 0.4 << 0.0 << "240.0000"
                                      << "0.0000";
    QTest::newRow("June, to 15 June: half stays half") << 1 << 6 << QDate(2005, 1, 1) << QDate(2005, 6, 15)
                                                       << june1 << june30 << 15 << 0.5 << 0.5 << "300.0000"
                                                       << "300.0000";
    // 16 of 30 days is about 0.53, so it rounds up to the whole 600.00; 14 of 30 is about 0.47 and
    // rounds down to 0.
    QTest::newRow("June, 16 of 30 days") << 1 << 6 << QDate(2005, 6, 15) << QDate(2005, 9, 1) << june1
                                         << june30 << 16 << 16.0 / 30 << 1.0 << "320.0000"
                                         << "600.0000";
    QTest::newRow("June, 14 of 30 days") << 1 << 6 << QDate(2005, 6, 17) << QDate(2005, 9, 1) << june1
                                         << june30 << 14 << 14.0 / 30 << 0.0 << "280.0000"
                                         << "0.0000";
    QTest::newRow("the whole calendar month")
        << 1 << 6 << june1 << june30 << june1 << june30 << 30 << 1.0 << 1.0 << "600.0000"
        << "600.0000";
    // With begin day 15 the March period runs from 15 March to 14 April, which is 31 days. A
    // contract from 1 April covers 14 of them, so 600 × 14 / 31 = 270.9677, even though the
    // contract starts after calendar March.
    QTest::newRow("begin day 15, March, from 1 April")
        << 15 << 3 << QDate(2005, 4, 1) << QDate(2005, 12, 31) << QDate(2005, 3, 15) << QDate(2005, 4, 14)
        << 14 << 14.0 / 31 << 0.0 << "270.9677"
        << "0.0000";
    // From 15 to 20 March is 6 of the period's 31 days: 600 × 6 / 31 = 116.1290.
    QTest::newRow("begin day 15, March, to 20 March")
        << 15 << 3 << QDate(2005, 1, 1) << QDate(2005, 3, 20) << QDate(2005, 3, 15) << QDate(2005, 4, 14) << 6
        << 6.0 / 31 << 0.0 << "116.1290"
        << "0.0000";
    // February 2005 has no 31st, so the period runs from 28 February to 27 March, 28 days, and all
    // of them are occupied.
    QTest::newRow("begin day 31 is limited to 28 in February")
        << 31 << 2 << QDate(2005, 1, 1) << QDate(2005, 12, 31) << QDate(2005, 2, 28) << QDate(2005, 3, 27)
        << 28 << 1.0 << 1.0 << "600.0000"
        << "600.0000";
}

// Runs the same contract with Round Rent off and then on. RentBeginDay must report the day
// actually used, which is 28 rather than 31 in the February row. With no payments, the amount due
// equals the rent amount, both for the contract and in total.
void TestContractMonth::occupancy() {
    QFETCH(int, rentBeginDay);
    QFETCH(int, month);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QDate, periodStart);
    QFETCH(QDate, periodEnd);
    QFETCH(int, days);
    QFETCH(double, rate);
    QFETCH(double, roundedRate);
    QFETCH(QString, rent);
    QFETCH(QString, roundedRent);
    TestEnvironment env;
    programSettings().RentBeginDay = rentBeginDay;
    const qint64 tenant = addTenant();
    const qint64 contract = addContract(tenant, addProperty(), begin, end, money("600"), money("600"));

    for (bool round : {false, true}) {
        programSettings().RoundRent = round;
        TContractMonth rentMonth;
        calculate(rentMonth, tenant, month, 2005);
        QCOMPARE(rentMonth.PeriodStart(), periodStart);
        QCOMPARE(rentMonth.PeriodEnd(), periodEnd);
        QCOMPARE(rentMonth.RentBeginDay(), periodStart.day());
        QCOMPARE(rentMonth.ContractCount(), 1);
        QCOMPARE(rentMonth.SingleContractID(), contract);
        QCOMPARE(rentMonth.OccupancyDaysByOrder(0), days);
        QCOMPARE(rentMonth.OccupancyRateByOrder(0), round ? roundedRate : rate);
        QCOMPARE(rentMonth.RentAmountByOrder(0).toDecimalString(), round ? roundedRent : rent);
        QCOMPARE(rentMonth.RentDueByContract(contract), rentMonth.RentAmountByOrder(0));
        QCOMPARE(rentMonth.TotalRentDue(), rentMonth.RentAmountByOrder(0));
    }
}

// Each row picks the SS or FW rent by month, given the owner's season start months on the
// property. With both owner months 0, the rows expect SS from May through August. A 0 leaves that
// side as it was, so owner 4/0 moves only the SS start to April. Owner 6/8 leaves SS as June and
// July only, so May and August fall in FW. Partial months take the occupancy share: April from the
// 10th is 425 × 21 / 30 = 297.50.
void TestContractMonth::rentAmountBySeason_data() {
    QTest::addColumn<int>("ownerSS");
    QTest::addColumn<int>("ownerFW");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QString>("ssRent");
    QTest::addColumn<QString>("fwRent");
    QTest::addColumn<QString>("rent");
    const QDate longAgo(2004, 1, 1);
    QTest::newRow("FWRent 425.00 at 21/30 (April)") << 0 << 0 << 4 << QDate(2005, 4, 10) << "500"
                                                    << "425"
                                                    << "297.5000";
    // July from the 15th is 17 of 31 days at the SS rent: 500 × 17 / 31 = 274.1935.
    QTest::newRow("SSRent 500.00 at 17/31 (July)") << 0 << 0 << 7 << QDate(2005, 7, 15) << "500"
                                                   << "425"
                                                   << "274.1935";
    QTest::newRow("defaults 5/9: April is FW") << 0 << 0 << 4 << longAgo << "500"
                                               << "425"
                                               << "425.0000";
    QTest::newRow("defaults 5/9: May is SS") << 0 << 0 << 5 << longAgo << "500"
                                             << "425"
                                             << "500.0000";
    QTest::newRow("defaults 5/9: August is SS") << 0 << 0 << 8 << longAgo << "500"
                                                << "425"
                                                << "500.0000";
    QTest::newRow("defaults 5/9: September is FW") << 0 << 0 << 9 << longAgo << "500"
                                                   << "425"
                                                   << "425.0000";
    QTest::newRow("owner 4/0: April is SS") << 4 << 0 << 4 << longAgo << "500"
                                            << "425"
                                            << "500.0000";
    QTest::newRow("owner 4/0: September stays FW") << 4 << 0 << 9 << longAgo << "500"
                                                   << "425"
                                                   << "425.0000";
    QTest::newRow("owner 4/0: March is FW") << 4 << 0 << 3 << longAgo << "500"
                                            << "425"
                                            << "425.0000";
    QTest::newRow("owner 6/8: May is FW") << 6 << 8 << 5 << longAgo << "500"
                                          << "425"
                                          << "425.0000";
    QTest::newRow("owner 6/8: August is FW") << 6 << 8 << 8 << longAgo << "500"
                                             << "425"
                                             << "425.0000";
}

// The contract runs to the end of 2006, so every month tested is covered from its begin date
// onward.
void TestContractMonth::rentAmountBySeason() {
    QFETCH(int, ownerSS);
    QFETCH(int, ownerFW);
    QFETCH(int, month);
    QFETCH(QDate, begin);
    QFETCH(QString, ssRent);
    QFETCH(QString, fwRent);
    QFETCH(QString, rent);
    TestEnvironment env;
    programSettings().RoundRent = false;
    const qint64 tenant = addTenant();
    const Property property =
        addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"), ownerSS, ownerFW);
    const qint64 contract =
        addContract(tenant, property, begin, QDate(2006, 12, 31), money(ssRent), money(fwRent));

    TContractMonth rentMonth;
    calculate(rentMonth, tenant, month, 2005);
    QCOMPARE(rentMonth.RentAmountByContract(contract).toDecimalString(), rent);
}

// A complex contract owes the sum of its schedule rows that fall due inside the period, not its SS
// or FW rent. In the first row only 1 June and 20 June fall in June, so 300 + 125.50 = 425.50; 31
// May and 1 July are left out. A row due in the period also finds a contract whose own dates miss
// June, with 0 occupancy days. With no such row and no dates in June, the contract is not found at
// all.
void TestContractMonth::complexSchedule_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QList<QDate>>("dueDates");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<int>("contractCount");
    QTest::addColumn<QString>("rent");
    QTest::addColumn<int>("days");
    QTest::newRow("two rows in the period owe their sum")
        << QDate(2005, 1, 1) << QDate(2005, 12, 31)
        << QList<QDate>{QDate(2005, 6, 1), QDate(2005, 6, 20), QDate(2005, 7, 1), QDate(2005, 5, 31)}
        << QStringList{"300", "125.5", "999", "999"} << 1 << "425.5000" << 30;
    QTest::newRow("found outside its own dates by a row due in the period")
        << QDate(2004, 9, 1) << QDate(2005, 5, 31) << QList<QDate>{QDate(2005, 6, 10)} << QStringList{"275"}
        << 1 << "275.0000" << 0;
    QTest::newRow("no row due in the period: nothing owed")
        << QDate(2005, 1, 1) << QDate(2005, 12, 31) << QList<QDate>{QDate(2005, 5, 1), QDate(2005, 7, 1)}
        << QStringList{"300", "300"} << 1 << "0.0000" << 30;
    QTest::newRow("neither dates nor rows in the period: not found")
        << QDate(2004, 9, 1) << QDate(2005, 5, 31) << QList<QDate>{QDate(2005, 7, 1)} << QStringList{"300"}
        << 0 << "0.0000" << 0;
}

void TestContractMonth::complexSchedule() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QList<QDate>, dueDates);
    QFETCH(QStringList, amounts);
    QFETCH(int, contractCount);
    QFETCH(QString, rent);
    QFETCH(int, days);
    TestEnvironment env;
    const qint64 tenant = addTenant();
    ContractTerms terms;
    terms.begin = begin;
    terms.end = end;
    terms.ssRent = money("800"); // ignored: the schedule decides
    terms.fwRent = money("800");
    terms.complex = true;
    const qint64 contract = addContract(tenant, addProperty(), terms);
    // Pairs each due date with the amount at the same index; in every data row the two lists have
    // the same length.
    for (int i = 0; i < dueDates.size(); ++i)
        addScheduleRow(contract, dueDates[i], money(amounts[i]));

    TContractMonth rentMonth;
    calculate(rentMonth, tenant, 6, 2005);
    QCOMPARE(rentMonth.ContractCount(), contractCount);
    QCOMPARE(rentMonth.RentAmountByContract(contract).toDecimalString(), rent);
    QCOMPARE(rentMonth.RentDueByContract(contract).toDecimalString(), rent);
    QCOMPARE(rentMonth.OccupancyDaysByContract(contract), days);
}

// The rent is 500.00. Partial payments are subtracted from it, and the amount due stops at 0. A
// payment not marked partial settles the month whatever its amount. For example, 200 partial plus
// 50 full gives 250.00 paid and 0.00 due.
void TestContractMonth::payments_data() {
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QList<bool>>("partial");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("due");
    QTest::newRow("no payment owes the whole rent") << QStringList{} << QList<bool>{} << "0.0000"
                                                    << "500.0000";
    QTest::newRow("200 partial + 50 full settle 500")
        << QStringList{"200", "50"} << QList<bool>{true, false} << "250.0000"
        << "0.0000";
    QTest::newRow("2 x 200 partial leave 100")
        << QStringList{"200", "200"} << QList<bool>{true, true} << "400.0000"
        << "100.0000";
    QTest::newRow("600 partial never goes below 0") << QStringList{"600"} << QList<bool>{true} << "600.0000"
                                                    << "0.0000";
    QTest::newRow("one full payment settles whatever its amount")
        << QStringList{"100"} << QList<bool>{false} << "100.0000"
        << "0.0000";
}

void TestContractMonth::payments() {
    QFETCH(QStringList, amounts);
    QFETCH(QList<bool>, partial);
    QFETCH(QString, paid);
    QFETCH(QString, due);
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const qint64 other = addTenant(QStringLiteral("Bob"), QStringLiteral("Baker"));
    // The 500.00 rent asserted below comes from the amounts addContract uses when none are given.
    const qint64 contract = addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    for (int i = 0; i < amounts.size(); ++i)
        addPayment(tenant, contract, 6, 2005, money(amounts[i]), partial[i]);
    // Payments of other months, of another tenant and without a contract do not count.
    addPayment(tenant, contract, 5, 2005, money("500"), false);
    addPayment(tenant, contract, 6, 2004, money("500"), false);
    addPayment(other, contract, 6, 2005, money("500"), false);
    addPayment(tenant, 0, 6, 2005, money("500"), false);

    TContractMonth rentMonth;
    calculate(rentMonth, tenant, 6, 2005);
    QCOMPARE(rentMonth.RentAmountByOrder(0).toDecimalString(), QStringLiteral("500.0000"));
    QCOMPARE(rentMonth.RentPaidByOrder(0).toDecimalString(), paid);
    QCOMPARE(rentMonth.RentDueByOrder(0).toDecimalString(), due);
    QCOMPARE(rentMonth.TotalRentDue().toDecimalString(), due);
    // None of these payments carries the late-fee flag, so LateFeeHandled stays false.
    QCOMPARE(rentMonth.LateFeeHandled(), false);
}

// One flagged payment in a month is enough to make LateFeeHandled true. In June it is the second
// of two payments on the first contract, while a second contract also runs that month. In July the
// only payment is the flagged one on the second contract, and it is also the 10.00 paid for that
// contract.
void TestContractMonth::lateFeeHandledByAnyPaymentOfTheMonth() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const Property property = addProperty();
    const qint64 first = addContract(tenant, property, QDate(2005, 1, 1), QDate(2005, 6, 14));
    const qint64 second = addContract(tenant, property, QDate(2005, 6, 15), QDate(2005, 12, 31));
    addPayment(tenant, first, 6, 2005, money("100"), true);
    addPayment(tenant, first, 6, 2005, money("50"), true, true); // the later payment carries the flag
    addPayment(tenant, second, 7, 2005, money("10"), true, true);

    TContractMonth rentMonth;
    calculate(rentMonth, tenant, 6, 2005);
    QCOMPARE(rentMonth.LateFeeHandled(), true);
    calculate(rentMonth, tenant, 5, 2005);
    QCOMPARE(rentMonth.LateFeeHandled(), false); // starts false at every Calculate
    calculate(rentMonth, tenant, 7, 2005);
    QCOMPARE(rentMonth.LateFeeHandled(), true);
    QCOMPARE(rentMonth.RentPaidByContract(second).toDecimalString(), QStringLiteral("10.0000"));
}

// Two contracts share June, and the rows come out ordered by begin date, not by the order the
// contracts were written. The earlier contract covers 1 to 10 June, 10 of 30 days of 300.00 =
// 100.00, and a 25.00 partial payment leaves 75.00 due. The later one covers 11 to 30 June, 20
// days of 600.00 = 400.00. The total due is 75 + 400 = 475.00.
void TestContractMonth::severalContractsAndLookups() {
    TestEnvironment env;
    programSettings().RoundRent = false;
    const qint64 tenant = addTenant();
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"));
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    // Written in the opposite order of their begin dates.
    const qint64 later =
        addContract(tenant, cedar, QDate(2005, 6, 11), QDate(2005, 12, 31), money("600"), money("600"));
    const qint64 earlier =
        addContract(tenant, birch, QDate(2005, 1, 1), QDate(2005, 6, 10), money("300"), money("300"));
    addPayment(tenant, earlier, 6, 2005, money("25"), true);

    TContractMonth rentMonth;
    calculate(rentMonth, tenant, 6, 2005);
    QCOMPARE(rentMonth.ContractCount(), 2);
    // With two contracts found, SingleContractID gives 0 rather than either id.
    QCOMPARE(rentMonth.SingleContractID(), qint64(0));
    QCOMPARE(rentMonth.BuildingNameByOrder(0), QStringLiteral("Birch Hall"));
    QCOMPARE(rentMonth.UnitNameByOrder(0), QStringLiteral("1A"));
    // The date range shows the contract's own dates as month/day/year, not clipped to the period.
    QCOMPARE(rentMonth.DateRangeByOrder(0), QStringLiteral("1/1/2005 - 6/10/2005"));
    QCOMPARE(rentMonth.OccupancyDaysByOrder(0), 10);
    QCOMPARE(rentMonth.RentAmountByOrder(0).toDecimalString(), QStringLiteral("100.0000"));
    QCOMPARE(rentMonth.RentPaidByOrder(0).toDecimalString(), QStringLiteral("25.0000"));
    QCOMPARE(rentMonth.RentDueByOrder(0).toDecimalString(), QStringLiteral("75.0000"));
    QCOMPARE(rentMonth.BuildingNameByOrder(1), QStringLiteral("Cedar Court"));
    QCOMPARE(rentMonth.DateRangeByOrder(1), QStringLiteral("6/11/2005 - 12/31/2005"));
    QCOMPARE(rentMonth.OccupancyDaysByOrder(1), 20);
    QCOMPARE(rentMonth.TotalRentDue().toDecimalString(), QStringLiteral("475.0000"));
    QCOMPARE(rentMonth.OccupancyRateByContract(later), 20.0 / 30);
    QCOMPARE(rentMonth.UnitNameByContract(later), QStringLiteral("2B"));
    QCOMPARE(rentMonth.BuildingNameByContract(earlier), QStringLiteral("Birch Hall"));
    // Rent is summed by building. Only the later contract is in Cedar Court, so the sum is 400.00,
    // and an unknown building id gives zero Money.
    QCOMPARE(rentMonth.RentAmountByBuilding(cedar.buildingId).toDecimalString(), QStringLiteral("400.0000"));
    QCOMPARE(rentMonth.RentAmountByBuilding(9999), Money());
    // Beyond the last row and contracts not in the period: 0 or empty text.
    QCOMPARE(rentMonth.RentAmountByOrder(2), Money());
    QCOMPARE(rentMonth.OccupancyRateByOrder(-1), 0.0);
    QCOMPARE(rentMonth.BuildingNameByOrder(2), QString());
    QCOMPARE(rentMonth.DateRangeByOrder(5), QString());
    QCOMPARE(rentMonth.RentDueByContract(9999), Money());
    QCOMPARE(rentMonth.UnitNameByContract(9999), QString());

    // ClearResults empties the rows, after which lookups by contract give zero.
    rentMonth.ClearResults();
    QCOMPARE(rentMonth.rows().size(), std::size_t(0));
    QCOMPARE(rentMonth.RentAmountByContract(later), Money());

    // A new Calculate replaces everything, totals included.
    calculate(rentMonth, tenant, 7, 2005);
    QCOMPARE(rentMonth.ContractCount(), 1);
    QCOMPARE(rentMonth.SingleContractID(), later);
    QCOMPARE(rentMonth.TotalRentDue().toDecimalString(), QStringLiteral("600.0000"));
    // June 2006 is after both contracts end, so nothing is found and the total becomes zero
    // instead of keeping July's 600.00.
    calculate(rentMonth, tenant, 6, 2006);
    QCOMPARE(rentMonth.ContractCount(), 0);
    QCOMPARE(rentMonth.SingleContractID(), qint64(0));
    QCOMPARE(rentMonth.TotalRentDue(), Money());
}

// The contract names Birch Hall's building but Cedar Court's unit. A unit that is not in the
// contract's building keeps the contract out of the month.
void TestContractMonth::contractWhoseUnitIsNotInItsPropertyIsLeftOut() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"));
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    Property mixed = birch;
    mixed.unitId = cedar.unitId;
    addContract(tenant, mixed, QDate(2005, 1, 1), QDate(2005, 12, 31));

    TContractMonth rentMonth;
    calculate(rentMonth, tenant, 6, 2005);
    QCOMPARE(rentMonth.ContractCount(), 0);
}

// Month 13 gives no valid period start and no contracts, and calculate still requires both paths
// to agree on that.
void TestContractMonth::invalidMonthGivesNoContracts() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    TContractMonth rentMonth;
    calculate(rentMonth, tenant, 13, 2005);
    QCOMPARE(rentMonth.ContractCount(), 0);
    QVERIFY(!rentMonth.PeriodStart().isValid());
}

MARVANE_TEST_MAIN(TestContractMonth)
#include "tst_contract_month.moc"
