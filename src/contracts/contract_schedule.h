#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>

// The complex rent schedule of a contract (table ContractComplexRent): one
// amount due on one date per row. Rows entered for a contract that is still
// being written carry no ContractID until the contract is saved. Database
// failures raise DbError.
namespace ContractSchedule {

struct Row {
    qint64 rowId = 0;
    QDate dueDate;
    Money rentAmount;
};

// The rows of a contract (contractId 0: the unassigned rows), by due date.
QList<Row> rows(qint64 contractId);
// Appends a row (contractId 0: unassigned) and returns its row id.
qint64 addRow(qint64 contractId, const QDate& dueDate, Money rentAmount);
void updateRow(qint64 rowId, const QDate& dueDate, Money rentAmount);
void removeRow(qint64 rowId);
// Puts back the rows a contract had (its editor was cancelled): the
// contract's rows become exactly these, in one transaction.
void restoreRows(qint64 contractId, const QList<Row>& rows);
// Deletes every row without a ContractID (those of a contract never saved).
void removeUnassignedRows();
// The number of rows without a ContractID.
int unassignedRowCount();

} // namespace ContractSchedule
