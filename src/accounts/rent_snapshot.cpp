/*
 * Loads contracts, complex schedule rows and per-month payment sums into memory and answers rent
 * questions from them. loadAll and loadTenants both clear first and then call load. load builds
 * optional date and month filters and runs readContracts, readSchedule and readPayments. Each of
 * these reads rows sorted by its grouping key and stores, for each key, a Range of consecutive
 * vector positions, which the lookup methods walk. A windowed load widens its date range past the
 * last month, so rent periods that run into the next month still find their contracts and schedule
 * rows.
 */
#include "accounts/rent_snapshot.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace {

// A rent period can end up to 30 days after its calendar month.
constexpr int LongestPeriodOverhang = 31;

// Formats each id as a decimal integer and joins them with commas for an SQL IN list.
QString integerList(const QList<qint64>& ids) {
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids)
        numbers << QString::number(id);
    return numbers.join(QLatin1Char(','));
}

} // namespace

// Leaves the month window empty: with first index 0 and last index -1 no month index passes
// covers.
void RentSnapshot::clear() {
    m_contracts.clear();
    m_contractIndex.clear();
    m_tenantContracts.clear();
    m_schedule.clear();
    m_contractSchedule.clear();
    m_payments.clear();
    m_allTenants = false;
    m_tenants.clear();
    m_firstMonthIndex = 0;
    m_lastMonthIndex = -1;
}

void RentSnapshot::loadAll(const std::optional<Months>& months) {
    clear();
    // "1=1" selects every row, and m_allTenants makes covers accept any tenant.
    m_allTenants = true;
    load(QStringLiteral("1=1"), QStringLiteral("1=1"), months, true);
}

void RentSnapshot::loadTenants(const QList<qint64>& tenantIds, const std::optional<Months>& months) {
    clear();
    // An empty list returns before any query. Because clear left the month window empty, covers is
    // false for every month.
    m_tenants = QSet<qint64>(tenantIds.begin(), tenantIds.end());
    if (tenantIds.isEmpty())
        return;
    const QString list = integerList(tenantIds);
    load(QStringLiteral("Contract.TenantID IN (%1)").arg(list),
         QStringLiteral("Payment.TenantID IN (%1)").arg(list), months, false);
}

void RentSnapshot::load(const QString& contractTenantFilter, const QString& paymentTenantFilter,
                        const std::optional<Months>& months, bool everyTenant) {
    QString contractWindow;
    QString scheduleWindow;
    QString paymentWindow;
    if (months) {
        // These indices bound covers. Dates use serial days: for a single March, from is the
        // serial of 1 March and to the serial of 31 March plus 31.
        m_firstMonthIndex = RentPeriod::monthIndexOf(months->firstYear, months->firstMonth);
        m_lastMonthIndex = RentPeriod::monthIndexOf(months->lastYear, months->lastMonth);
        const QDate lastMonth(months->lastYear, months->lastMonth, 1);
        const int from = SerialDate::fromDate(QDate(months->firstYear, months->firstMonth, 1));
        const int to =
            SerialDate::fromDate(lastMonth.addDays(lastMonth.daysInMonth() - 1)) + LongestPeriodOverhang;
        // For every tenant the schedule rows of the window are gathered once; for
        // a few tenants only their own contracts' rows are looked up.
        const QString scheduled =
            everyTenant
                ? QStringLiteral("Contract.ContractID IN (SELECT ContractID FROM ContractComplexRent WHERE "
                                 "(DueDate >= %1) AND (DueDate <= %2))")
                : QStringLiteral("EXISTS (SELECT ContractID FROM ContractComplexRent WHERE "
                                 "(ContractComplexRent.ContractID = Contract.ContractID) AND (DueDate >= %1) "
                                 "AND (DueDate <= %2))");
        // A contract passes if its dates overlap the widened window, or if it has a schedule row
        // due in it even when its dates do not. scheduled is filled with from and to before it
        // becomes %3.
        contractWindow =
            QStringLiteral(" AND (((Contract.BeginDate <= %2) AND (Contract.EndDate >= %1)) OR %3)")
                .arg(from)
                .arg(to)
                .arg(scheduled.arg(from).arg(to));
        // Restricts schedule rows to the same widened window as the contracts.
        scheduleWindow =
            QStringLiteral(" AND (ContractComplexRent.DueDate >= %1) AND (ContractComplexRent.DueDate <= %2)")
                .arg(from)
                .arg(to);
        // Plain ranges on (Year, MonthID), so that the month index finds the rows.
        paymentWindow = QStringLiteral(" AND ((Payment.Year, Payment.MonthID) >= (%1, %2)) AND "
                                       "((Payment.Year, Payment.MonthID) <= (%3, %4))")
                            .arg(months->firstYear)
                            .arg(months->firstMonth)
                            .arg(months->lastYear)
                            .arg(months->lastMonth);
    } else {
        // Without months, the full int range lets covers accept any month.
        m_firstMonthIndex = std::numeric_limits<int>::min();
        m_lastMonthIndex = std::numeric_limits<int>::max();
    }
    readContracts(contractTenantFilter, contractWindow);
    readSchedule(contractTenantFilter, scheduleWindow);
    readPayments(paymentTenantFilter, paymentWindow);
}

void RentSnapshot::readContracts(const QString& tenantFilter, const QString& windowFilter) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral(
                        "SELECT Contract.ContractID, Contract.TenantID, Building.Name AS BuildingName, "
                        "Contract.BuildingID, Unit.Name AS UnitName, Contract.UnitID, Contract.BeginDate, "
                        "Contract.EndDate, Contract.SSRent, Contract.FWRent, Contract.Complex, "
                        "Landlord.SSBeginMonth AS OwnerSSBeginMonth, Landlord.FWBeginMonth AS "
                        "OwnerFWBeginMonth, Contract.RentDueDay, Contract.GracePeriodDays, Contract.LateFee, "
                        "Contract.DailyLateFee, (Unit.UnitID IS NOT NULL) AS ListedInRentMonth"),
                    QStringLiteral(
                        "FROM ((Contract LEFT JOIN Building ON Contract.BuildingID = Building.BuildingID) "
                        "LEFT JOIN Unit ON (Unit.UnitID = Contract.UnitID) AND (Building.BuildingID = "
                        "Unit.BuildingID)) LEFT JOIN Landlord ON Landlord.LandlordID = Building.LandlordID"),
                    QStringLiteral("WHERE (%1)%2").arg(tenantFilter, windowFilter),
                    QStringLiteral("ORDER BY Contract.TenantID, Contract.ContractID;")}));
    // The reader is built once from the result's columns and reused for every row.
    const RentContractReader reader(query.record());
    while (query.next()) {
        RentContract contract = reader.read(query);
        const int index = int(m_contracts.size());
        m_contractIndex.insert(contract.contractId, index);
        // Rows arrive ordered by TenantID, so each tenant's contracts sit together and a Range
        // describes them; operator[] creates an empty Range on first sight. Tenants 7, 7, 9 give 7
        // → {0, 2} and 9 → {2, 1}.
        Range& range = m_tenantContracts[contract.tenantId];
        if (range.count == 0)
            range.first = index;
        ++range.count;
        m_contracts.push_back(std::move(contract));
    }
}

void RentSnapshot::readSchedule(const QString& tenantFilter, const QString& windowFilter) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT ContractComplexRent.ContractID, ContractComplexRent.DueDate, "
                            "ContractComplexRent.RentAmount"),
             QStringLiteral("FROM ContractComplexRent INNER JOIN Contract ON Contract.ContractID = "
                            "ContractComplexRent.ContractID"),
             QStringLiteral("WHERE (%1) AND (ContractComplexRent.DueDate IS NOT NULL)%2")
                 .arg(tenantFilter, windowFilter),
             QStringLiteral("ORDER BY ContractComplexRent.ContractID, ContractComplexRent.DueDate;")}));
    while (query.next()) {
        const qint64 contractId = query.value(0).toLongLong();
        const int index = int(m_schedule.size());
        // Rows are ordered by contract, then due date, so each contract's rows are consecutive and
        // ascend by due date. earliestDueDate relies on that order.
        Range& range = m_contractSchedule[contractId];
        if (range.count == 0)
            range.first = index;
        ++range.count;
        m_schedule.push_back({contractId, query.value(1).toDouble(), Money::fromDb(query.value(2))});
    }
}

void RentSnapshot::readPayments(const QString& tenantFilter, const QString& windowFilter) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Payment.TenantID, Payment.ContractID, Payment.Year, Payment.MonthID, "
                            "SUM(Payment.RentAmount) AS RentPaid, "
                            "SUM(CASE WHEN COALESCE(Payment.PartialPayment, 0) = 0 THEN 1 ELSE 0 END) AS "
                            "FullPayments, "
                            "MAX(CASE WHEN COALESCE(Payment.IgnoreLateFee, 0) <> 0 THEN 1 ELSE 0 END) AS "
                            "LateFeeHandled"),
             QStringLiteral("FROM Payment"),
             QStringLiteral("WHERE (%1) AND (Payment.ContractID IS NOT NULL)%2")
                 .arg(tenantFilter, windowFilter),
             QStringLiteral(
                 "GROUP BY Payment.TenantID, Payment.ContractID, Payment.Year, Payment.MonthID;")}));
    while (query.next()) {
        // Payments without a contract are excluded by the query. Year and month become a month
        // index matching RentPeriod::monthIndex.
        const PaymentKey key{query.value(0).toLongLong(), query.value(1).toLongLong(),
                             RentPeriod::monthIndexOf(query.value(2).toInt(), query.value(3).toInt())};
        MonthPayments month;
        month.paid = Money::fromDb(query.value(4));
        // A month is closed when at least one of its payments is not partial; a null
        // PartialPayment counts as not partial.
        month.closed = query.value(5).toInt() > 0;
        // Set when any payment of the month has IgnoreLateFee set.
        month.lateFeeHandled = query.value(6).toInt() != 0;
        m_payments.insert(key, month);
    }
}

// Requires both the month window and the loaded tenants.
bool RentSnapshot::covers(qint64 tenantId, int year, int month) const {
    const int index = RentPeriod::monthIndexOf(year, month);
    if (index < m_firstMonthIndex || index > m_lastMonthIndex)
        return false;
    return m_allTenants || m_tenants.contains(tenantId);
}

// Sums every row due from firstDay to lastDay inclusive. found tells "no rows" apart from rows
// summing to zero, and it is written at once, so it must point somewhere.
Money RentSnapshot::scheduledRent(qint64 contractId, int firstDay, int lastDay, bool* found) const {
    Money sum;
    *found = false;
    const auto it = m_contractSchedule.constFind(contractId);
    if (it == m_contractSchedule.constEnd())
        return sum;
    for (int i = it->first; i < it->first + it->count; ++i) {
        const ScheduledRent& row = m_schedule[std::size_t(i)];
        if (row.dueDate >= firstDay && row.dueDate <= lastDay) {
            sum += row.amount;
            *found = true;
        }
    }
    return sum;
}

MonthPayments RentSnapshot::payments(qint64 tenantId, qint64 contractId, int monthIndex) const {
    // A key with no payments gives a default-constructed MonthPayments.
    return m_payments.value(PaymentKey{tenantId, contractId, monthIndex});
}

std::vector<ContractMonthInput> RentSnapshot::monthInputs(qint64 tenantId, const RentPeriod& period) const {
    std::vector<ContractMonthInput> inputs;
    const auto range = m_tenantContracts.constFind(tenantId);
    if (range == m_tenantContracts.constEnd() || !period.isValid())
        return inputs;
    for (int i = range->first; i < range->first + range->count; ++i) {
        const RentContract& contract = m_contracts[std::size_t(i)];
        // Contracts whose unit did not match in its building are skipped.
        if (!contract.listedInRentMonth)
            continue;
        bool scheduledInPeriod = false;
        const Money scheduled =
            scheduledRent(contract.contractId, period.startSerial, period.endSerial, &scheduledInPeriod);
        // Kept when the contract's dates overlap the period or a schedule row falls in it.
        if (!contract.overlaps(period.startSerial, period.endSerial) && !scheduledInPeriod)
            continue;
        inputs.push_back({contract, scheduled, payments(tenantId, contract.contractId, period.monthIndex())});
    }
    // The order of the contract query: by begin date (an empty one first), then by contract.
    std::sort(inputs.begin(), inputs.end(), [](const ContractMonthInput& a, const ContractMonthInput& b) {
        // Contracts without a begin date sort first. The rest go by begin date, with ties broken
        // by contractId.
        const RentContract& x = a.contract;
        const RentContract& y = b.contract;
        if (x.hasBeginDate != y.hasBeginDate)
            return !x.hasBeginDate;
        if (x.hasBeginDate && x.beginDate != y.beginDate)
            return x.beginDate < y.beginDate;
        return x.contractId < y.contractId;
    });
    return inputs;
}

// The pointers refer into m_contracts and stay valid only until the next load clears it.
std::vector<const RentContract*> RentSnapshot::contractsOf(qint64 tenantId) const {
    std::vector<const RentContract*> contracts;
    const auto range = m_tenantContracts.constFind(tenantId);
    if (range == m_tenantContracts.constEnd())
        return contracts;
    contracts.reserve(std::size_t(range->count));
    for (int i = range->first; i < range->first + range->count; ++i)
        contracts.push_back(&m_contracts[std::size_t(i)]);
    return contracts;
}

// nullptr when the contract was not loaded.
const RentContract* RentSnapshot::contract(qint64 contractId) const {
    const auto it = m_contractIndex.constFind(contractId);
    return it == m_contractIndex.constEnd() ? nullptr : &m_contracts[std::size_t(*it)];
}

// Returns the first row in range, which is the earliest because a contract's rows ascend by due
// date.
std::optional<double> RentSnapshot::earliestDueDate(qint64 contractId, int firstDay, int lastDay) const {
    const auto it = m_contractSchedule.constFind(contractId);
    if (it == m_contractSchedule.constEnd())
        return std::nullopt;
    for (int i = it->first; i < it->first + it->count; ++i) {
        const ScheduledRent& row = m_schedule[std::size_t(i)];
        if (row.dueDate >= firstDay && row.dueDate <= lastDay)
            return row.dueDate;
    }
    return std::nullopt;
}
