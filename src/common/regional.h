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

// "January" ... "December"; empty for a number outside 1..12.
QString monthName(int month);
// "Jan" ... "Dec"; empty for a number outside 1..12.
QString monthAbbreviation(int month);

} // namespace Regional
