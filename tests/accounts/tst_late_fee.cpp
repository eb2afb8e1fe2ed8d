/*
 * Checks LateFeeDue for June 2005 against a contract and payments built with the rent fixture,
 * each test inside its own TestEnvironment. The data-driven rows set RentBeginDay and MaxLateFee,
 * build one tenant, property and contract with a flat fee of 25 and a daily fee of 5, add payments
 * through addPayments, and compare the fee's four-place decimal string. The rows show the fee as
 * the flat amount plus the daily amount for each day after the late date, which is the due day
 * plus the grace days. Further tests cover two contracts of one tenant sharing a month, complex
 * contracts whose schedule rows set the due date, and an id with no contract.
 */
#include "accounts/late_fee.h"
#include "data/program_settings.h"
#include "rent_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

using namespace RentFixture;

// LateFeeDue: due day, grace days, flat and daily fee, Max Late Fee, the
// begin date rule, payments that settle the month or carry IgnoreLateFee, and
// complex schedules.
class TestLateFee : public QObject {
    Q_OBJECT
private slots:
    void lateFee_data();
    void lateFee();
    void ignoreLateFeeOnAnyContractOfTheTenant();
    void tenantTotalDecidesWhetherRentIsOwed();
    void complexContractIsDueOnItsFirstRowOfTheCalendarMonth_data();
    void complexContractIsDueOnItsFirstRowOfTheCalendarMonth();
    void unknownContractHasNoFee();

private:
    // "100p" a partial payment of 100, "500f" a full one; an "i" adds IgnoreLateFee.
    static void addPayments(qint64 tenant, qint64 contract, const QStringList& payments);
};

// Each entry must end in 'p' or 'f', optionally followed by 'i', because the second chop drops the
// last character whatever it is. Every payment is booked to June 2005, the month that each
// LateFeeDue call in this file asks about.
void TestLateFee::addPayments(qint64 tenant, qint64 contract, const QStringList& payments) {
    for (QString payment : payments) {
        // 'i' is tested first because it follows the p or f: "50pi" becomes "50p" here, and then
        // "50" with partial set.
        const bool ignore = payment.endsWith(QLatin1Char('i'));
        if (ignore)
            payment.chop(1);
        const bool partial = payment.endsWith(QLatin1Char('p'));
        payment.chop(1);
        addPayment(tenant, contract, 6, 2005, money(payment), partial, ignore);
    }
}

void TestLateFee::lateFee_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<int>("rentDueDay");
    QTest::addColumn<int>("graceDays");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("asOf");
    QTest::addColumn<QString>("maxLateFee");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("fee");
    const QDate jan1(2005, 1, 1);
    const QStringList none;
    // Due day 1 plus 5 grace days puts the late date on the 6th, so as of the 10th the fee is 25 +
    // 4 × 5 = 45.
    QTest::newRow("as of the 10th: late date the 6th, 4 days late")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 10) << "-1" << none << "45.0000";
    // Max Late Fee cuts the 45.00 above to 30.00, while the rows with "-1" and "0" both leave it
    // uncapped.
    QTest::newRow("Max Late Fee 30 caps 45.00")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 10) << "30" << none << "30.0000";
    QTest::newRow("Max Late Fee 0: no limit")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 10) << "0" << none << "45.0000";
    QTest::newRow("as of the 5th: not late yet")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 5) << "-1" << none << "0.0000";
    QTest::newRow("on the late date: the flat fee")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 6) << "-1" << none << "25.0000";
    // With no grace days the late date is the due day itself, and on that day only the flat 25
    // applies.
    QTest::newRow("no grace days: late on the due day")
        << 1 << 1 << 0 << jan1 << QDate(2005, 6, 1) << "-1" << none << "25.0000";
    QTest::newRow("rent due day 0 counts as the 1st")
        << 1 << 0 << 5 << jan1 << QDate(2005, 6, 10) << "-1" << none << "45.0000";
    // Due on the 15th plus 5 grace days makes the 20th the late date, so the 25th is 5 days later:
    // 25 + 5 × 5 = 50.
    QTest::newRow("rent due day 15") << 1 << 15 << 5 << jan1 << QDate(2005, 6, 25) << "-1" << none
                                     << "50.0000";
    // June has 30 days, so due day 31 falls on the 30th and the late date on July 5th; July 10th
    // is 5 days later, giving 25 + 25 = 50.
    QTest::newRow("rent due day 31 in June: due the 30th")
        << 1 << 31 << 5 << jan1 << QDate(2005, 7, 10) << "-1" << none << "50.0000";
    // A contract that begins on or after the late date owes no fee for the month, while one that
    // begins a day earlier owes the full 45.
    QTest::newRow("contract beginning after the late date")
        << 1 << 1 << 5 << QDate(2005, 6, 8) << QDate(2005, 6, 20) << "-1" << none << "0.0000";
    QTest::newRow("contract beginning on the late date")
        << 1 << 1 << 5 << QDate(2005, 6, 6) << QDate(2005, 6, 20) << "-1" << none << "0.0000";
    QTest::newRow("contract beginning the day before the late date")
        << 1 << 1 << 5 << QDate(2005, 6, 5) << QDate(2005, 6, 10) << "-1" << none << "45.0000";
    // With RentBeginDay 15, a contract beginning June 12 is still charged from the 6th: 25 + 14
    // days × 5 = 95.
    QTest::newRow("begin day 15 moves the begin date rule")
        << 15 << 1 << 5 << QDate(2005, 6, 12) << QDate(2005, 6, 20) << "-1" << none << "95.0000";
    QTest::newRow("month settled by a full payment")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 10) << "-1" << QStringList{"500f"} << "0.0000";
    QTest::newRow("a partial payment leaves rent due")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 10) << "-1" << QStringList{"100p"} << "45.0000";
    // IgnoreLateFee on the second partial payment clears the month's fee, even though the first
    // payment carried no flag.
    QTest::newRow("IgnoreLateFee on a later payment of the month")
        << 1 << 1 << 5 << jan1 << QDate(2005, 6, 10) << "-1" << QStringList{"100p", "50pi"} << "0.0000";
}

void TestLateFee::lateFee() {
    QFETCH(int, rentBeginDay);
    QFETCH(int, rentDueDay);
    QFETCH(int, graceDays);
    QFETCH(QDate, begin);
    QFETCH(QDate, asOf);
    QFETCH(QString, maxLateFee);
    QFETCH(QStringList, payments);
    QFETCH(QString, fee);
    TestEnvironment env;
    programSettings().RentBeginDay = rentBeginDay;
    programSettings().MaxLateFee = money(maxLateFee);
    const qint64 tenant = addTenant();
    ContractTerms terms;
    terms.begin = begin;
    terms.end = QDate(2005, 12, 31);
    terms.rentDueDay = rentDueDay;
    terms.gracePeriodDays = graceDays;
    terms.lateFee = money("25");
    terms.dailyLateFee = money("5");
    const qint64 contract = addContract(tenant, addProperty(), terms);
    addPayments(tenant, contract, payments);

    // The month is always June 2005 and only asOf varies, so the reference date alone decides how
    // many days are counted late.
    QCOMPARE(LateFeeDue(6, 2005, contract, asOf).toDecimalString(), fee);
}

void TestLateFee::ignoreLateFeeOnAnyContractOfTheTenant() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const Property property = addProperty();
    ContractTerms first;
    first.begin = QDate(2005, 1, 1);
    first.end = QDate(2005, 6, 14);
    first.lateFee = money("25");
    ContractTerms second = first;
    second.begin = QDate(2005, 6, 15);
    second.end = QDate(2005, 12, 31);
    const qint64 firstContract = addContract(tenant, property, first);
    const qint64 secondContract = addContract(tenant, property, second);
    const QDate asOf(2005, 6, 20);
    // Neither contract has a payment yet, so on the 20th the first contract owes the flat 25;
    // these terms set no daily fee.
    QCOMPARE(LateFeeDue(6, 2005, firstContract, asOf).toDecimalString(), QStringLiteral("25.0000"));

    // The first payment is partial and carries no flag. The second carries IgnoreLateFee, which
    // clears June's fee for both of the tenant's contracts, not only for the one it was paid on.
    addPayment(tenant, secondContract, 6, 2005, money("10"), true);
    addPayment(tenant, secondContract, 6, 2005, money("10"), true, true);
    QCOMPARE(LateFeeDue(6, 2005, firstContract, asOf), Money());
    QCOMPARE(LateFeeDue(6, 2005, secondContract, asOf), Money());
    // Other months keep their fee.
    QCOMPARE(LateFeeDue(7, 2005, secondContract, QDate(2005, 7, 20)).toDecimalString(),
             QStringLiteral("25.0000"));
}

void TestLateFee::tenantTotalDecidesWhetherRentIsOwed() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const Property property = addProperty();
    ContractTerms paidTerms;
    paidTerms.begin = QDate(2005, 1, 1);
    paidTerms.end = QDate(2005, 6, 14);
    paidTerms.lateFee = money("25");
    ContractTerms owingTerms = paidTerms;
    owingTerms.begin = QDate(2005, 6, 15);
    owingTerms.end = QDate(2005, 12, 31);
    const qint64 paid = addContract(tenant, property, paidTerms);
    const qint64 owing = addContract(tenant, property, owingTerms);
    // A full payment of 1 on the paid contract still leaves the tenant owing rent on the other
    // June contract, so the fee stays.
    addPayment(tenant, paid, 6, 2005, money("1"), false);
    // The paid contract's fee follows the tenant's total due for the month.
    QCOMPARE(LateFeeDue(6, 2005, paid, QDate(2005, 6, 20)).toDecimalString(), QStringLiteral("25.0000"));
    // Once the owing contract also has a full payment, the tenant owes nothing for June and the
    // paid contract's fee drops to zero.
    addPayment(tenant, owing, 6, 2005, money("1"), false);
    QCOMPARE(LateFeeDue(6, 2005, paid, QDate(2005, 6, 20)), Money());
}

void TestLateFee::complexContractIsDueOnItsFirstRowOfTheCalendarMonth_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<QList<QDate>>("dueDates");
    QTest::addColumn<QDate>("asOf");
    QTest::addColumn<QString>("fee");
    // The earlier date, June 10, decides even though it is added second. Its late date is the
    // 15th, so the 20th is 5 days later: 25 + 5 × 5 = 50.
    QTest::newRow("first of two rows, late 5 days later")
        << 1 << QList<QDate>{QDate(2005, 6, 20), QDate(2005, 6, 10)} << QDate(2005, 6, 20) << "50.0000";
    QTest::newRow("before its late date")
        << 1 << QList<QDate>{QDate(2005, 6, 10)} << QDate(2005, 6, 14) << "0.0000";
    // With RentBeginDay 15, a July 5 row lies in the rent period but outside calendar June, so it
    // does not make June's rent due.
    QTest::newRow("row in the rent period but not in the calendar month")
        << 15 << QList<QDate>{QDate(2005, 7, 5)} << QDate(2005, 7, 20) << "0.0000";
    // Only a July row exists, so June has no due date and therefore no fee.
    QTest::newRow("no row in the month: nothing owed")
        << 1 << QList<QDate>{QDate(2005, 7, 1)} << QDate(2005, 6, 30) << "0.0000";
}

void TestLateFee::complexContractIsDueOnItsFirstRowOfTheCalendarMonth() {
    QFETCH(int, rentBeginDay);
    QFETCH(QList<QDate>, dueDates);
    QFETCH(QDate, asOf);
    QFETCH(QString, fee);
    TestEnvironment env;
    programSettings().RentBeginDay = rentBeginDay;
    const qint64 tenant = addTenant();
    ContractTerms terms;
    terms.begin = QDate(2005, 1, 1);
    terms.end = QDate(2005, 12, 31);
    terms.complex = true;
    terms.lateFee = money("25");
    terms.dailyLateFee = money("5");
    const qint64 contract = addContract(tenant, addProperty(), terms);
    // Each date becomes one schedule row of 300; for a complex contract these rows, not the terms,
    // set when rent is due.
    for (const QDate& due : dueDates)
        addScheduleRow(contract, due, money("300"));
    QCOMPARE(LateFeeDue(6, 2005, contract, asOf).toDecimalString(), fee);
}

void TestLateFee::unknownContractHasNoFee() {
    TestEnvironment env;
    // Id 4711 is never created, so no contract matches and the result is an empty Money.
    QCOMPARE(LateFeeDue(6, 2005, 4711, QDate(2005, 6, 30)), Money());
}

MARVANE_TEST_MAIN(TestLateFee)
#include "tst_late_fee.moc"
