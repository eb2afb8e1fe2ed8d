/*
 * Gathers, for one contract, what a deposit settlement needs from the books: the contract row, its
 * credit and charge entries, and its months with rent due. The rent rows come one of two ways. The
 * cache way refills the rent-due cache for the tenant and reads the contract's rows back from it.
 * The computed way builds the tenant's rows in memory and keeps only this contract's.
 */
#include "accounts/deposit_ledger.h"

#include "accounts/account_entries.h"
#include "accounts/rent_due_cache_reader.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"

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
    // The filler works per tenant, so the rows of the tenant's other contracts are dropped here.
    for (const RentDueItem& item : monthsWithRentDue().items({tenantOf(contract)}))
        if (item.contractId == contract.contractId)
            rows.append(item);
    return rows;
}

QList<RentDueItem> refilledRentRows(const DepositContract& contract, TableCursor* cacheCursor) {
    // The cache is cleared before the tenant's rows are appended, so the rows read back come from
    // this refill.
    RentDueCacheFiller::clear();
    monthsWithRentDue().append({tenantOf(contract)});
    // The cursor is refreshed so that whatever is bound to it shows the refilled rows.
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
    // The setting is read once and passed to both entry queries, so credits and charges are
    // filtered alike.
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
    return RentDueCacheReader::ofContracts({contractId});
}
