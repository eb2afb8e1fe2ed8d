/*
 * Implements the rent rules as free functions on serial day numbers and Money. Their results feed
 * one another: occupancyDays gives the days that occupancyShare turns into a share, rentAmount
 * applies that share to the season's rent, and rentDue subtracts the month's payments.
 */
#include "accounts/rent_rules.h"

#include "data/season.h"

#include <algorithm>
#include <cmath>

namespace RentRules {

int occupancyDays(const RentContract& contract, const RentPeriod& period) {
    const int first = period.startSerial;
    const int last = period.endSerial;
    // An empty date reads as day 0, which lies before every period.
    if (contract.beginDate > last || contract.endDate < first)
        return 0;
    int unoccupied = 0;
    // Serial dates are floored, so a fractional value counts as its day. For a period of serials
    // 1000 to 1029 and a contract beginning at 1010, 10 days are unoccupied, leaving 20.
    if (contract.beginDate > first)
        unoccupied += int(std::floor(contract.beginDate)) - first;
    if (contract.endDate < last)
        unoccupied += last - int(std::floor(contract.endDate));
    return std::max(0, period.days - unoccupied);
}

MonthShare occupancyShare(int days, int daysInMonth, bool roundRent) {
    // A month without days gives an empty share instead of dividing by zero.
    if (daysInMonth <= 0)
        return {0, 1};
    if (!roundRent)
        return {days, daysInMonth};
    // Doubling the days avoids fractions: 16 of 31 gives 32 > 31, a whole month; 15 of 30 gives
    // exactly half.
    const qint64 twice = 2 * qint64(days);
    if (twice > daysInMonth)
        return {1, 1};
    if (twice < daysInMonth)
        return {0, 1};
    return {1, 2};
}

bool isFallWinter(const RentContract& contract, int month, int defaultSSBeginMonth, int defaultFWBeginMonth) {
    // An owner season month of 0 means unset and falls back to the default.
    const int ssBegin = contract.ownerSSBeginMonth != 0 ? contract.ownerSSBeginMonth : defaultSSBeginMonth;
    const int fwBegin = contract.ownerFWBeginMonth != 0 ? contract.ownerFWBeginMonth : defaultFWBeginMonth;
    return Season::isFallWinter(month, ssBegin, fwBegin);
}

Money rentAmount(const RentContract& contract, const MonthShare& share, Money scheduledRent, int month,
                 int defaultSSBeginMonth, int defaultFWBeginMonth) {
    if (contract.complex)
        return scheduledRent;
    const bool fallWinter = isFallWinter(contract, month, defaultSSBeginMonth, defaultFWBeginMonth);
    return share.of(fallWinter ? contract.fwRent : contract.ssRent);
}

Money rentDue(Money rentAmount, const MonthPayments& payments) {
    // A closed month owes nothing, whatever the payments add up to.
    if (payments.closed)
        return Money();
    const Money left = rentAmount - payments.paid;
    return left.isNegative() ? Money() : left;
}

} // namespace RentRules
