#include "common/regional.h"
#include "common/serial_date.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

class TestDates : public QObject {
    Q_OBJECT
private slots:
    void serialNumbers_data();
    void serialNumbers();
    void shortDateHasFourDigitYear();
    void monthNames();
    void nullDatesStayEmpty();
};

void TestDates::serialNumbers_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("serial");
    QTest::newRow("first of 2001") << QDate(2001, 1, 1) << 36892;
    QTest::newRow("epoch") << QDate(1899, 12, 30) << 0;
    QTest::newRow("leap day") << QDate(2004, 2, 29) << 38046;
    QTest::newRow("year 2026") << QDate(2026, 12, 11) << 46367;
}

void TestDates::serialNumbers() {
    QFETCH(QDate, date);
    QFETCH(int, serial);
    QCOMPARE(SerialDate::fromDate(date), serial);
    QCOMPARE(SerialDate::toDate(serial), date);
    QCOMPARE(SerialDate::fromDb(SerialDate::toDb(date)), date);
    // A time of day (association entries) still reads as the same date.
    QCOMPARE(SerialDate::toDate(serial + 0.0003), date);
}

void TestDates::shortDateHasFourDigitYear() {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(Regional::shortDateFormat(us), QStringLiteral("M/d/yyyy"));
    QCOMPARE(Regional::formatShortDate(QDate(2004, 3, 5), us), QStringLiteral("3/5/2004"));
    QCOMPARE(Regional::parseShortDate(QStringLiteral("3/5/2004"), us), QDate(2004, 3, 5));
    const QLocale german(QLocale::German, QLocale::Germany);
    QVERIFY(Regional::formatShortDate(QDate(2004, 3, 5), german).endsWith(QLatin1String("2004")));
}

void TestDates::monthNames() {
    QCOMPARE(Regional::monthName(1), QStringLiteral("January"));
    QCOMPARE(Regional::monthName(12), QStringLiteral("December"));
    QCOMPARE(Regional::monthAbbreviation(9), QStringLiteral("Sep"));
    QCOMPARE(Regional::monthName(0), QString());
    QCOMPARE(Regional::monthAbbreviation(13), QString());
}

void TestDates::nullDatesStayEmpty() {
    QVERIFY(SerialDate::toDb(QDate()).isNull());
    QVERIFY(!SerialDate::fromDb(QVariant()).isValid());
    QCOMPARE(Regional::formatShortDate(QDate()), QString());
}

MARVANE_TEST_MAIN(TestDates)
#include "tst_dates.moc"
