#pragma once

#include <QDate>

// The rent month of a year and month: it starts on the rent begin day (limited
// to the days of the month) and lasts as many days as the calendar month has,
// so with begin day 15 the March period runs from 15 March to 14 April.
struct RentPeriod {
    int year = 0;
    int month = 0;
    int rentBeginDay = 1; // limited to 1 ... days
    int days = 0;         // days of the calendar month
    QDate start;
    QDate end;
    int startSerial = 0; // serial day numbers of start and end
    int endSerial = 0;

    // An invalid period (no days) for a month outside 1 ... 12 or a year the
    // calendar does not know.
    static RentPeriod of(int year, int month, int rentBeginDay);

    bool isValid() const { return days > 0; }
    // First and last day of the calendar month (not of the rent period).
    QDate calendarMonthStart() const { return QDate(year, month, 1); }
    QDate calendarMonthEnd() const { return QDate(year, month, days); }
    // Months counted from year 0, so that consecutive months differ by one.
    int monthIndex() const { return monthIndexOf(year, month); }
    static int monthIndexOf(int year, int month) { return year * 12 + month - 1; }
};
