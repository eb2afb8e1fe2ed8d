/*
 * Separates the fee rule from its data. LateFee::compute works only on a contract, a rent period,
 * the tenant's month results and a schedule lookup passed in as a function. LateFeeDue reads the
 * contract, runs a TContractMonth for the contract's tenant and month, and passes those results to
 * compute. It also passes firstScheduledDueDate as the lookup and the program's MaxLateFee.
 */
#include "accounts/late_fee.h"

#include "accounts/contract_month.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace LateFee {

namespace {

// The day the month's rent is due, or nothing for a complex contract without
// a schedule row in the calendar month.
std::optional<double> dueDate(const RentContract& contract, const RentPeriod& period,
                              const ScheduleLookup& earliestDueDate) {
    // Days are handled as serial numbers, so adding days is plain integer arithmetic.
    const int firstDay = SerialDate::fromDate(period.calendarMonthStart());
    const int lastDay = SerialDate::fromDate(period.calendarMonthEnd());
    if (contract.complex)
        return earliestDueDate(contract.contractId, firstDay, lastDay);
    // The due day is held within 1 to period.days: a due day of 31 in a 30-day period gives 30,
    // and 0 gives 1.
    const int day = std::clamp(contract.rentDueDay, 1, period.days);
    return double(firstDay + day - 1);
}

} // namespace

Money compute(const RentContract& contract, const RentPeriod& period, Money tenantRentDue,
              bool lateFeeHandled, const ScheduleLookup& earliestDueDate, const QDate& asOfDate,
              Money maxLateFee) {
    Money fee;
    if (period.isValid() && tenantRentDue > Money() && !lateFeeHandled) {
        if (const std::optional<double> due = dueDate(contract, period, earliestDueDate)) {
            // A due day N with 5 grace days gives a late date of N + 5; the fee starts once the
            // as-of day reaches it.
            const double lateDate = *due + contract.gracePeriodDays;
            const double asOf = SerialDate::fromDate(asOfDate);
            // The contract's begin day, moved back by rentBeginDay - 1 days, must fall before the
            // late date; a contract begun later owes no fee for the period.
            const bool begunBeforeLate = contract.beginDate - period.rentBeginDay + 1 < lateDate;
            if (begunBeforeLate && lateDate <= asOf) {
                // As of 3 days after the late date, the fee is lateFee + 3 × dailyLateFee; on the
                // late date itself it is the flat fee alone.
                const qint64 daysLate = qint64(std::nearbyint(asOf - lateDate));
                fee = contract.lateFee + contract.dailyLateFee * daysLate;
            }
        }
    }
    // A cap of 0 or less means no cap.
    if (maxLateFee > Money() && fee > maxLateFee)
        fee = maxLateFee;
    return fee;
}

} // namespace LateFee

namespace {

std::optional<RentContract> readContract(qint64 contractId) {
    QSqlQuery query = Sql::exec(Connections::main(),
                                Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM Contract"),
                                            QStringLiteral("WHERE Contract.ContractID = ?;")}),
                                {contractId});
    // The reader is built from the record's columns before the query steps onto the row.
    const RentContractReader reader(query.record());
    if (!query.next())
        return std::nullopt;
    return reader.read(query);
}

std::optional<double> firstScheduledDueDate(qint64 contractId, int firstDay, int lastDay) {
    const QVariant first = Sql::scalar(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT MIN(DueDate)"), QStringLiteral("FROM ContractComplexRent"),
                    QStringLiteral("WHERE (ContractID = ?) AND ((DueDate >= ?) AND (DueDate <= ?));")}),
        {contractId, firstDay, lastDay});
    // MIN over no matching rows yields NULL, which means there is no schedule row in that range.
    if (!first.isValid() || first.isNull())
        return std::nullopt;
    return first.toDouble();
}

} // namespace

Money LateFeeDue(int month, int year, qint64 contractId, const QDate& asOfDate) {
    const std::optional<RentContract> contract = readContract(contractId);
    if (!contract)
        return Money(); // an empty contract has no fee terms: its fee is always 0
    TContractMonth rentMonth;
    rentMonth.applySettings();
    rentMonth.setTenantID(contract->tenantId);
    rentMonth.setMonth(month);
    rentMonth.setYear(year);
    // Calculate runs after the settings, tenant, month and year are set; its results feed compute.
    rentMonth.Calculate();
    return LateFee::compute(*contract, rentMonth.period(), rentMonth.TotalRentDue(),
                            rentMonth.LateFeeHandled(), firstScheduledDueDate, asOfDate,
                            programSettings().MaxLateFee);
}
