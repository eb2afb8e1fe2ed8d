/*
 * Computes a tenant's rent for one month, per contract. Calculate builds the rent period from the
 * year, month and rent begin day. It then takes one input per contract, either from a snapshot
 * covering the tenant and month or from one SQL statement, and turns each input into a Row through
 * RentRules. The rows, their count, the lone contract id, the total rent due and the late fee flag
 * stay on the object for the ByOrder and ByContract accessors, which return zero or empty values
 * for an unknown index or contract. Rounding, season months and rent begin day come from
 * applySettings, so it should run before Calculate.
 */
#include "accounts/contract_month.h"

#include "accounts/rent_rules.h"
#include "accounts/rent_snapshot.h"
#include "common/regional.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/sql_dialect.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {

// The tenant's contracts of the rent period (their dates overlap it, or their
// complex schedule has a row due in it) with the owner's season months, the
// schedule rows due in the period and the month's payments summed, in one
// statement.
QString monthStatement() {
    // The Payment LEFT JOIN keeps contracts that had no payment in the month: their RentPaid is
    // NULL and FullPayments is 0. The join can repeat a contract row once per payment, so
    // ScheduledRent is a subquery rather than a joined sum. In the WHERE clause, AND binds before
    // OR, so the date overlap and the EXISTS test are alternatives.
    return Sql::lines(
        {QStringLiteral(
             "SELECT Contract.ContractID, Contract.TenantID, Building.Name AS BuildingName, "
             "Contract.BuildingID, Unit.Name AS UnitName, Contract.UnitID, Contract.BeginDate, "
             "Contract.EndDate, Contract.SSRent, Contract.FWRent, Building.LandlordID, Contract.Complex, "
             "Landlord.SSBeginMonth AS OwnerSSBeginMonth, Landlord.FWBeginMonth AS OwnerFWBeginMonth,"),
         QStringLiteral(
             "(SELECT SUM(RentAmount) FROM ContractComplexRent WHERE (ContractComplexRent.ContractID = "
             "Contract.ContractID) AND (DueDate <= :PeriodEnd) AND (DueDate >= :PeriodStart)) AS "
             "ScheduledRent,"),
         QStringLiteral(
             "SUM(Payment.RentAmount) AS RentPaid, "
             "SUM(CASE WHEN Payment.PaymentID IS NOT NULL AND COALESCE(Payment.PartialPayment, 0) = 0 "
             "THEN 1 ELSE 0 END) AS FullPayments, "
             "MAX(CASE WHEN COALESCE(Payment.IgnoreLateFee, 0) <> 0 THEN 1 ELSE 0 END) AS LateFeeHandled"),
         QStringLiteral(
             "FROM (((Contract INNER JOIN Building ON Contract.BuildingID = Building.BuildingID) INNER JOIN "
             "Unit ON (Unit.UnitID = Contract.UnitID) AND (Building.BuildingID = Unit.BuildingID)) "
             "LEFT JOIN Landlord ON Landlord.LandlordID = Building.LandlordID)"),
         QStringLiteral(
             "LEFT JOIN Payment ON (Payment.ContractID = Contract.ContractID) AND (Payment.MonthID=:MonthID) "
             "AND (Payment.Year=:YearID) AND (Payment.TenantID=:TenantID)"),
         QStringLiteral("WHERE (Contract.TenantID=:TenantID) AND ((Contract.BeginDate <= :PeriodEnd) AND "
                        "(Contract.EndDate >= :PeriodStart) OR"),
         QStringLiteral(
             "EXISTS (SELECT ContractID FROM ContractComplexRent WHERE (ContractComplexRent.ContractID = "
             "Contract.ContractID) AND (DueDate >= :PeriodStart) AND (DueDate <= :PeriodEnd)))"),
         QStringLiteral(
             "GROUP BY Contract.ContractID, Building.BuildingID, Unit.UnitID, Landlord.LandlordID"),
         QStringLiteral("ORDER BY Contract.BeginDate, Contract.ContractID;")});
}

// Turns a query failure into a DbError carrying the engine's message for the main connection, so a
// failed query is never read as an empty result.
[[noreturn]] void raise(const QSqlError& error) {
    throw DbError(Sql::errorMessage(error, Connections::main()));
}

} // namespace

// The prepared month statement with the places of its columns, found once.
class MonthStatement {
public:
    // Prepared once on the main connection. Forward-only is set only where
    // SqlDialect::readsRowByRow says so, and it is set before the statement is prepared and
    // executed.
    MonthStatement() : m_query(Connections::main()) {
        m_query.setForwardOnly(SqlDialect::readsRowByRow(Connections::main()));
        if (!m_query.prepare(monthStatement()))
            raise(m_query.lastError());
    }

    std::vector<ContractMonthInput> read(qint64 tenantId, int month, int year, const RentPeriod& period) {
        m_query.bindValue(QStringLiteral(":PeriodStart"), period.startSerial);
        m_query.bindValue(QStringLiteral(":PeriodEnd"), period.endSerial);
        m_query.bindValue(QStringLiteral(":MonthID"), month);
        m_query.bindValue(QStringLiteral(":YearID"), year);
        m_query.bindValue(QStringLiteral(":TenantID"), tenantId);
        // The same prepared query is reused on every call; finish() below releases its result so
        // that the next exec starts fresh.
        if (!m_query.exec())
            raise(m_query.lastError());
        std::vector<ContractMonthInput> inputs;
        while (m_query.next()) {
            // Column positions are looked up from the first row's record and reused for later rows
            // and later calls, since the prepared statement's columns do not change.
            if (!m_columns)
                m_columns.emplace(m_query.record());
            inputs.push_back(m_columns->read(m_query));
        }
        m_query.finish();
        return inputs;
    }

private:
    struct Columns {
        explicit Columns(const QSqlRecord& record)
            : contract(record), scheduled(record.indexOf(QStringLiteral("ScheduledRent"))),
              paid(record.indexOf(QStringLiteral("RentPaid"))),
              fullPayments(record.indexOf(QStringLiteral("FullPayments"))),
              lateFeeHandled(record.indexOf(QStringLiteral("LateFeeHandled"))) {}
        ContractMonthInput read(const QSqlQuery& query) const {
            ContractMonthInput input;
            input.contract = contract.read(query);
            input.scheduledRent = Money::fromDb(query.value(scheduled));
            input.payments.paid = Money::fromDb(query.value(paid));
            // Closed as soon as the month has at least one payment not marked partial.
            input.payments.closed = query.value(fullPayments).toInt() > 0;
            // Any payment of the month with IgnoreLateFee set marks the late fee as handled.
            input.payments.lateFeeHandled = query.value(lateFeeHandled).toInt() != 0;
            return input;
        }
        RentContractReader contract;
        int scheduled, paid, fullPayments, lateFeeHandled;
    };

    QSqlQuery m_query;
    std::optional<Columns> m_columns;
};

QString TContractMonth::Row::dateRange() const {
    return Regional::formatShortDate(beginDate) + QStringLiteral(" - ") + Regional::formatShortDate(endDate);
}

TContractMonth::TContractMonth() = default;
TContractMonth::~TContractMonth() = default;

void TContractMonth::applySettings(const ProgramSettings& settings) {
    m_roundRent = settings.RoundRent;
    m_fwBeginMonth = settings.DefaultFWBeginMonth;
    m_ssBeginMonth = settings.DefaultSSBeginMonth;
    m_rentBeginDay = settings.RentBeginDay;
}

void TContractMonth::applySettings() {
    applySettings(programSettings());
}

// Every result is reset first, so a call that returns early on an invalid period leaves no rows, a
// zero count and no late fee flag rather than the previous month's.
void TContractMonth::Calculate() {
    m_rows.clear();
    m_contractCount = 0;
    m_singleContractId = 0;
    m_totalRentDue = Money();
    m_lateFeeHandled = false;
    m_period = RentPeriod::of(m_year, m_month, m_rentBeginDay);
    if (!m_period.isValid())
        return;
    // The period's own rent begin day is written back, so later calls start from the day the
    // period settled on.
    m_rentBeginDay = m_period.rentBeginDay;

    // A snapshot is used only when it covers this tenant, year and month; otherwise the month
    // statement runs against the database.
    const std::vector<ContractMonthInput> inputs =
        m_snapshot && m_snapshot->covers(m_tenantId, m_year, m_month)
            ? m_snapshot->monthInputs(m_tenantId, m_period)
            : readMonth();
    m_contractCount = int(inputs.size());
    // m_singleContractId stays 0 unless exactly one contract matched, so 0 stands for both none
    // and several.
    if (m_contractCount == 1)
        m_singleContractId = inputs.front().contract.contractId;
    m_rows.reserve(inputs.size());
    for (const ContractMonthInput& input : inputs) {
        m_rows.push_back(computeRow(input));
        m_totalRentDue += m_rows.back().rentDue;
        // The flag is set when any contract's payments had the late fee handled.
        m_lateFeeHandled = m_lateFeeHandled || input.payments.lateFeeHandled;
    }
}

std::vector<ContractMonthInput> TContractMonth::readMonth() {
    // The statement is prepared lazily, so an object that only reads from snapshots never prepares
    // it.
    if (!m_statement)
        m_statement = std::make_unique<MonthStatement>();
    return m_statement->read(m_tenantId, m_month, m_year, m_period);
}

TContractMonth::Row TContractMonth::computeRow(const ContractMonthInput& input) const {
    const RentContract& contract = input.contract;
    Row row;
    row.contractId = contract.contractId;
    row.buildingId = contract.buildingId;
    // occupancyShare turns the days occupied out of m_period.days into the month's share, with
    // m_roundRent deciding the rounding. rentAmount then receives that share together with the
    // contract, the scheduled rent and the season months.
    row.occupancyDays = RentRules::occupancyDays(contract, m_period);
    const RentRules::MonthShare share =
        RentRules::occupancyShare(row.occupancyDays, m_period.days, m_roundRent);
    row.occupancyRate = share.value();
    row.rentAmount =
        RentRules::rentAmount(contract, share, input.scheduledRent, m_month, m_ssBeginMonth, m_fwBeginMonth);
    row.rentPaid = input.payments.paid;
    // RentRules::rentDue gets the whole payment state (sum paid, closed, late fee handled), not
    // only the sum.
    row.rentDue = RentRules::rentDue(row.rentAmount, input.payments);
    row.buildingName = contract.buildingName;
    row.unitName = contract.unitName;
    row.beginDate = contract.beginDay();
    row.endDate = contract.endDay();
    return row;
}

// Clears only the rows; the count, the lone contract id, the total rent due and the late fee flag
// keep their last values.
void TContractMonth::ClearResults() {
    m_rows.clear();
}

const TContractMonth::Row* TContractMonth::rowAt(int index) const {
    // A negative or out-of-range index gives null, which each ByOrder accessor turns into 0 or an
    // empty value.
    return index >= 0 && index < int(m_rows.size()) ? &m_rows[std::size_t(index)] : nullptr;
}

const TContractMonth::Row* TContractMonth::rowOfContract(qint64 contractId) const {
    // A linear search in which the first row with the id wins; a missing id gives null.
    for (const Row& row : m_rows)
        if (row.contractId == contractId)
            return &row;
    return nullptr;
}

int TContractMonth::OccupancyDaysByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->occupancyDays : 0;
}

double TContractMonth::OccupancyRateByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->occupancyRate : 0.0;
}

Money TContractMonth::RentAmountByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->rentAmount : Money();
}

Money TContractMonth::RentPaidByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->rentPaid : Money();
}

Money TContractMonth::RentDueByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->rentDue : Money();
}

QString TContractMonth::BuildingNameByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->buildingName : QString();
}

QString TContractMonth::UnitNameByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->unitName : QString();
}

QString TContractMonth::DateRangeByOrder(int index) const {
    const Row* row = rowAt(index);
    return row ? row->dateRange() : QString();
}

int TContractMonth::OccupancyDaysByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->occupancyDays : 0;
}

double TContractMonth::OccupancyRateByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->occupancyRate : 0.0;
}

Money TContractMonth::RentAmountByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->rentAmount : Money();
}

Money TContractMonth::RentPaidByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->rentPaid : Money();
}

Money TContractMonth::RentDueByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->rentDue : Money();
}

QString TContractMonth::BuildingNameByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->buildingName : QString();
}

QString TContractMonth::UnitNameByContract(qint64 contractId) const {
    const Row* row = rowOfContract(contractId);
    return row ? row->unitName : QString();
}

// Sums the rent amount of every row in the building; a building without rows gives a default
// Money.
Money TContractMonth::RentAmountByBuilding(qint64 buildingId) const {
    Money sum;
    for (const Row& row : m_rows)
        if (row.buildingId == buildingId)
            sum += row.rentAmount;
    return sum;
}
