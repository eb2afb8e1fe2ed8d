/*
 * Checks OccupancyFactor, the share of one month that a contract covers, and
 * TotalRentCostByContract, which adds up a contract's rent over its whole term. The factor rows
 * call OccupancyFactor directly, with only a rent begin day written to programSettings. The total
 * rows write a property and a contract, then read back the total and require that no platform
 * message was raised. Complex contracts total their schedule rows instead, and an unknown contract
 * gives zero along with one message.
 */
#include "accounts/contract_total_cost.h"
#include "accounts/occupancy_factor.h"
#include "data/program_settings.h"
#include "rent_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

using namespace RentFixture;

// OccupancyFactor, the month share of contract totals, and
// TotalRentCostByContract over simple, seasonal and complex contracts.
class TestContractTotalCost : public QObject {
    Q_OBJECT
private slots:
    void occupancyFactor_data();
    void occupancyFactor();
    void totalRent_data();
    void totalRent();
    void complexContractTotalsItsWholeSchedule();
    void missingContractShowsItsMessageAndGivesZero();
};

// Each row gives the factor without and with Round Rent. With begin day 15, a contract from 20
// March covers 20 March to 14 April, 26 of 31 days, which rounds to 1. A contract from 1 April
// gets 0 because it misses calendar March, even though it covers 14 days of that period.
void TestContractTotalCost::occupancyFactor_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("roundedFactor");
    QTest::newRow("a whole month") << 1 << 2005 << 9 << QDate(2005, 9, 1) << QDate(2006, 4, 30) << 1.0 << 1.0;
    QTest::newRow("the month after the end")
        << 1 << 2006 << 5 << QDate(2005, 9, 1) << QDate(2006, 4, 30) << 0.0 << 0.0;
    QTest::newRow("the month before the begin")
        << 1 << 2005 << 8 << QDate(2005, 9, 1) << QDate(2006, 4, 30) << 0.0 << 0.0;
    QTest::newRow("June from 10 June")
        << 1 << 2005 << 6 << QDate(2005, 6, 10) << QDate(2005, 8, 31) << 0.7 << 1.0;
    QTest::newRow("June to 12 June") << 1 << 2005 << 6 << QDate(2005, 1, 1) << QDate(2005, 6, 12) << 0.4
                                     << 0.0;
    QTest::newRow("June to 15 June") << 1 << 2005 << 6 << QDate(2005, 1, 1) << QDate(2005, 6, 15) << 0.5
                                     << 0.5;
    QTest::newRow("begin day 15, March, to 20 March")
        << 15 << 2005 << 3 << QDate(2005, 1, 1) << QDate(2005, 3, 20) << 6.0 / 31 << 0.0;
    QTest::newRow("begin day 15, March, from 20 March")
        << 15 << 2005 << 3 << QDate(2005, 3, 20) << QDate(2005, 12, 31) << 26.0 / 31 << 1.0;
    QTest::newRow("begin day 15, March, from 1 April: outside the calendar month")
        << 15 << 2005 << 3 << QDate(2005, 4, 1) << QDate(2005, 12, 31) << 0.0 << 0.0;
}

void TestContractTotalCost::occupancyFactor() {
    QFETCH(int, rentBeginDay);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(double, factor);
    QFETCH(double, roundedFactor);
    TestEnvironment env(false);
    programSettings().RentBeginDay = rentBeginDay;
    // OccupancyFactor takes the end date before the begin date.
    QCOMPARE(OccupancyFactor(year, month, false, end, begin), factor);
    QCOMPARE(OccupancyFactor(year, month, true, end, begin), roundedFactor);
}

// The totals add each month's seasonal rent multiplied by its factor. 1 September to 30 April is
// eight FW months: 8 × 450 = 3600. A full year with SS from May to August is 4 × 500 + 8 × 400 =
// 5200. An owner SS start in April adds one SS month: 5 × 500 + 7 × 400 = 5300. From 10 June to
// the end of August exact is 0.7 × 500 + 500 + 500 = 1350, or 1500 once June's 0.7 rounds to 1.
void TestContractTotalCost::totalRent_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("ssRent");
    QTest::addColumn<QString>("fwRent");
    QTest::addColumn<int>("ownerSS");
    QTest::addColumn<bool>("roundRent");
    QTest::addColumn<QString>("total");
    QTest::newRow("1 Sep 2005 - 30 Apr 2006 at 450.00: eight months")
        << QDate(2005, 9, 1) << QDate(2006, 4, 30) << "300"
        << "450" << 0 << true << "3600.0000";
    QTest::newRow("a year: four SS months and eight FW months")
        << QDate(2005, 1, 1) << QDate(2005, 12, 31) << "500"
        << "400" << 0 << true << "5200.0000";
    QTest::newRow("owner's SS season from April") << QDate(2005, 1, 1) << QDate(2005, 12, 31) << "500"
                                                  << "400" << 4 << true << "5300.0000";
    QTest::newRow("a summer from 10 June, exact shares") << QDate(2005, 6, 10) << QDate(2005, 8, 31) << "500"
                                                         << "400" << 0 << false << "1350.0000";
    QTest::newRow("a summer from 10 June, rounded shares")
        << QDate(2005, 6, 10) << QDate(2005, 8, 31) << "500"
        << "400" << 0 << true << "1500.0000";
    QTest::newRow("17 of 31 days in July") << QDate(2005, 7, 15) << QDate(2005, 7, 31) << "500"
                                           << "400" << 0 << false << "274.1935";
}

void TestContractTotalCost::totalRent() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QString, ssRent);
    QFETCH(QString, fwRent);
    QFETCH(int, ownerSS);
    QFETCH(bool, roundRent);
    QFETCH(QString, total);
    TestEnvironment env;
    programSettings().RoundRent = roundRent;
    const Property property = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"), ownerSS, 0);
    const qint64 contract = addContract(addTenant(), property, begin, end, money(ssRent), money(fwRent));
    QCOMPARE(TotalRentCostByContract(contract).toDecimalString(), total);
    // A total that succeeds raises no platform message.
    QVERIFY(env.platform.messages.isEmpty());
}

// The schedule total ignores the contract's begin and end: 300 + 450.25 + 100 = 850.25.
void TestContractTotalCost::complexContractTotalsItsWholeSchedule() {
    TestEnvironment env;
    ContractTerms terms;
    terms.begin = QDate(2005, 9, 1);
    terms.end = QDate(2006, 4, 30);
    terms.complex = true;
    const qint64 contract = addContract(addTenant(), addProperty(), terms);
    addScheduleRow(contract, QDate(2005, 9, 1), money("300"));
    addScheduleRow(contract, QDate(2006, 1, 15), money("450.25"));
    addScheduleRow(contract, QDate(2007, 1, 1), money("100")); // outside its dates, still counted
    QCOMPARE(TotalRentCostByContract(contract).toDecimalString(), QStringLiteral("850.2500"));
}

// An unknown contract id gives zero Money and exactly one message, which names that id.
void TestContractTotalCost::missingContractShowsItsMessageAndGivesZero() {
    TestEnvironment env;
    QCOMPARE(TotalRentCostByContract(4711), Money());
    QCOMPARE(env.platform.messageTexts(),
             QStringList{QStringLiteral("Error determining total rent - ContractID: 4711")});
}

MARVANE_TEST_MAIN(TestContractTotalCost)
#include "tst_contract_total_cost.moc"
