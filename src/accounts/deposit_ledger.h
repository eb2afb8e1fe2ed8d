#pragma once

#include "accounts/account_entry.h"
#include "accounts/deposit_contract.h"
#include "accounts/rent_due_cache_filler.h"

#include <QList>

#include <optional>
#include <vector>

class TableCursor;

// What a contract's deposit is settled against, as the books hold it: the
// contract with its deposit, the account entries of the contract that credit
// the tenant and those that charge the tenant (without the entries that net
// to zero when "Hide Net Zero Fees" is on), and the months of the contract
// with rent still due, each with the late fee due today.
struct DepositLedger {
    // Where the rent rows come from. The deposit window refills the rent-due
    // cache with the tenant's rows and reads the contract's rows from it; the
    // command line computes the same rows without writing anything.
    enum class RentRows { ThroughCache, Computed };

    DepositContract contract;
    std::vector<AccountEntry> creditEntries;
    std::vector<AccountEntry> chargeEntries;
    QList<RentDueItem> rentRows;

    // Reads the ledger of the contract; nullopt when there is no such
    // contract. With ThroughCache the cache cursor (the data module's), when
    // given, follows the refilled cache. Raises DbError.
    static std::optional<DepositLedger> read(qint64 contractId, RentRows rentRows,
                                             TableCursor* cacheCursor = nullptr);

    // The contract's rows of the rent-due cache, by month.
    static QList<RentDueItem> cachedRentRows(qint64 contractId);
};
