/*
 * Finds and deletes contracts whose unit is missing or belongs to a different property than the
 * contract records. findHidden walks one joined query in ContractID order and tests each row with
 * isHidden. It keeps the id, tenant name and dates of each hidden contract, and reports progress
 * against a separate row count. clean then removes those rows one by one inside a single
 * transaction, flags the vacancy status for an update, and commits. When no contract is hidden, it
 * writes nothing.
 */
#include "contracts/hidden_contract_cleaner.h"

#include "common/serial_date.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "data/vacancy_status.h"

namespace {

// Every contract in table order with the property of the unit it names (NULL
// when the unit is missing) and its tenant's name.
QString contractsWithTheirUnits() {
    return Sql::lines(
        {QStringLiteral(
             "SELECT Contract.ContractID, Contract.BuildingID, Unit.UnitID AS FoundUnitID, "
             "Unit.BuildingID AS UnitBuildingID, Contract.BeginDate, Contract.EndDate, "
             "COALESCE(Tenant.FirstName, '') || ' ' || COALESCE(Tenant.LastName, '') AS TenantName"),
         QStringLiteral("FROM (Contract LEFT JOIN Unit ON Unit.UnitID = Contract.UnitID) "
                        "LEFT JOIN Tenant ON Tenant.TenantID = Contract.TenantID"),
         QStringLiteral("ORDER BY Contract.ContractID")});
}

// A contract is kept when its unit exists and lies in the contract's property.
bool isHidden(const QSqlQuery& row) {
    // The LEFT JOIN leaves FoundUnitID NULL when no Unit row matches the contract's UnitID,
    // including when that UnitID is itself NULL.
    if (row.value(QStringLiteral("FoundUnitID")).isNull())
        return true;
    const QVariant unitBuilding = row.value(QStringLiteral("UnitBuildingID"));
    const QVariant contractBuilding = row.value(QStringLiteral("BuildingID"));
    // A NULL building on either side counts as hidden, as does any mismatch: unit building 4 with
    // contract building 7 is hidden, 4 with 4 is kept.
    return unitBuilding.isNull() || contractBuilding.isNull() ||
           unitBuilding.toLongLong() != contractBuilding.toLongLong();
}

QList<HiddenContractCleaner::Cleaned> findHidden(const QSqlDatabase& db,
                                                 const std::function<void(int)>& progress) {
    // The total is counted before the joined query runs, so the percentage is examined * 100 /
    // total; for example, 3 of 8 gives 37 after integer division.
    const qint64 total = Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Contract")).toLongLong();
    QList<HiddenContractCleaner::Cleaned> hidden;
    QSqlQuery row = Sql::exec(db, contractsWithTheirUnits());
    qint64 examined = 0;
    while (row.next()) {
        if (isHidden(row))
            hidden.append({row.value(QStringLiteral("ContractID")).toLongLong(),
                           row.value(QStringLiteral("TenantName")).toString(),
                           SerialDate::fromDb(row.value(QStringLiteral("BeginDate"))),
                           SerialDate::fromDb(row.value(QStringLiteral("EndDate")))});
        ++examined;
        // The total > 0 test keeps an empty Contract table from dividing by zero.
        if (progress && total > 0)
            progress(int(examined * 100 / total));
    }
    return hidden;
}

} // namespace

QList<HiddenContractCleaner::Cleaned> HiddenContractCleaner::clean(const QSqlDatabase& db,
                                                                   const std::function<void(int)>& progress) {
    const QList<Cleaned> hidden = findHidden(db, progress);
    // Nothing found means no transaction is opened and the vacancy flag is left as it was.
    if (hidden.isEmpty())
        return hidden;
    Transaction transaction(db);
    for (const Cleaned& contract : hidden)
        Sql::remove(db, QStringLiteral("Contract"), QStringLiteral("ContractID"), contract.contractId);
    // The flag is set inside the same transaction, so it is committed together with the deletions.
    VacancyStatus::setUpdateNeeded(db, true);
    transaction.commit();
    return hidden;
}
