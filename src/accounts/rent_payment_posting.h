#pragma once

#include "accounts/account_entry.h"
#include "accounts/payment_record.h"
#include "data/connections.h"

#include <QSqlDatabase>

#include <vector>

// A rent payment as it was written: the Payment row and the account entries
// it produced, with their new keys.
struct PostedPayment {
    PaymentRecord payment;
    std::vector<AccountEntry> entries;
};

// Writes and deletes a rent payment together with its account entries, each
// as one transaction: all of it is written, or, when the database fails
// anywhere, nothing. Database failures raise DbError.
namespace RentPaymentPosting {

// Inserts the Payment row, then each entry for the payment's tenant, linked to
// the payment by its PaymentID.
PostedPayment post(const PaymentRecord& payment, const std::vector<AccountEntry>& entries,
                   const QSqlDatabase& db = Connections::main());

// Deletes the payment and, with withLinkedEntries, the account entries linked
// to it; without, those entries stay and keep the PaymentID of a payment that
// no longer exists. False when the payment did not exist (nothing is deleted).
bool remove(qint64 paymentId, bool withLinkedEntries, const QSqlDatabase& db = Connections::main());

} // namespace RentPaymentPosting
