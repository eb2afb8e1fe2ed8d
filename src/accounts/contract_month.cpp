#include "accounts/contract_month.h"

#include "accounts/rent_rules.h"
#include "accounts/rent_snapshot.h"
#include "common/regional.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/sql.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

// The tenant's contracts of the rent period (their dates overlap it, or their
// complex schedule has a row due in it) with the owner's season months, the
// schedule rows due in the period and the month's payments, in one statement.
QString monthStatement() {
    return Sql::lines(
        {QStringLiteral("SELECT Contract.ContractID, Contract.TenantID, Building.Name AS BuildingName, "
                        "Contract.BuildingID, Unit.Name AS UnitName, Contract.UnitID, Contract.BeginDate, "
                        "Contract.EndDate, Contract.SSRent, Contract.FWRent, Building.LandlordID, Contract.Complex, "
                        "Landlord.SSBeginMonth AS OwnerSSBeginMonth, Landlord.FWBeginMonth AS OwnerFWBeginMonth,"),
         QStringLiteral("(SELECT SUM(RentAmount) FROM ContractComplexRent WHERE (ContractComplexRent.ContractID = "
                        "Contract.ContractID) AND (DueDate <= :PeriodEnd) AND (DueDate >= :PeriodStart)) AS "
                        "ScheduledRent, Paid.RentPaid, Paid.FullPayments, Paid.LateFeeHandled"),
         QStringLiteral("FROM (((Contract INNER JOIN Building ON Contract.BuildingID = Building.BuildingID) INNER JOIN "
                        "Unit ON (Unit.UnitID = Contract.UnitID) AND (Building.BuildingID = Unit.BuildingID)) "
                        "LEFT JOIN Landlord ON Landlord.LandlordID = Building.LandlordID)"),
         QStringLiteral("LEFT JOIN (SELECT ContractID, SUM(RentAmount) AS RentPaid, "
                        "SUM(CASE WHEN COALESCE(PartialPayment, 0) = 0 THEN 1 ELSE 0 END) AS FullPayments, "
                        "MAX(CASE WHEN COALESCE(IgnoreLateFee, 0) <> 0 THEN 1 ELSE 0 END) AS LateFeeHandled "
                        "FROM Payment WHERE MonthID=:MonthID AND Year=:YearID AND TenantID=:TenantID "
                        "GROUP BY ContractID) AS Paid ON Paid.ContractID = Contract.ContractID"),
         QStringLiteral("WHERE (Contract.TenantID=:TenantID) AND ((Contract.BeginDate <= :PeriodEnd) AND "
                        "(Contract.EndDate >= :PeriodStart) OR"),
         QStringLiteral("EXISTS (SELECT ContractID FROM ContractComplexRent WHERE (ContractComplexRent.ContractID = "
                        "Contract.ContractID) AND (DueDate >= :PeriodStart) AND (DueDate <= :PeriodEnd)))"),
         QStringLiteral("ORDER BY Contract.BeginDate, Contract.ContractID;")});
}

[[noreturn]] void raise(const QSqlError& error) {
    QString message = error.databaseText();
    if (message.isEmpty())
        message = error.text();
    throw DbError(message);
}

} // namespace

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

void TContractMonth::Calculate() {
    m_rows.clear();
    m_contractCount = 0;
    m_singleContractId = 0;
    m_totalRentDue = Money();
    m_lateFeeHandled = false;
    m_period = RentPeriod::of(m_year, m_month, m_rentBeginDay);
    if (!m_period.isValid())
        return;
    m_rentBeginDay = m_period.rentBeginDay;

    const std::vector<ContractMonthInput> inputs =
        m_snapshot && m_snapshot->covers(m_tenantId, m_year, m_month) ? m_snapshot->monthInputs(m_tenantId, m_period)
                                                                      : readMonth();
    m_contractCount = int(inputs.size());
    if (m_contractCount == 1)
        m_singleContractId = inputs.front().contract.contractId;
    m_rows.reserve(inputs.size());
    for (const ContractMonthInput& input : inputs) {
        m_rows.push_back(computeRow(input));
        m_totalRentDue += m_rows.back().rentDue;
        m_lateFeeHandled = m_lateFeeHandled || input.payments.lateFeeHandled;
    }
}

std::vector<ContractMonthInput> TContractMonth::readMonth() {
    if (!m_monthQuery) {
        m_monthQuery = std::make_unique<QSqlQuery>(Connections::main());
        m_monthQuery->setForwardOnly(true);
        if (!m_monthQuery->prepare(monthStatement())) {
            const QSqlError error = m_monthQuery->lastError();
            m_monthQuery.reset();
            raise(error);
        }
    }
    QSqlQuery& query = *m_monthQuery;
    query.bindValue(QStringLiteral(":PeriodStart"), m_period.startSerial);
    query.bindValue(QStringLiteral(":PeriodEnd"), m_period.endSerial);
    query.bindValue(QStringLiteral(":MonthID"), m_month);
    query.bindValue(QStringLiteral(":YearID"), m_year);
    query.bindValue(QStringLiteral(":TenantID"), m_tenantId);
    if (!query.exec())
        raise(query.lastError());

    std::vector<ContractMonthInput> inputs;
    const QSqlRecord record = query.record();
    const RentContractReader reader(record);
    const int scheduled = record.indexOf(QStringLiteral("ScheduledRent"));
    const int paid = record.indexOf(QStringLiteral("RentPaid"));
    const int fullPayments = record.indexOf(QStringLiteral("FullPayments"));
    const int lateFeeHandled = record.indexOf(QStringLiteral("LateFeeHandled"));
    while (query.next()) {
        ContractMonthInput input;
        input.contract = reader.read(query);
        input.scheduledRent = Money::fromDb(query.value(scheduled));
        input.payments.paid = Money::fromDb(query.value(paid));
        input.payments.closed = query.value(fullPayments).toInt() > 0;
        input.payments.lateFeeHandled = query.value(lateFeeHandled).toInt() != 0;
        inputs.push_back(std::move(input));
    }
    query.finish();
    return inputs;
}

TContractMonth::Row TContractMonth::computeRow(const ContractMonthInput& input) const {
    const RentContract& contract = input.contract;
    Row row;
    row.contractId = contract.contractId;
    row.buildingId = contract.buildingId;
    row.occupancyDays = RentRules::occupancyDays(contract, m_period);
    const RentRules::MonthShare share = RentRules::occupancyShare(row.occupancyDays, m_period.days, m_roundRent);
    row.occupancyRate = share.value();
    row.rentAmount =
        RentRules::rentAmount(contract, share, input.scheduledRent, m_month, m_ssBeginMonth, m_fwBeginMonth);
    row.rentPaid = input.payments.paid;
    row.rentDue = RentRules::rentDue(row.rentAmount, input.payments);
    row.buildingName = contract.buildingName;
    row.unitName = contract.unitName;
    row.beginDate = contract.beginDay();
    row.endDate = contract.endDay();
    return row;
}

void TContractMonth::ClearResults() {
    m_rows.clear();
}

const TContractMonth::Row* TContractMonth::rowAt(int index) const {
    return index >= 0 && index < int(m_rows.size()) ? &m_rows[std::size_t(index)] : nullptr;
}

const TContractMonth::Row* TContractMonth::rowOfContract(qint64 contractId) const {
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

Money TContractMonth::RentAmountByBuilding(qint64 buildingId) const {
    Money sum;
    for (const Row& row : m_rows)
        if (row.buildingId == buildingId)
            sum += row.rentAmount;
    return sum;
}
