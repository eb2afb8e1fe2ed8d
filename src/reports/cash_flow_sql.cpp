/*
 * Returns the fixed FROM clauses of the cash flow queries as text; callers add their own SELECT,
 * WHERE and grouping around them. Each clause is built from INNER JOINs only, so a row lacking any
 * joined record is dropped from both a total and its detail list alike.
 */
#include "reports/cash_flow_sql.h"

namespace CashFlowSql {

// Besides matching the contract's unit, the unit must belong to the contract's property, so a
// payment whose contract points at a unit of another property is left out.
QString paymentsFrom() {
    return QStringLiteral(
        "FROM Tenant INNER JOIN ((Payment INNER JOIN (Contract INNER JOIN Building ON Contract.BuildingID = "
        "Building.BuildingID) ON Payment.ContractID = Contract.ContractID) INNER JOIN Unit ON "
        "(Contract.UnitID "
        "= Unit.UnitID) AND (Building.BuildingID = Unit.BuildingID)) ON Tenant.TenantID = Payment.TenantID");
}

// Fees are joined on both contract and tenant, so an entry whose tenant differs from its
// contract's tenant is dropped; the contract must also match both the property and the unit.
QString accountEntriesFrom() {
    return QStringLiteral(
        "FROM (Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID) INNER JOIN ((Tenant INNER "
        "JOIN Contract ON Tenant.TenantID = Contract.TenantID) INNER JOIN Fee ON (Fee.ContractID = "
        "Contract.ContractID) AND (Tenant.TenantID = Fee.TenantID)) ON (Building.BuildingID = "
        "Contract.BuildingID) AND (Unit.UnitID = Contract.UnitID)");
}

// Here the property is reached through the unit, not through the contract's own BuildingID as in
// the other tenant clauses.
QString depositsFrom() {
    return QStringLiteral(
        "FROM (Tenant INNER JOIN (Building INNER JOIN (Contract INNER JOIN Unit ON Contract.UnitID = "
        "Unit.UnitID) ON Building.BuildingID = Unit.BuildingID) ON Tenant.TenantID = Contract.TenantID)");
}

QString incomeFrom() {
    return QStringLiteral(
        "FROM (Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID) INNER JOIN "
        "Income ON Unit.UnitID = Income.UnitID");
}

QString expensesFrom() {
    return QStringLiteral(
        "FROM (Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID) INNER JOIN "
        "Expense ON Unit.UnitID = Expense.UnitID");
}

// Entries dropped here for lacking a category still count in incomeFrom and expensesFrom, so a
// total built on those can exceed the sum of its categorised rows.
QString incomeWithCategoryFrom() {
    return QStringLiteral(
        "FROM ((Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID) INNER JOIN "
        "Income ON Unit.UnitID = Income.UnitID) INNER JOIN IncomeCategory ON "
        "Income.IncomeCategoryID = IncomeCategory.IncomeCategoryID");
}

QString expensesWithCategoryFrom() {
    return QStringLiteral(
        "FROM ((Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID) INNER JOIN "
        "Expense ON Unit.UnitID = Expense.UnitID) INNER JOIN ExpenseCategory ON "
        "Expense.ExpenseCategoryID = ExpenseCategory.ExpenseCategoryID");
}

} // namespace CashFlowSql
