/*
 * Reads and writes the rows of table ContractComplexRent, the due dates and amounts of a
 * contract's complex rent schedule. Each write goes through insertRow, and replaceRows wraps its
 * delete and inserts in one Transaction on the database it is given. The other functions use the
 * main connection. Orphan rows whose ContractID is NULL can be counted and removed.
 */
#include "contracts/contract_schedule.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

#include <algorithm>

namespace ContractSchedule {

namespace {

// Positional values bind the key, the due date's serial and the amount in the form Money::toDb
// gives.
void insertRow(const QSqlDatabase& db, qint64 contractId, const Row& row) {
    Sql::exec(
        db,
        QStringLiteral("INSERT INTO ContractComplexRent (ContractID, DueDate, RentAmount) VALUES (?, ?, ?)"),
        {contractId, SerialDate::toDb(row.dueDate), row.rentAmount.toDb()});
}

} // namespace

// rowid breaks ties between rows due on the same date, so they come back in the order they were
// inserted.
QList<Row> rows(qint64 contractId) {
    QSqlQuery query = Sql::exec(Connections::main(),
                                QStringLiteral("SELECT DueDate, RentAmount FROM ContractComplexRent "
                                               "WHERE ContractID = ? ORDER BY DueDate, rowid"),
                                {contractId});
    QList<Row> list;
    while (query.next())
        list.append({SerialDate::fromDb(query.value(0)), Money::fromDb(query.value(1))});
    return list;
}

// A stable sort keeps rows with the same due date in their current order, which matches the tie
// order that rows() produces.
void sortByDueDate(QList<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.dueDate < b.dueDate; });
}

// A single insert on the main connection with no transaction of its own; the contract's existing
// rows stay in place.
void addRow(qint64 contractId, const QDate& dueDate, Money rentAmount) {
    insertRow(Connections::main(), contractId, {dueDate, rentAmount});
}

// Deleting first and then inserting makes the stored schedule exactly `rows`, duplicates included.
// An empty list simply clears the contract's schedule.
void replaceRows(const QSqlDatabase& db, qint64 contractId, const QList<Row>& rows) {
    Transaction transaction(db);
    Sql::exec(db, QStringLiteral("DELETE FROM ContractComplexRent WHERE ContractID = ?"), {contractId});
    for (const Row& row : rows)
        insertRow(db, contractId, row);
    transaction.commit();
}

// Removes only rows with no contract key; rows that belong to a contract are left alone.
void removeUnassignedRows() {
    Sql::exec(Connections::main(),
              QStringLiteral("DELETE FROM ContractComplexRent WHERE ContractID IS NULL"));
}

// Counts the same keyless rows that removeUnassignedRows deletes.
int unassignedRowCount() {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent WHERE ContractID IS NULL"))
        .toInt();
}

} // namespace ContractSchedule
