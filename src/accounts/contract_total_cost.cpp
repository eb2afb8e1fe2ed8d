/*
 * Computes the whole rent of a contract over its term. TotalRentCostByContract reads the contract
 * row joined through its unit and property to the owner. A complex contract's total is the sum of
 * its ContractComplexRent rows. A simple contract is walked month by month: each month takes the
 * season's rent and weights it by the share of the month the term covers. The season begin months
 * come from the owner when set, else from the defaults; Round Rent and Rent Begin Day come from
 * the program settings.
 */
#include "accounts/contract_total_cost.h"

#include "accounts/occupancy_factor.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/season.h"
#include "data/sql.h"
#include "platform/platform.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// 365 / 12 days: the average month that counts the months of a term.
constexpr double AverageMonthDays = 365.0 / 12.0;

// The contract with the season months of the owner of its unit's property.
QSqlQuery contractQuery(qint64 contractId) {
    // The left joins keep the contract row even when it has no unit, property or owner.
    return Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Contract.*, Landlord.SSBeginMonth AS OwnerSSBeginMonth, "
                            "Landlord.FWBeginMonth AS OwnerFWBeginMonth"),
             QStringLiteral("FROM ((Contract LEFT JOIN Unit ON Unit.UnitID = Contract.UnitID) LEFT JOIN "
                            "Building ON Building.BuildingID = Unit.BuildingID) LEFT JOIN Landlord ON "
                            "Landlord.LandlordID = Building.LandlordID"),
             QStringLiteral("WHERE Contract.ContractID=?")}),
        {contractId});
}

Money scheduleTotal(qint64 contractId) {
    // Adds every schedule row of the contract, whatever month it belongs to.
    return Money::fromDb(Sql::scalar(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT SUM(RentAmount) AS TotalRentDue"),
                    QStringLiteral("FROM ContractComplexRent"), QStringLiteral("WHERE ContractID=?")}),
        {contractId}));
}

Money seasonalTotal(const RentContract& contract) {
    const ProgramSettings& settings = programSettings();
    // An owner begin month of 0 counts as not set, so the season's default begin month is used
    // instead.
    const int ssBegin = contract.ownerSSBeginMonth != 0 ? contract.ownerSSBeginMonth
                                                        : Season::defaultBeginMonth(QStringLiteral("SS"));
    const int fwBegin = contract.ownerFWBeginMonth != 0 ? contract.ownerFWBeginMonth
                                                        : Season::defaultBeginMonth(QStringLiteral("FW"));
    const QDate begin = SerialDate::toDate(contract.beginDate);
    const QDate end = SerialDate::toDate(contract.endDate);
    // beginDate and endDate are serial day numbers, so their difference is the term in days,
    // rounded to average months. For example, 365 days / 30.4167 gives 12, and the loop then
    // visits 13 calendar months, from the begin month to the end month.
    const qint64 months = std::llround((contract.endDate - contract.beginDate) / AverageMonthDays);
    Money total;
    // The walk starts on the first of the begin month, so addMonths never lands on a clipped day
    // such as the 31st.
    QDate month(begin.year(), begin.month(), 1);
    for (qint64 k = 0; k <= months; ++k, month = month.addMonths(1)) {
        const bool fallWinter = Season::isFallWinter(month.month(), ssBegin, fwBegin);
        const Money rent = fallWinter ? contract.fwRent : contract.ssRent;
        // The end date comes before the begin date here, in the order share takes them.
        total += OccupancyFactors::share(month.year(), month.month(), settings.RoundRent, end, begin,
                                         settings.RentBeginDay)
                     .of(rent);
    }
    return total;
}

} // namespace

Money TotalRentCostByContract(qint64 contractId) {
    QSqlQuery query = contractQuery(contractId);
    const RentContractReader reader(query.record());
    std::vector<RentContract> found;
    while (query.next())
        found.push_back(reader.read(query));
    // Both no row and several rows show the message; with several, the first row is still used.
    if (found.size() != 1)
        platform().showInformation(QStringLiteral("Error determining total rent - ContractID: ") +
                                   QString::number(contractId));
    if (found.empty())
        return Money();
    const RentContract& contract = found.front();
    return contract.complex ? scheduleTotal(contractId) : seasonalTotal(contract);
}
