#pragma once

#include <QString>

// The FROM lines that the cash flow's totals and its detail lists share, so
// that a total and the rows behind it always join the same tables.
namespace CashFlowSql {

// Rent payments with their tenant, contract, property and unit.
QString paymentsFrom();
// Account entries with their tenant, contract, property and unit.
QString accountEntriesFrom();
// Contracts (their deposits) with their tenant, unit and property.
QString depositsFrom();
// Miscellaneous income with its unit and property.
QString incomeFrom();
// Expenses with their unit and property.
QString expensesFrom();
// The same two with the entry's category (entries without one are left out).
QString incomeWithCategoryFrom();
QString expensesWithCategoryFrom();

// The management-services and utilities categories; every other expense
// category is a property expense.
constexpr int ManagementServicesCategory = 11;
constexpr int UtilitiesCategory = 17;

} // namespace CashFlowSql
