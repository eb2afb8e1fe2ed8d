#pragma once

#include "accounts/account_entry.h"
#include "accounts/account_totals.h"
#include "data/connections.h"

#include <QSqlDatabase>

#include <optional>
#include <vector>

// The Fee rows of the main database: a tenant's account entries and totals,
// one entry by its key, and the writes of single entries. Database failures
// raise DbError. Writes of several rows (a payment with its entries) are
// RentPaymentPosting's.
class AccountEntries {
public:
    // The tenant's entries by date (then in the order they were recorded).
    static std::vector<AccountEntry> ofTenant(qint64 tenantId, const QSqlDatabase& db = Connections::main());
    static AccountTotals totalsOf(qint64 tenantId, const QSqlDatabase& db = Connections::main());
    static std::optional<AccountEntry> find(qint64 feeId, const QSqlDatabase& db = Connections::main());
    // The entries a rent payment produced, in the order they were recorded.
    static std::vector<AccountEntry> linkedTo(qint64 paymentId, const QSqlDatabase& db = Connections::main());
    static int countLinkedTo(qint64 paymentId, const QSqlDatabase& db = Connections::main());
    // The contract's entries that credit the tenant (an amount paid or a credit
    // above 0), and those that charge the tenant (a charge above 0), by date.
    // With hideNetZero, an entry whose payment and credit equal its charge is
    // left out of both.
    static std::vector<AccountEntry> creditsOfContract(qint64 contractId, bool hideNetZero,
                                                       const QSqlDatabase& db = Connections::main());
    static std::vector<AccountEntry> chargesOfContract(qint64 contractId, bool hideNetZero,
                                                       const QSqlDatabase& db = Connections::main());

    // Inserts the entry (its feeId is ignored) and returns the new FeeID.
    static qint64 insert(const AccountEntry& entry, const QSqlDatabase& db = Connections::main());
    // Writes the fields the "Edit Account Entry" window edits into the entry's
    // row: contract, date, the three amounts, Retain and the description.
    static void update(const AccountEntry& entry, const QSqlDatabase& db = Connections::main());
    // Deletes the entry; a payment linked to it is not touched. False when it did not exist.
    static bool remove(qint64 feeId, const QSqlDatabase& db = Connections::main());
};
