/*
 * Checks the date helpers: SerialDate's day numbers and the form dates take in the database, and
 * Regional's short dates, parsing of typed dates, month names and handling of null dates.
 * Data-driven slots pair a table of rows with one check, so each row is reported on its own.
 */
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
    void typedDates_data();
    void typedDates();
    void monthNames();
    void nullDatesStayEmpty();
};

void TestDates::serialNumbers_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("serial");
    QTest::newRow("first of 2001") << QDate(2001, 1, 1) << 36892;
    // Serial 0 anchors the count, and the leap-day row checks that the extra February day is
    // counted.
    QTest::newRow("epoch") << QDate(1899, 12, 30) << 0;
    QTest::newRow("leap day") << QDate(2004, 2, 29) << 38046;
    QTest::newRow("year 2026") << QDate(2026, 12, 11) << 46367;
}

void TestDates::serialNumbers() {
    QFETCH(QDate, date);
    QFETCH(int, serial);
    QCOMPARE(SerialDate::fromDate(date), serial);
    // Every row must convert both ways.
    QCOMPARE(SerialDate::toDate(serial), date);
    // A date must come back unchanged from its database form, whatever that form is.
    QCOMPARE(SerialDate::fromDb(SerialDate::toDb(date)), date);
    // A time of day (association entries) still reads as the same date.
    QCOMPARE(SerialDate::toDate(serial + 0.0003), date);
}

void TestDates::shortDateHasFourDigitYear() {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The US pattern must carry four y's so the century is never dropped; the German form is only
    // checked to end in the full year, since its separators differ.
    QCOMPARE(Regional::shortDateFormat(us), QStringLiteral("M/d/yyyy"));
    QCOMPARE(Regional::formatShortDate(QDate(2004, 3, 5), us), QStringLiteral("3/5/2004"));
    QCOMPARE(Regional::parseShortDate(QStringLiteral("3/5/2004"), us), QDate(2004, 3, 5));
    const QLocale german(QLocale::German, QLocale::Germany);
    QVERIFY(Regional::formatShortDate(QDate(2004, 3, 5), german).endsWith(QLatin1String("2004")));
}

void TestDates::typedDates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("short date") << "9/1/2026" << QDate(2026, 9, 1);
    // The two-digit year 26 must come back as 2026.
    QTest::newRow("two-digit year") << "9/1/26" << QDate(2026, 9, 1);
    QTest::newRow("day and short month") << "1 Sep 2026" << QDate(2026, 9, 1);
    QTest::newRow("lower case, extra blanks") << "  1  sep 2026 " << QDate(2026, 9, 1);
    QTest::newRow("day and month name") << "1 September 2026" << QDate(2026, 9, 1);
    QTest::newRow("month first with comma") << "Sep 1, 2026" << QDate(2026, 9, 1);
    QTest::newRow("month name first") << "September 1 2026" << QDate(2026, 9, 1);
    QTest::newRow("with hyphens") << "1-Sep-2026" << QDate(2026, 9, 1);
    QTest::newRow("ISO") << "2026-09-01" << QDate(2026, 9, 1);
    // Input that names no real day gives a null QDate instead of being rolled over into the next
    // month.
    QTest::newRow("no such day") << "2/30/2026" << QDate();
    QTest::newRow("no date") << "soon" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestDates::typedDates() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Every row is parsed with the US locale, so numeric dates are read month first.
    QCOMPARE(Regional::parseTypedDate(typed, us), date);
}

void TestDates::monthNames() {
    QCOMPARE(Regional::monthName(1), QStringLiteral("January"));
    QCOMPARE(Regional::monthName(12), QStringLiteral("December"));
    QCOMPARE(Regional::monthAbbreviation(9), QStringLiteral("Sep"));
    // Month numbers outside 1 to 12, such as 0 and 13, give an empty string.
    QCOMPARE(Regional::monthName(0), QString());
    QCOMPARE(Regional::monthAbbreviation(13), QString());
}

void TestDates::nullDatesStayEmpty() {
    // A null date becomes a null database value, and a null variant reads back as an invalid date.
    QVERIFY(SerialDate::toDb(QDate()).isNull());
    QVERIFY(!SerialDate::fromDb(QVariant()).isValid());
    // The call without a locale must also give an empty string for a null date.
    QCOMPARE(Regional::formatShortDate(QDate()), QString());
}

MARVANE_TEST_MAIN(TestDates)
#include "tst_dates.moc"
