#pragma once

#include "accounts/rent_rules.h"

#include <QDate>

// The share of a calendar month that a contract covers, as contract totals
// count it: from the rent begin day of the month to its last day, rounded to a
// whole, half or empty month when asked.
namespace OccupancyFactors {

// The exact share; an empty date counts as the day the serial numbers start from.
RentRules::MonthShare share(int year, int month, bool roundRent, const QDate& endDate, const QDate& beginDate,
                            int rentBeginDay);

} // namespace OccupancyFactors

// The share as a fraction, with the program's rent begin day.
double OccupancyFactor(int year, int month, bool roundRent, const QDate& endDate, const QDate& beginDate);
