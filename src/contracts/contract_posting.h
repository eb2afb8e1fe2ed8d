#pragma once

#include "contracts/contract_record.h"
#include "contracts/contract_schedule.h"

class TableCursor;

// Writing and deleting contracts through the main window's contract cursor
// (tblContract), each as one transaction with the contract's complex rent
// schedule rows. Database failures raise DbError and leave nothing written.
namespace ContractPosting {

// PostContract: writes the record into the cursor's row (which is being
// inserted or edited), with HasBeenViewed cleared, posts it, makes the
// contract's complex schedule exactly `schedule` and marks the vacancy
// figures stale. Returns the contract's key.
qint64 PostContract(TableCursor& contracts, const ContractRecord& record,
                    const QList<ContractSchedule::Row>& schedule);

// Deletes the contract and its schedule rows; payments and account entries
// that refer to it are kept. False when the cursor does not hold the contract.
bool DeleteContract(TableCursor& contracts, qint64 contractId);

} // namespace ContractPosting
