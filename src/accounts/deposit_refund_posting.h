#pragma once

#include "accounts/deposit_contract.h"
#include "accounts/deposit_refund.h"

class TableCursor;

// Records the refund of a deposit on the contract row, through the contract
// cursor (so an edit of a contract that someone else changed since it was
// read is refused), in one transaction: the return date, amount and check
// number, the interest rate (empty for none), and the move-out date and
// returned rent as the settlement read them.
namespace DepositRefundPosting {

// Raises DbError (nothing written) when the contract is gone or was changed
// elsewhere since the cursor read it.
void post(TableCursor& contracts, const DepositContract& settled, const DepositRefund& refund);

} // namespace DepositRefundPosting
