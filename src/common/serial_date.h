#pragma once

#include <QDate>
#include <QVariant>

// Dates as the database keeps them: serial day numbers, the whole days since
// 30 December 1899 (36892 is 1 January 2001). SQL built by the program compares
// date fields with these numbers directly.
namespace SerialDate {

constexpr int FirstOf2001 = 36892;

QDate epoch();
int fromDate(const QDate& date);
QDate toDate(double serial);
// A database value (REAL); NULL or an invalid date reads as an invalid QDate.
QDate fromDb(const QVariant& value);
// NULL for an invalid date.
QVariant toDb(const QDate& date);
// The serial number as SQL text: "36892".
QString sqlText(const QDate& date);

} // namespace SerialDate
