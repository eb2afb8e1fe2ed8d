/*
 * Checks Money, a signed amount stored as a 64-bit count of ten-thousandths, and ScaledDecimal, a
 * count of units with a given number of decimal places. The tests cover the currency, number and
 * four-place decimal strings in the US locale. They also cover ratio products rounded half to
 * even, parsing of typed text, cuts that drop digits toward zero, and the exact database value.
 * Further tests cover the MoneyOverflow exception raised when a result leaves the stored range,
 * and comparison of decimals with different place counts by their value.
 */
#include "common/money.h"
#include "common/scaled_decimal.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

#include <limits>

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void formatting_data();
    void formatting();
    void products_data();
    void products();
    void parsing_data();
    void parsing();
    void cutGoesTowardZero();
    void databaseValueIsExact();
    void resultsBeyondWhatMoneyHoldsAreRefused();
    void decimalsCompareByValue_data();
    void decimalsCompareByValue();
};

void TestMoney::formatting_data() {
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("decimal");
    // Raw values are ten-thousandths: 12345000 / 10000 is 1234.5. The currency and number forms
    // show two places and the decimal form shows four.
    QTest::newRow("thousands") << qint64(12345000) << "$1,234.50"
                               << "1,234.50"
                               << "1234.5000";
    QTest::newRow("five cents") << qint64(500) << "$0.05"
                                << "0.05"
                                << "0.0500";
    QTest::newRow("zero") << qint64(0) << "$0.00"
                          << "0.00"
                          << "0.0000";
    // The currency form puts a negative amount in parentheses, while the number and decimal forms
    // use a leading minus.
    QTest::newRow("negative") << qint64(-12345000) << "($1,234.50)"
                              << "-1,234.50"
                              << "-1234.5000";
    QTest::newRow("small negative") << qint64(-500) << "($0.05)"
                                    << "-0.05"
                                    << "-0.0500";
    // 2741935 is 274.1935. The two-place forms show 274.19 because 35 ten-thousandths is under
    // half a cent.
    QTest::newRow("ten-thousandths shown as cents") << qint64(2741935) << "$274.19"
                                                    << "274.19"
                                                    << "274.1935";
    // Raw 50 is exactly half a cent and shows as 0.01, so display rounding goes away from zero,
    // unlike the half-to-even rounding of multipliedByRatio.
    QTest::newRow("half a cent rounds away from zero") << qint64(50) << "$0.01"
                                                       << "0.01"
                                                       << "0.0050";
    QTest::newRow("millions") << qint64(12345678900000) << "$1,234,567,890.00"
                              << "1,234,567,890.00"
                              << "1234567890.0000";
}

void TestMoney::formatting() {
    QFETCH(qint64, raw);
    QFETCH(QString, currency);
    QFETCH(QString, number);
    QFETCH(QString, decimal);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const Money amount = Money::fromRaw(raw);
    QCOMPARE(amount.toCurrencyString(us), currency);
    QCOMPARE(amount.toNumberString(us), number);
    QCOMPARE(amount.toDecimalString(), decimal);
}

void TestMoney::products_data() {
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("expected");
    // 4250000 * 21 / 30 = 2975000 raw, which is exactly 297.5.
    QTest::newRow("425.00 x 21/30") << qint64(4250000) << qint64(21) << qint64(30) << "297.5000";
    // 5000000 * 17 / 31 = 2741935.48..., which rounds to 2741935, shown as 274.1935.
    QTest::newRow("500.00 x 17/31") << qint64(5000000) << qint64(17) << qint64(31) << "274.1935";
    // 1 * 1 / 2 is 0.5 raw, exactly halfway, so it goes to the even neighbour 0. With raw 3 the
    // quotient 1.5 goes to 2, and -1.5 goes to -2.
    QTest::newRow("half rounds to even down") << qint64(1) << qint64(1) << qint64(2) << "0.0000";
    QTest::newRow("half rounds to even up") << qint64(3) << qint64(1) << qint64(2) << "0.0002";
    QTest::newRow("negative half to even") << qint64(-3) << qint64(1) << qint64(2) << "-0.0002";
    // A zero denominator yields zero rather than throwing.
    QTest::newRow("zero denominator") << qint64(100) << qint64(1) << qint64(0) << "0.0000";
}

void TestMoney::products() {
    QFETCH(qint64, raw);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, expected);
    QCOMPARE(Money::fromRaw(raw).multipliedByRatio(numerator, denominator).toDecimalString(), expected);
}

void TestMoney::parsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "1234.5" << true << "1234.5000";
    QTest::newRow("currency") << "$1,234.50" << true << "1234.5000";
    QTest::newRow("negative sign") << "-$1,234.50" << true << "-1234.5000";
    // Parentheses mark a negative amount, matching the currency format.
    QTest::newRow("parentheses") << "($12.00)" << true << "-12.0000";
    // A fifth decimal is rounded half to even: 0.5 raw becomes 0 and 1.5 raw becomes 2.
    QTest::newRow("five decimals to even") << "0.00005" << true << "0.0000";
    QTest::newRow("five decimals up") << "0.00015" << true << "0.0002";
    QTest::newRow("cents only") << ".05" << true << "0.0500";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("letters") << "abc" << false << "";
    QTest::newRow("two points") << "1.2.3" << false << "";
    // 99999999999999.9999 is the largest amount that parsing accepts. One more whole digit is
    // refused, although products such as largest * 9 below still compute.
    QTest::newRow("the largest amount") << "99,999,999,999,999.9999" << true << "99999999999999.9999";
    QTest::newRow("beyond the largest amount") << "100,000,000,000,000" << false << "";
}

void TestMoney::parsing() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, expected);
    const auto parsed = Money::parse(text, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(parsed->toDecimalString(), expected);
}

void TestMoney::cutGoesTowardZero() {
    // cutToCents drops the last two digits toward zero: 2741999 becomes 2741900 rather than
    // rounding up to 274.20, and the negative amount mirrors it.
    QCOMPARE(Money::fromRaw(2741999).cutToCents().toDecimalString(), QStringLiteral("274.1900"));
    QCOMPARE(Money::fromRaw(-2741999).cutToCents().toDecimalString(), QStringLiteral("-274.1900"));
    // cutRatio also truncates: 100 units is 1000000 raw, times 2/3 gives 666666.67, which is cut
    // to 666666.
    QCOMPARE(Money::fromUnits(100).cutRatio(2, 3).toDecimalString(), QStringLiteral("66.6666"));
    QCOMPARE(Money::fromUnits(-100).cutRatio(2, 3).toDecimalString(), QStringLiteral("-66.6666"));
}

void TestMoney::databaseValueIsExact() {
    // toDb is expected to give a LongLong, and fromDb must rebuild the same amount from it, so no
    // digit is lost on the round trip.
    const Money amount = *Money::fromDecimalString(QStringLiteral("92233720368.5477"));
    QCOMPARE(Money::fromDb(amount.toDb()), amount);
    QCOMPARE(amount.toDb().typeId(), QMetaType::LongLong);
    // A null database value becomes the default Money.
    QCOMPARE(Money::fromDb(QVariant()), Money());
    // 850000 raw is 85.00, and 85.00 * 0.085 = 7.225. The result must be exactly 7.2250 even
    // though the double factor is not exact.
    QCOMPARE(Money::fromRaw(850000).multipliedBy(0.085).toDecimalString(), QStringLiteral("7.2250"));
}

void TestMoney::resultsBeyondWhatMoneyHoldsAreRefused() {
    const Money largest = *Money::fromDecimalString(QStringLiteral("99999999999999.9999"));
    // most and least are the qint64 extremes, with least kept one above the minimum.
    const Money most = Money::fromRaw(std::numeric_limits<qint64>::max());
    const Money least = Money::fromRaw(std::numeric_limits<qint64>::min() + 1);
    // Within range the arithmetic is exact.
    QCOMPARE((largest * 9).toDecimalString(), QStringLiteral("899999999999999.9991"));
    QCOMPARE((largest - largest - largest).toDecimalString(), QStringLiteral("-99999999999999.9999"));
    // Beyond it the result is refused, never wrapped to the other sign.
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, most + Money::fromRaw(1));
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, least - Money::fromRaw(2));
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, largest * 10);
    Money total;
    // Adding the largest amount twelve times passes the qint64 limit partway through and must
    // throw rather than wrap.
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, for (int month = 0; month < 12; ++month) total += largest);
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, largest.multipliedByRatio(100, 1));
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, largest.cutRatio(100, 1));
    QVERIFY_THROWS_EXCEPTION(MoneyOverflow, largest.multipliedBy(1000.0));
    // A default-constructed exception still carries a message.
    QVERIFY(!MoneyOverflow().message().isEmpty());
}

void TestMoney::decimalsCompareByValue_data() {
    QTest::addColumn<qint64>("leftUnits");
    QTest::addColumn<int>("leftPlaces");
    QTest::addColumn<qint64>("rightUnits");
    QTest::addColumn<int>("rightPlaces");
    QTest::addColumn<int>("order"); // -1 less, 0 equal, 1 more
    // ScaledDecimal(units, places) is units / 10^places, so 15 at 1 place and 150 at 2 places are
    // both 1.5 and compare equal.
    QTest::newRow("same value, more decimals") << qint64(15) << 1 << qint64(150) << 2 << 0;
    QTest::newRow("whole against decimals") << qint64(2) << 0 << qint64(15) << 1 << 1;
    // 3 against 2.999999: the right side has more units but a smaller value, so the comparison
    // must align the scales rather than compare the raw units.
    QTest::newRow("fewer units, larger value") << qint64(3) << 0 << qint64(2999999) << 6 << 1;
    QTest::newRow("negatives") << qint64(-15) << 1 << qint64(-149) << 2 << -1;
    QTest::newRow("zero at any places") << qint64(0) << 0 << qint64(0) << 6 << 0;
    // MaxUnits at 0 places against MaxUnits at 6 places: the order must come out as "more" without
    // overflowing while the places are aligned.
    QTest::newRow("largest amounts do not overflow")
        << ScaledDecimal::MaxUnits << 0 << ScaledDecimal::MaxUnits << 6 << 1;
}

void TestMoney::decimalsCompareByValue() {
    QFETCH(qint64, leftUnits);
    QFETCH(int, leftPlaces);
    QFETCH(qint64, rightUnits);
    QFETCH(int, rightPlaces);
    QFETCH(int, order);
    const ScaledDecimal left(leftUnits, leftPlaces);
    const ScaledDecimal right(rightUnits, rightPlaces);
    QCOMPARE(left == right, order == 0);
    QCOMPARE(left < right, order < 0);
    QCOMPARE(left > right, order > 0);
    // Swapping the operands checks that < and > mirror each other.
    QCOMPARE(right<left, order> 0);
}

MARVANE_TEST_MAIN(TestMoney)
#include "tst_money.moc"
