/*
 * Unit tests for TLoan, the level-payment amortization model. Each case builds a loan from
 * principal, annual rate, period count, first payment year and first payment month. It calls
 * calculate() to fill schedule(), then checks the payment, the per-period figures, the payoff
 * text, life interest and balance lookups. Money values are compared exactly, at four decimals
 * through toDecimalString() and at cents through toCurrencyString().
 */
#include "property/loan.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

class TestLoan : public QObject {
    Q_OBJECT
private slots:
    void thirtyYearLoan();
    void levelPayment_data();
    void levelPayment();
    void zeroRatePaysPrincipalOnly();
    void termOfZeroYearsMeansTwelvePeriods();
    void periodsRunAcrossTheYearEnd();
    void balanceAfterMonths_data();
    void balanceAfterMonths();
    void elapsedMonths_data();
    void elapsedMonths();
    void scheduleStopsAt99Years();
};

void TestLoan::thirtyYearLoan() {
    // A first payment in 1/2004 with 360 monthly periods puts the last one in 12/2033.
    TLoan loan(Money::fromUnits(100000), 0.07, 360, 2004, 1);
    loan.calculate();
    QCOMPARE(loan.payment().toDecimalString(), QStringLiteral("665.3025"));
    QCOMPARE(loan.payment().toCurrencyString(), QStringLiteral("$665.30"));
    QCOMPARE(loan.schedule().size(), 360);
    const LoanPeriod& first = loan.schedule().first();
    QCOMPARE(first.beginBalance, Money::fromUnits(100000));
    // First-month interest is 100000 × 0.07 / 12 = 583.3333; the rest of the 665.3025 payment,
    // 81.9692, goes to principal.
    QCOMPARE(first.interest.toDecimalString(), QStringLiteral("583.3333"));
    QCOMPARE(first.principal.toDecimalString(), QStringLiteral("81.9692"));
    const LoanPeriod& last = loan.schedule().last();
    QCOMPARE(last.endingBalance, Money());
    // The final period pays off whatever balance remains, so its payment is near the level one but
    // not required to equal it.
    QCOMPARE(last.principal, last.beginBalance);
    QVERIFY(last.payment > Money::fromUnits(665) && last.payment < Money::fromUnits(666));
    QCOMPARE(last.month, 12);
    QCOMPARE(last.year, 2033);
    QCOMPARE(loan.payoffText(), QStringLiteral("12/2033"));
    // Close to 360 × 665.3025 − 100000 = 139,508.90; the adjusted last payment accounts for the
    // cent of difference.
    QCOMPARE(loan.lifeInterest().toCurrencyString(), QStringLiteral("$139,508.89"));
    // Each period's begin balance is the ending balance of the one before.
    for (int k = 1; k < loan.schedule().size(); ++k)
        QCOMPARE(loan.schedule()[k].beginBalance, loan.schedule()[k - 1].endingBalance);
}

void TestLoan::levelPayment_data() {
    QTest::addColumn<qint64>("principalUnits");
    QTest::addColumn<double>("annualRate");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("payment");
    // Rows pass the annual rate; the test divides by twelve because levelPayment takes the monthly
    // rate.
    QTest::newRow("100000 at 7% for 30 years") << qint64(100000) << 0.07 << 360 << "665.3025";
    QTest::newRow("no interest, even") << qint64(1200) << 0.0 << 12 << "100.0000";
    QTest::newRow("no interest, rounded half to even") << qint64(1) << 0.0 << 16 << "0.0625";
    // 100 / 3 is carried to four decimals as 33.3333.
    QTest::newRow("no interest, a third") << qint64(100) << 0.0 << 3 << "33.3333";
    // Nothing borrowed gives a zero payment whatever the rate.
    QTest::newRow("nothing borrowed") << qint64(0) << 0.05 << 60 << "0.0000";
}

void TestLoan::levelPayment() {
    QFETCH(qint64, principalUnits);
    QFETCH(double, annualRate);
    QFETCH(int, periods);
    QFETCH(QString, payment);
    QCOMPARE(
        TLoan::levelPayment(Money::fromUnits(principalUnits), annualRate / 12.0L, periods).toDecimalString(),
        payment);
}

void TestLoan::zeroRatePaysPrincipalOnly() {
    TLoan loan(Money::fromUnits(100), 0.0, 3, 2005, 6);
    loan.calculate();
    QCOMPARE(loan.payment().toDecimalString(), QStringLiteral("33.3333"));
    for (const LoanPeriod& period : loan.schedule())
        QCOMPARE(period.interest, Money());
    // Three payments of 33.3333 leave 0.0001 owing, which the last period adds to clear the
    // balance.
    QCOMPARE(loan.schedule().last().payment.toDecimalString(), QStringLiteral("33.3334"));
    QCOMPARE(loan.schedule().last().endingBalance, Money());
    QCOMPARE(loan.lifeInterest().toCurrencyString(), QStringLiteral("$0.00"));
}

void TestLoan::termOfZeroYearsMeansTwelvePeriods() {
    // A period count of zero is treated as twelve periods.
    TLoan loan(Money::fromUnits(1200), 0.06, 0, 2005, 1);
    loan.calculate();
    QCOMPARE(loan.periods(), 12);
    QCOMPARE(loan.schedule().size(), 12);
    QCOMPARE(loan.payoffText(), QStringLiteral("12/2005"));
}

void TestLoan::periodsRunAcrossTheYearEnd() {
    // Starting in 12/2004 the month wraps to 1 and the year advances; 24 periods end in 11/2006.
    TLoan loan(Money::fromUnits(5000), 0.05, 24, 2004, 12);
    loan.calculate();
    QStringList months;
    for (int k = 0; k < 4; ++k)
        months << TLoan::periodText(loan.schedule()[k].month, loan.schedule()[k].year);
    QCOMPARE(months, QStringList({"12/2004", "1/2005", "2/2005", "3/2005"}));
    QCOMPARE(loan.payoffText(), QStringLiteral("11/2006"));
}

void TestLoan::balanceAfterMonths_data() {
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("periodIndex"); // -1: nothing owed
    QTest::newRow("origination month") << 0 << 0;
    QTest::newRow("one year in") << 12 << 12;
    QTest::newRow("359 months: the last period") << 359 << 359;
    QTest::newRow("360 months: paid off") << 360 << -1;
    QTest::newRow("long after") << 500 << -1;
}

void TestLoan::balanceAfterMonths() {
    QFETCH(int, elapsed);
    QFETCH(int, periodIndex);
    // balanceAfter(k) is the begin balance of period k, and zero once k reaches the 360-period
    // term.
    TLoan loan(Money::fromUnits(100000), 0.07, 360, 1975, 6);
    loan.calculate();
    const Money expected = periodIndex < 0 ? Money() : loan.schedule()[periodIndex].beginBalance;
    QCOMPARE(loan.balanceAfter(elapsed), expected);
    if (periodIndex == 0)
        QCOMPARE(expected, Money::fromUnits(100000));
    // The last period's begin balance is a little under one payment.
    if (periodIndex == 359)
        QVERIFY(expected > Money::fromUnits(600) && expected < Money::fromUnits(700));
}

void TestLoan::elapsedMonths_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("elapsed");
    // Only year and month count: 12/31/2004 is still month zero of a loan starting 12/2004, and
    // 1/1/2005 is month one.
    QTest::newRow("same month") << QDate(2004, 12, 31) << 0;
    QTest::newRow("next month") << QDate(2005, 1, 1) << 1;
    // Dates before the loan give zero, not a negative count.
    QTest::newRow("earlier than the loan") << QDate(2004, 3, 1) << 0;
    QTest::newRow("359 months") << QDate(2034, 11, 15) << 359;
    // 12/2004 to 12/2034 is 360 months; 11/2034 is 359.
    QTest::newRow("360 months") << QDate(2034, 12, 15) << 360;
}

void TestLoan::elapsedMonths() {
    QFETCH(QDate, today);
    QFETCH(int, elapsed);
    TLoan loan(Money::fromUnits(1000), 0.07, 360, 2004, 12);
    QCOMPARE(loan.elapsedMonths(today), elapsed);
}

void TestLoan::scheduleStopsAt99Years() {
    // 1200 periods are requested, but the schedule is cut at MaxPeriods; running from 1/2000 to
    // 12/2098, the last period still ends with nothing owed.
    TLoan loan(Money::fromUnits(100000), 0.05, 1200, 2000, 1);
    loan.calculate();
    QCOMPARE(loan.schedule().size(), TLoan::MaxPeriods);
    QCOMPARE(loan.schedule().last().endingBalance, Money());
    QCOMPARE(loan.payoffText(), QStringLiteral("12/2098"));
}

MARVANE_TEST_MAIN(TestLoan)
#include "tst_loan.moc"
