#include "accounts/deposit_ledger.h"

#include "accounts/account_entries.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/table_cursor.h"

#include <QSqlQuery>

namespace {

RentDueCacheFiller::Tenant tenantOf(const DepositContract& contract) {
    return {contract.tenantId, contract.tenantLastName, contract.tenantFirstName};
}

// Only months with rent due, with the months' full names.
RentDueCacheFiller monthsWithRentDue() {
    RentDueCacheFiller filler;
    filler.setIncludeAllMonths(false);
    filler.setShortMonthNames(false);
    return filler;
}

QList<RentDueItem> computedRentRows(const DepositContract& contract) {
    QList<RentDueItem> rows;
    for (const RentDueItem& item : monthsWithRentDue().items({tenantOf(contract)}))
        if (item.contractId == contract.contractId)
            rows.append(item);
    return rows;
}

QList<RentDueItem> refilledRentRows(const DepositContract& contract, TableCursor* cacheCursor) {
    RentDueCacheFiller::clear();
    monthsWithRentDue().append({tenantOf(contract)});
    if (cacheCursor)
        cacheCursor->refresh();
    return DepositLedger::cachedRentRows(contract.contractId);
}

} // namespace

std::optional<DepositLedger> DepositLedger::read(qint64 contractId, RentRows rentRows,
                                                 TableCursor* cacheCursor) {
    std::optional<DepositContract> contract = DepositContract::load(contractId);
    if (!contract)
        return std::nullopt;
    const bool hideNetZero = programSettings().HideNetZeroFees;
    DepositLedger ledger;
    ledger.contract = *contract;
    ledger.creditEntries = AccountEntries::creditsOfContract(contractId, hideNetZero);
    ledger.chargeEntries = AccountEntries::chargesOfContract(contractId, hideNetZero);
    ledger.rentRows = rentRows == RentRows::ThroughCache ? refilledRentRows(*contract, cacheCursor)
                                                         : computedRentRows(*contract);
    return ledger;
}

QList<RentDueItem> DepositLedger::cachedRentRows(qint64 contractId) {
    QSqlQuery query =
        Sql::exec(Connections::cache(),
                  Sql::lines({QStringLiteral(
                                  "SELECT TenantID, ContractID, LastName, FirstName, MonthName, Month, Year, "
                                  "Rent, Paid, Due, LateFee"),
                              QStringLiteral("FROM RentDueCache"), QStringLiteral("WHERE (ContractID=?)"),
                              QStringLiteral("ORDER BY Year, Month;")}),
                  {contractId});
    QList<RentDueItem> rows;
    while (query.next()) {
        RentDueItem item;
        item.tenantId = query.value(0).toLongLong();
        item.contractId = query.value(1).toLongLong();
        item.lastName = query.value(2).toString();
        item.firstName = query.value(3).toString();
        item.monthName = query.value(4).toString();
        item.month = query.value(5).toInt();
        item.year = query.value(6).toInt();
        item.rent = Money::fromDb(query.value(7));
        item.paid = Money::fromDb(query.value(8));
        item.due = Money::fromDb(query.value(9));
        item.lateFee = Money::fromDb(query.value(10));
        rows.append(item);
    }
    return rows;
}
