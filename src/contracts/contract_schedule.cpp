#include "contracts/contract_schedule.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace ContractSchedule {

QList<Row> rows(qint64 contractId) {
    QSqlQuery query =
        contractId == 0
            ? Sql::exec(Connections::main(),
                        QStringLiteral("SELECT rowid, DueDate, RentAmount FROM ContractComplexRent "
                                       "WHERE ContractID IS NULL ORDER BY DueDate, rowid"))
            : Sql::exec(Connections::main(),
                        QStringLiteral("SELECT rowid, DueDate, RentAmount FROM ContractComplexRent "
                                       "WHERE ContractID = ? ORDER BY DueDate, rowid"),
                        {contractId});
    QList<Row> list;
    while (query.next())
        list.append(
            {query.value(0).toLongLong(), SerialDate::fromDb(query.value(1)), Money::fromDb(query.value(2))});
    return list;
}

qint64 addRow(qint64 contractId, const QDate& dueDate, Money rentAmount) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        QStringLiteral("INSERT INTO ContractComplexRent (ContractID, DueDate, RentAmount) VALUES (?, ?, ?)"),
        {contractId == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(contractId),
         SerialDate::toDb(dueDate), rentAmount.toDb()});
    return query.lastInsertId().toLongLong();
}

void updateRow(qint64 rowId, const QDate& dueDate, Money rentAmount) {
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE ContractComplexRent SET DueDate = ?, RentAmount = ? WHERE rowid = ?"),
              {SerialDate::toDb(dueDate), rentAmount.toDb(), rowId});
}

void removeRow(qint64 rowId) {
    Sql::exec(Connections::main(), QStringLiteral("DELETE FROM ContractComplexRent WHERE rowid = ?"),
              {rowId});
}

void restoreRows(qint64 contractId, const QList<Row>& rows) {
    Transaction transaction(Connections::main());
    Sql::exec(Connections::main(), QStringLiteral("DELETE FROM ContractComplexRent WHERE ContractID = ?"),
              {contractId});
    for (const Row& row : rows)
        addRow(contractId, row.dueDate, row.rentAmount);
    transaction.commit();
}

void removeUnassignedRows() {
    Sql::exec(Connections::main(),
              QStringLiteral("DELETE FROM ContractComplexRent WHERE ContractID IS NULL"));
}

int unassignedRowCount() {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent WHERE ContractID IS NULL"))
        .toInt();
}

} // namespace ContractSchedule
