/*
 * Chooses the contract that a payment or an account entry belongs to. forPeriod splits a tenant's
 * spans into those overlapping the rent period, those that ended before it and those that begin
 * after it, and takes its answer from the first of these groups that is not empty. forDay first
 * tries the single contract running on a day and otherwise falls back to forPeriod for the rent
 * period of the day's month. ContractSpansOf reads the spans from the Contract table, and
 * BestContract and BestContractByDate join the two using the program's rent begin day.
 */
#include "contracts/best_contract.h"

#include "accounts/rent_period.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace BestContractRule {

namespace {

// A tie on the begin date goes to the lower ContractID. The order is therefore total, and the
// choice does not depend on the order in which rows arrive.
bool beginsFirst(const ContractSpan& a, const ContractSpan& b) {
    return a.beginDate != b.beginDate ? a.beginDate < b.beginDate : a.contractId < b.contractId;
}

// The same ordering for end dates, used to find the contract that ended last.
bool endsFirst(const ContractSpan& a, const ContractSpan& b) {
    return a.endDate != b.endDate ? a.endDate < b.endDate : a.contractId < b.contractId;
}

// Days of the period inside the contract, both ends cut to whole days.
double daysInside(const ContractSpan& contract, int periodStart, int periodEnd) {
    // Example: a period from 100 to 129 and a contract from 90.5 to 110.7 give min(129, 110) -
    // max(100, 90) + 1 = 11 days, counting both ends.
    return std::min(double(periodEnd), std::trunc(contract.endDate)) -
           std::max(double(periodStart), std::trunc(contract.beginDate)) + 1;
}

std::vector<ContractSpan> where(const std::vector<ContractSpan>& contracts,
                                const std::function<bool(const ContractSpan&)>& keep) {
    std::vector<ContractSpan> kept;
    std::copy_if(contracts.begin(), contracts.end(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

qint64 forPeriod(const std::vector<ContractSpan>& contracts, int periodStart, int periodEnd) {
    // A contract overlaps when it ends on or after the period's first day and begins on or before
    // its last day; these comparisons use the unrounded dates.
    std::vector<ContractSpan> overlapping = where(contracts, [&](const ContractSpan& c) {
        return c.endDate >= periodStart && c.beginDate <= periodEnd;
    });
    // Because the list is sorted by begin date and the test below is a strict >, the
    // earliest-beginning contract wins among contracts with equal days. Two 15-day contracts
    // beginning on days 90 and 115 give the one beginning on 90.
    std::sort(overlapping.begin(), overlapping.end(), beginsFirst);
    if (!overlapping.empty()) {
        const ContractSpan* best = nullptr;
        double bestDays = 0;
        for (const ContractSpan& contract : overlapping) {
            const double days = daysInside(contract, periodStart, periodEnd);
            if (!best || days > bestDays) {
                best = &contract;
                bestDays = days;
            }
        }
        return best->contractId;
    }
    std::vector<ContractSpan> before =
        where(contracts, [&](const ContractSpan& c) { return c.endDate < periodStart; });
    // Among the contracts that ended before the period, endsFirst makes max_element take the
    // latest end, or the higher ContractID on a tie.
    if (!before.empty())
        return std::max_element(before.begin(), before.end(), endsFirst)->contractId;
    std::vector<ContractSpan> after =
        where(contracts, [&](const ContractSpan& c) { return c.beginDate > periodEnd; });
    // Otherwise the answer is the earliest beginning after the period, or the lower ContractID on
    // a tie.
    if (!after.empty())
        return std::min_element(after.begin(), after.end(), beginsFirst)->contractId;
    // Each contract either overlaps the period, ends before it or begins after it, so 0 is
    // returned only when contracts is empty.
    return 0;
}

qint64 forDay(const std::vector<ContractSpan>& contracts, double day, int rentBeginDay) {
    const std::vector<ContractSpan> running =
        where(contracts, [&](const ContractSpan& c) { return c.endDate >= day && c.beginDate <= day; });
    // No contract running on the day and several running on it both fall back to the rent period
    // rule.
    if (running.size() == 1)
        return running.front().contractId;
    // The serial day becomes a calendar date only to name its month and year.
    const QDate date = SerialDate::toDate(day);
    const RentPeriod period = RentPeriod::of(date.year(), date.month(), rentBeginDay);
    return forPeriod(contracts, period.startSerial, period.endSerial);
}

} // namespace BestContractRule

std::vector<ContractSpan> ContractSpansOf(qint64 tenantId) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT ContractID, BeginDate, EndDate"), QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE (TenantID = ?) AND (BeginDate IS NOT NULL) "
                                   "AND (EndDate IS NOT NULL)"),
                    QStringLiteral("ORDER BY ContractID;")}),
        {tenantId});
    std::vector<ContractSpan> spans;
    while (query.next())
        spans.push_back({query.value(0).toLongLong(), query.value(1).toDouble(), query.value(2).toDouble()});
    return spans;
}

qint64 BestContract(qint64 tenantId, int month, int year) {
    const RentPeriod period = RentPeriod::of(year, month, programSettings().RentBeginDay);
    // When RentPeriod reports the month and year invalid, the answer is 0 and no contract is read.
    if (!period.isValid())
        return 0;
    return BestContractRule::forPeriod(ContractSpansOf(tenantId), period.startSerial, period.endSerial);
}

qint64 BestContractByDate(qint64 tenantId, const QDate& date) {
    // An invalid date gives 0 before any query runs.
    if (!date.isValid())
        return 0;
    return BestContractRule::forDay(ContractSpansOf(tenantId), SerialDate::fromDate(date),
                                    programSettings().RentBeginDay);
}
