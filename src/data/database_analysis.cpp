/*
 * Finds rows of the main database that its joins drop by counting each table twice: once whole and
 * once through the join the views use, both wrapped in SELECT COUNT(*). run() fills three checks
 * in a fixed order. needed(), neededUtilities() and report() only read those stored counts and
 * never query the database again.
 */
#include "data/database_analysis.h"

#include "data/sql.h"

#include <QStringList>

namespace {

qint64 countRows(const QSqlDatabase& db, const QString& statement) {
    // The statement becomes a subquery, so any select can be counted. For example, 120 contracts
    // against a join that keeps 117 makes that check needed.
    return Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM (\n") + statement + QStringLiteral("\n)"))
        .toLongLong();
}

QString allRows(const QString& table) {
    return Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table});
}

QString joinedContracts() {
    // The inner joins drop a contract whose building, bedroom type or unit is missing. They also
    // drop one whose unit belongs to another building, because the unit must match both BuildingID
    // and UnitID.
    return Sql::lines(
        {QStringLiteral("SELECT Contract.ContractID, Building.Name, Unit.Name, BedroomType.Name"),
         QStringLiteral("FROM BedroomType INNER JOIN ((Contract INNER JOIN Building ON "
                        "Contract.BuildingID = Building.BuildingID) INNER JOIN Unit ON "
                        "(Building.BuildingID = Unit.BuildingID) AND (Contract.UnitID = "
                        "Unit.UnitID)) ON BedroomType.BedroomTypeID = Contract.BedroomType")});
}

// Payments or account entries whose contract is one of their own tenant's.
QString joinedReceipts(const QString& table, const QString& key) {
    // The receipt must carry the same tenant as its contract and the contract must exist. A
    // receipt with no contract, or with another tenant's contract, falls out of the count.
    return Sql::lines(
        {QStringLiteral("SELECT %1.%2, Tenant.FirstName, Contract.ContractID").arg(table, key),
         QStringLiteral("FROM (Tenant INNER JOIN Contract ON Tenant.TenantID = Contract.TenantID) "
                        "INNER JOIN %1 ON (%1.ContractID = Contract.ContractID) AND "
                        "(Tenant.TenantID = %1.TenantID)")
             .arg(table)});
}

} // namespace

DatabaseAnalysis DatabaseAnalysis::run(const QSqlDatabase& db) {
    DatabaseAnalysis analysis;
    // This order is the order of neededUtilities() and of the list in report().
    analysis.m_checks = {
        {Utility::CleanContracts, QStringLiteral("contracts"),
         countRows(db, allRows(QStringLiteral("Contract"))), countRows(db, joinedContracts())},
        {Utility::AssignPayments, QStringLiteral("rent payments"),
         countRows(db, allRows(QStringLiteral("Payment"))),
         countRows(db, joinedReceipts(QStringLiteral("Payment"), QStringLiteral("PaymentID")))},
        {Utility::AssignFees, QStringLiteral("account entries"),
         countRows(db, allRows(QStringLiteral("Fee"))),
         countRows(db, joinedReceipts(QStringLiteral("Fee"), QStringLiteral("FeeID")))},
    };
    return analysis;
}

bool DatabaseAnalysis::needed(Utility utility) const {
    // Only the first check for a utility is consulted, and a utility with no check counts as not
    // needed.
    for (const Check& check : m_checks)
        if (check.utility == utility)
            return check.needed();
    return false;
}

bool DatabaseAnalysis::anyNeeded() const {
    return !neededUtilities().isEmpty();
}

QStringList DatabaseAnalysis::neededUtilities() const {
    QStringList names;
    for (const Check& check : m_checks)
        if (check.needed())
            names << utilityName(check.utility);
    return names;
}

QString DatabaseAnalysis::report() const {
    const QStringList names = neededUtilities();
    if (names.isEmpty())
        return QStringLiteral("No database utilities are needed at this time.");
    // Lines are separated by "\r", and each name starts its own line after "\r  - ". With one
    // needed check, the heading is followed by a blank line and then "  - Clean Contracts".
    QString text = QStringLiteral("The following database utilities should be run:\r");
    for (const QString& name : names)
        text += QStringLiteral("\r  - ") + name;
    return text + QStringLiteral(
                      "\r\rTo run a utility, click the appropriate button on the Database Utilities screen.");
}

QString DatabaseAnalysis::utilityName(Utility utility) {
    switch (utility) {
    case Utility::CleanContracts:
        return QStringLiteral("Clean Contracts");
    case Utility::AssignPayments:
        return QStringLiteral("Assign Contract to Rent Payments");
    case Utility::AssignFees:
        return QStringLiteral("Assign Contract to Account Entries");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}
