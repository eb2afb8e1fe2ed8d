#pragma once

#include "accounts/rent_contract.h"
#include "accounts/rent_period.h"
#include "common/money.h"

// The rules that turn a contract and a rent period into rent: occupied days,
// the occupied share of the month (optionally rounded to a whole, half or empty
// month), the season's rent and the rent still due after the payments.
namespace RentRules {

// An exact share of a month: numerator / denominator.
struct MonthShare {
    qint64 numerator = 0;
    qint64 denominator = 1;
    double value() const { return denominator == 0 ? 0.0 : double(numerator) / double(denominator); }
    Money of(Money amount) const { return amount.multipliedByRatio(numerator, denominator); }
};

// Days of the period the contract covers: the period's days less those before
// the contract begins and after it ends; none when it lies outside the period.
int occupancyDays(const RentContract& contract, const RentPeriod& period);

// days / daysInMonth; with rounding a share above one half becomes a whole
// month and one below one half nothing, while exactly one half stays.
MonthShare occupancyShare(int days, int daysInMonth, bool roundRent);

// The month is in the fall/winter season for the contract's owner: season
// months of 0 are replaced by the defaults.
bool isFallWinter(const RentContract& contract, int month, int defaultSSBeginMonth, int defaultFWBeginMonth);

// The rent of the month: the complex schedule's rows due in the period for a
// complex contract, else the share of the season's rent (SSRent or FWRent).
Money rentAmount(const RentContract& contract, const MonthShare& share, Money scheduledRent, int month,
                 int defaultSSBeginMonth, int defaultFWBeginMonth);

// Nothing when a payment settled the month, else what the payments leave
// unpaid (never below zero).
Money rentDue(Money rentAmount, const MonthPayments& payments);

} // namespace RentRules
