/*
 * Writes a deposit refund back onto the contract row through the contract cursor, inside one
 * transaction.
 */
#include "accounts/deposit_refund_posting.h"

#include "common/serial_date.h"
#include "data/db_error.h"
#include "data/table_cursor.h"
#include "data/transaction.h"

namespace DepositRefundPosting {

void post(TableCursor& contracts, const DepositContract& settled, const DepositRefund& refund) {
    // The transaction begins before the cursor is opened or moved, so locate, edit and post all
    // run within it.
    Transaction transaction(contracts.database());
    if (!contracts.isOpen())
        contracts.open();
    // A contract that can no longer be found raises the deleted-record error before any field is
    // touched.
    if (!contracts.locate(QStringLiteral("ContractID"), settled.contractId))
        throw DbError(TableCursor::deletedMessage(QStringLiteral("Contract")));
    try {
        contracts.edit();
        // The stored move-out date is written, or the contract end date when none was stored.
        contracts.setField(QStringLiteral("CheckoutDate"), SerialDate::toDb(settled.checkoutOrEndDate()));
        contracts.setField(QStringLiteral("ReturnedRent"), settled.returnedRent.toDb());
        contracts.setField(QStringLiteral("DepositReturnedDate"), SerialDate::toDb(refund.returnDate));
        contracts.setField(QStringLiteral("DepositReturned"), refund.amount.toDb());
        contracts.setField(QStringLiteral("DepositReturnedCheckNumber"), refund.checkNumber);
        contracts.setField(QStringLiteral("DepositInterestRate"),
                           DepositContract::fieldOfRate(refund.interestRate));
        contracts.post();
    } catch (const DbError&) {
        // A failed edit or post is cancelled, so the cursor leaves edit mode before the error is
        // rethrown.
        contracts.cancel();
        throw;
    }
    // Commit is reached only after post has succeeded.
    transaction.commit();
}

} // namespace DepositRefundPosting
