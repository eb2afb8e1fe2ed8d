/*
 * Builds the contract lists for the choosers from one SELECT that differs only in its WHERE
 * condition and bound values. The inner joins to Building, Unit and BedroomType leave out any
 * contract that lacks a match in one of them. Each row becomes its key plus a reference text made
 * of the date range, " in " and the building name.
 */
#include "contracts/contract_choices.h"

#include "data/connections.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"

#include <QSqlQuery>

namespace ContractChoices {

namespace {

QString statement(const QString& condition) {
    return Sql::lines(
        {QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate, Building.Name"),
         QStringLiteral(
             "FROM BedroomType INNER JOIN ((Contract INNER JOIN Building ON Contract.BuildingID = "
             "Building.BuildingID) INNER JOIN Unit ON (Building.BuildingID = Unit.BuildingID) AND "
             "(Contract.UnitID = Unit.UnitID)) ON BedroomType.BedroomTypeID = Contract.BedroomType"),
         QStringLiteral("WHERE ") + condition,
         QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate, Building.Name, Unit.Name, "
                        "Contract.ContractID;")});
}

// Values are bound positionally to the ? placeholders in order. Rows are appended in the query's
// ORDER BY order.
QList<ContractChoice> read(const QString& condition, const QVariantList& values) {
    QSqlQuery query = Sql::exec(Connections::main(), statement(condition), values);
    QList<ContractChoice> choices;
    while (query.next())
        choices.append(
            {query.value(0).toLongLong(), TenantDatasets::dateRangeText(query.value(1), query.value(2)) +
                                              QStringLiteral(" in ") + query.value(3).toString()});
    return choices;
}

} // namespace

QList<ContractChoice> ofTenant(qint64 tenantId) {
    return read(QStringLiteral("(Contract.TenantID = ?)"), {tenantId});
}

QList<ContractChoice> inRentPeriod(qint64 tenantId, const RentPeriod& period) {
    // Overlap test: the contract begins on or before the period's end and ends on or after its
    // start. For that reason endSerial is bound before startSerial. Example: for a period from
    // March 1 to March 31, a contract from February 15 to March 10 is listed.
    return read(QStringLiteral("((Contract.TenantID = ?) AND (Contract.BeginDate <= ?) AND "
                               "(Contract.EndDate >= ?))"),
                {tenantId, period.endSerial, period.startSerial});
}

QString referenceText(qint64 contractId) {
    const QList<ContractChoice> found = read(QStringLiteral("(Contract.ContractID = ?)"), {contractId});
    // Uses the first row found; the text is empty when there is none.
    return found.isEmpty() ? QString() : found.front().referenceInfo;
}

} // namespace ContractChoices
