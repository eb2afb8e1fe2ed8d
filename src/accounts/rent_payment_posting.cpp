/*
 * Writes and deletes payments together with their linked Fee rows, each inside one Transaction
 * that is committed only after every statement has run.
 */
#include "accounts/rent_payment_posting.h"

#include "accounts/account_entries.h"
#include "accounts/rent_payments.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace RentPaymentPosting {

PostedPayment post(const PaymentRecord& payment, const std::vector<AccountEntry>& entries,
                   const QSqlDatabase& db) {
    Transaction transaction(db);
    // The entries are copied, so the new keys go into the returned copy and the caller's vector
    // stays as it was.
    PostedPayment posted{payment, entries};
    posted.payment.paymentId = RentPayments::insert(payment, db);
    for (AccountEntry& entry : posted.entries) {
        // Each entry takes the payment's tenant and the new PaymentID before it is inserted; its
        // own new key is stored in feeId.
        entry.tenantId = payment.tenantId;
        entry.paymentId = posted.payment.paymentId;
        entry.feeId = AccountEntries::insert(entry, db);
    }
    transaction.commit();
    return posted;
}

bool remove(qint64 paymentId, bool withLinkedEntries, const QSqlDatabase& db) {
    Transaction transaction(db);
    QSqlQuery payment = Sql::exec(db, QStringLiteral("DELETE FROM Payment WHERE PaymentID = ?"), {paymentId});
    // Zero affected rows means there was no such payment, so the Fee rows are not touched either.
    if (payment.numRowsAffected() <= 0)
        return false; // the guard rolls back
    if (withLinkedEntries)
        Sql::exec(db, QStringLiteral("DELETE FROM Fee WHERE PaymentID = ?"), {paymentId});
    transaction.commit();
    return true;
}

} // namespace RentPaymentPosting
