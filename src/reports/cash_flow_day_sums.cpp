/*
 * Reads a span of cash-flow movements once and sums windows of it in memory. read() calls the five
 * readers, each running grouped SQL and filling its own vector of per-day rows. readDeposits()
 * runs two queries and fills two vectors. totals() then filters and adds those rows for a window
 * of days and a month, without touching the database. The property list is pasted into each
 * statement through %1, while the days and months are bound as named parameters.
 */
#include "reports/cash_flow_day_sums.h"

#include "data/connections.h"
#include "data/sql.h"
#include "reports/cash_flow_sql.h"

#include <QSqlQuery>

namespace {

QVariantMap dayRange(int firstDay, int lastDay) {
    return {{QStringLiteral("FirstDay"), firstDay}, {QStringLiteral("LastDay"), lastDay}};
}

// Both ends are included.
bool within(double day, int fromDay, int toDay) {
    return day >= fromDay && day <= toDay;
}

} // namespace

CashFlowDaySums CashFlowDaySums::read(const QString& propertyList, int firstDay, int lastDay, int firstMonth,
                                      int lastMonth) {
    CashFlowDaySums sums;
    sums.readPayments(propertyList, firstDay, lastDay, firstMonth, lastMonth);
    sums.readAccountPayments(propertyList, firstDay, lastDay);
    sums.readIncome(propertyList, firstDay, lastDay);
    sums.readExpenses(propertyList, firstDay, lastDay);
    sums.readDeposits(propertyList, firstDay, lastDay);
    return sums;
}

void CashFlowDaySums::readPayments(const QString& propertyList, int firstDay, int lastDay, int firstMonth,
                                   int lastMonth) {
    // The month bounds are needed only by the payments query, whose second condition selects by
    // booked month.
    QVariantMap values = dayRange(firstDay, lastDay);
    values.insert(QStringLiteral("FirstMonth"), firstMonth);
    values.insert(QStringLiteral("LastMonth"), lastMonth);
    // A payment is kept if its check date is inside the day span or its booked month is inside the
    // month span. A payment for a month in the span therefore comes back even when its date is
    // outside the span or missing.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Payment.CheckDate, Payment.Year, Payment.MonthID, "
                            "SUM(Payment.RentAmount), SUM(Payment.UtilitiesAmount)"),
             CashFlowSql::paymentsFrom(),
             QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (((Payment.CheckDate >= :FirstDay) "
                            "AND (Payment.CheckDate <= :LastDay)) OR ((Payment.Year * 12 + "
                            "Payment.MonthID - 1 >= :FirstMonth) AND (Payment.Year * 12 + "
                            "Payment.MonthID - 1 <= :LastMonth)))")
                 .arg(propertyList),
             QStringLiteral("GROUP BY Payment.CheckDate, Payment.Year, Payment.MonthID")}),
        values);
    while (rows.next())
        m_payments.push_back({rows.value(0).toDouble(), !rows.value(0).isNull(),
                              rows.value(1).toInt() * 12 + rows.value(2).toInt() - 1,
                              Money::fromDb(rows.value(3)), Money::fromDb(rows.value(4))});
}

// Entries paid out of the deposit are no new money: the withheld deposit counts it.
void CashFlowDaySums::readAccountPayments(const QString& propertyList, int firstDay, int lastDay) {
    // A NULL PaidFromDeposit counts as 0, so entries with the flag unset are kept and only those
    // flagged as paid from the deposit are left out.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Fee.Date, Fee.Retain, SUM(Fee.PaidAmount)"),
             CashFlowSql::accountEntriesFrom(),
             QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (Fee.Date >= :FirstDay) AND (Fee.Date "
                            "<= :LastDay) AND (COALESCE(Fee.PaidFromDeposit, 0) = 0)")
                 .arg(propertyList),
             QStringLiteral("GROUP BY Fee.Date, Fee.Retain")}),
        dayRange(firstDay, lastDay));
    while (rows.next())
        m_accountPayments.push_back(
            {rows.value(0).toDouble(), rows.value(1).toInt() != 0, Money::fromDb(rows.value(2))});
}

void CashFlowDaySums::readIncome(const QString& propertyList, int firstDay, int lastDay) {
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Income.Date, SUM(Income.Amount)"), CashFlowSql::incomeFrom(),
                    QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (Income.Date >= :FirstDay) AND "
                                   "(Income.Date <= :LastDay)")
                        .arg(propertyList),
                    QStringLiteral("GROUP BY Income.Date")}),
        dayRange(firstDay, lastDay));
    while (rows.next())
        m_income.push_back({rows.value(0).toDouble(), Money::fromDb(rows.value(1))});
}

void CashFlowDaySums::readExpenses(const QString& propertyList, int firstDay, int lastDay) {
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Expense.Date, Expense.ExpenseCategoryID, SUM(Expense.Amount)"),
                    CashFlowSql::expensesFrom(),
                    QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (Expense.Date >= :FirstDay) AND "
                                   "(Expense.Date <= :LastDay)")
                        .arg(propertyList),
                    QStringLiteral("GROUP BY Expense.Date, Expense.ExpenseCategoryID")}),
        dayRange(firstDay, lastDay));
    while (rows.next())
        m_expenses.push_back({rows.value(0).toDouble(), rows.value(1).isNull() ? 0 : rows.value(1).toInt(),
                              Money::fromDb(rows.value(2))});
}

void CashFlowDaySums::readDeposits(const QString& propertyList, int firstDay, int lastDay) {
    QSqlQuery received = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.DepositPaidDate, SUM(Contract.DepositPaid)"),
                    CashFlowSql::depositsFrom(),
                    QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (Contract.DepositPaidDate >= "
                                   ":FirstDay) AND (Contract.DepositPaidDate <= :LastDay)")
                        .arg(propertyList),
                    QStringLiteral("GROUP BY Contract.DepositPaidDate")}),
        dayRange(firstDay, lastDay));
    while (received.next())
        m_depositsReceived.push_back({received.value(0).toDouble(), Money::fromDb(received.value(1))});

    // The rows are grouped by return date and carry three sums: the deposit paid, the part
    // withheld (paid minus returned) and the part refunded.
    QSqlQuery returned = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.DepositReturnedDate, SUM(Contract.DepositPaid), "
                                   "SUM(Contract.DepositPaid - Contract.DepositReturned), "
                                   "SUM(Contract.DepositReturned)"),
                    CashFlowSql::depositsFrom(),
                    QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (Contract.DepositReturnedDate >= "
                                   ":FirstDay) AND (Contract.DepositReturnedDate <= :LastDay) AND "
                                   "(Contract.DepositReturnedDate IS NOT NULL)")
                        .arg(propertyList),
                    QStringLiteral("GROUP BY Contract.DepositReturnedDate")}),
        dayRange(firstDay, lastDay));
    while (returned.next())
        m_depositsReturned.push_back({returned.value(0).toDouble(), Money::fromDb(returned.value(1)),
                                      Money::fromDb(returned.value(2)), Money::fromDb(returned.value(3))});
}

// Each vector is filtered on its own by the window, and only payments also look at the month. A
// window outside the span read gives sums of whatever rows happen to fall in it.
CashFlowTotals CashFlowDaySums::totals(int month, int fromDay, int toDay, bool remitRentAsReceived) const {
    CashFlowTotals totals;
    for (const Payments& row : m_payments) {
        const bool inWindow = row.dated && within(row.day, fromDay, toDay);
        if (inWindow) {
            totals.rentReceived += row.rent;
            totals.utilitiesReceived += row.utilities;
        }
        // As due: the month's own payments made by the end of the window, and
        // payments made inside the window for earlier months.
        const bool remitted = remitRentAsReceived ? inWindow
                                                  : (row.month == month && row.dated && row.day <= toDay) ||
                                                        (inWindow && row.month < month);
        if (remitted) {
            totals.rentRemitted += row.rent;
            totals.utilitiesRemitted += row.utilities;
        }
    }
    for (const AccountPayments& row : m_accountPayments) {
        if (!within(row.day, fromDay, toDay))
            continue;
        // Every account payment in the window is received, but only the ones not retained are
        // remitted.
        totals.otherReceived += row.paid;
        if (!row.retained)
            totals.otherRemitted += row.paid;
    }
    for (const Amount& row : m_income)
        if (within(row.day, fromDay, toDay))
            totals.propertyIncome += row.amount;
    for (const Expenses& row : m_expenses) {
        // Category 0 rows are left out of all three expense totals.
        if (!within(row.day, fromDay, toDay) || row.category == 0)
            continue;
        // Management services and utilities expenses go to their own totals. Any other category
        // adds to propertyExpenses.
        if (row.category == CashFlowSql::ManagementServicesCategory)
            totals.managementRecorded += row.amount;
        else if (row.category == CashFlowSql::UtilitiesCategory)
            totals.utilitiesPaid += row.amount;
        else
            totals.propertyExpenses += row.amount;
    }
    for (const Amount& row : m_depositsReceived)
        if (within(row.day, fromDay, toDay))
            totals.depositsReceived += row.amount;
    for (const Returns& row : m_depositsReturned) {
        if (!within(row.day, fromDay, toDay))
            continue;
        totals.depositsReturned += row.paid;
        totals.depositsWithheld += row.withheld;
        totals.depositsRefunded += row.refunded;
    }
    return totals;
}
