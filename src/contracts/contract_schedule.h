#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The complex rent schedule of a contract (table ContractComplexRent): one
// amount due on one date per row. The contract editor keeps the rows being
// typed to itself and writes them with the contract, so every stored row
// belongs to a written contract. Database failures raise DbError.
namespace ContractSchedule {

struct Row {
    QDate dueDate;
    Money rentAmount;

    bool operator==(const Row&) const = default;
};

// The rows of a written contract, by due date.
QList<Row> rows(qint64 contractId);
// Sorts rows by due date; rows of one date keep their order.
void sortByDueDate(QList<Row>& rows);
// Appends a row to a written contract.
void addRow(qint64 contractId, const QDate& dueDate, Money rentAmount);
// Makes the contract's rows exactly these. Runs inside the caller's
// transaction when there is one (the contract's own post), else in its own.
void replaceRows(const QSqlDatabase& db, qint64 contractId, const QList<Row>& rows);
// Deletes every row without a ContractID: the rows of a contract that was
// being written when an earlier version of the program stopped. Run at start.
void removeUnassignedRows();
// The number of rows without a ContractID.
int unassignedRowCount();

} // namespace ContractSchedule
