#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The regional formats of the program: the short date with a four-digit year,
// the English month names and abbreviations the documents print.
namespace Regional {

// The locale's short date format with a two-digit year widened to four
// ("M/d/yyyy" for the United States).
QString shortDateFormat(const QLocale& locale = QLocale::system());
QString formatShortDate(const QDate& date, const QLocale& locale = QLocale::system());
// Parses a date typed in the short format; two-digit years are taken as 20yy.
QDate parseShortDate(const QString& text, const QLocale& locale = QLocale::system());
// Parses a whole date as a user types it into a date field: the short format
// ("9/1/2026", "9/1/26") or a written form with the month's name ("1 Sep
// 2026", "Sep 1, 2026", "1 September 2026") or "2026-09-01". Invalid when
// the text is none of these.
QDate parseTypedDate(const QString& text, const QLocale& locale = QLocale::system());

// "January" ... "December"; empty for a number outside 1..12.
QString monthName(int month);
// "Jan" ... "Dec"; empty for a number outside 1..12.
QString monthAbbreviation(int month);

} // namespace Regional
