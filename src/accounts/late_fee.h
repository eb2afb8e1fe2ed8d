#pragma once

#include "accounts/rent_contract.h"
#include "accounts/rent_period.h"
#include "common/money.h"

#include <QDate>

#include <functional>
#include <optional>

// The late fee of a contract for a rent month as of a day. Rent is due on the
// contract's rent due day (1st when empty, the last day when the month is
// shorter) or, for a complex contract, on its first schedule row of the
// calendar month; it is late after the grace days; the fee is the flat late
// fee plus the daily fee for each day after that, limited by Max Late Fee when
// that is above 0. Nothing is due when the tenant owes no rent in the period
// or a payment of the month carries IgnoreLateFee.
namespace LateFee {

// The earliest schedule due date of the contract between two days, both included.
using ScheduleLookup = std::function<std::optional<double>(qint64 contractId, int firstDay, int lastDay)>;

// tenantRentDue and lateFeeHandled are the results of the tenant's rent month
// (all the tenant's contracts in the period).
Money compute(const RentContract& contract, const RentPeriod& period, Money tenantRentDue,
              bool lateFeeHandled, const ScheduleLookup& earliestDueDate, const QDate& asOfDate,
              Money maxLateFee);

} // namespace LateFee

// The late fee of the contract for the month as of the day, with the rent
// settings of the program; 0 for a contract that does not exist.
Money LateFeeDue(int month, int year, qint64 contractId, const QDate& asOfDate);
