/*
 * Reads, for each line of a cash flow, the individual records whose amounts make up that line, for
 * the properties, month and window a report has selected. The constructor copies the property
 * list, month, year, window bounds and remit setting out of the report once, so later changes to
 * the report do not reach an existing object. Each public list runs one query through a shared
 * FROM clause from CashFlowSql. It adds the window test built from InWindow and binds the window
 * through windowValues. Row then maps each result row into a struct by column name.
 */
#include "reports/cash_flow_details.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "reports/cash_flow_report.h"
#include "reports/cash_flow_sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reads the columns of a row by name.
class Row {
public:
    // Holds a reference to the query, so a Row can be used only while that query lives and stays
    // on the same record; the loops below build a fresh Row for each record. The record is taken
    // once so that each named lookup only searches its field list.
    explicit Row(const QSqlQuery& query) : m_query(query), m_record(query.record()) {}
    QVariant value(const char* column) const {
        // Columns are found by name, so the SELECT lists may order their columns freely. A name
        // missing from the SELECT gives index -1, which QSqlQuery::value answers with an invalid
        // QVariant.
        return m_query.value(m_record.indexOf(QLatin1String(column)));
    }
    QString text(const char* column) const { return value(column).toString(); }
    Money money(const char* column) const { return Money::fromDb(value(column)); }
    QDate date(const char* column) const { return SerialDate::fromDb(value(column)); }
    qint64 id(const char* column) const { return value(column).toLongLong(); }

private:
    const QSqlQuery& m_query;
    QSqlRecord m_record;
};

// Both bounds are inclusive, and every %1 is replaced by the same column: InWindow.arg("Fee.Date")
// gives (Fee.Date >= :WindowStart) AND (Fee.Date <= :WindowEnd), whose parameters windowValues
// binds.
const QString InWindow = QStringLiteral("(%1 >= :WindowStart) AND (%1 <= :WindowEnd)");

} // namespace

QString CashFlowDetails::RentPayment::period() const {
    return Regional::monthAbbreviation(month) + QLatin1Char(' ') + QString::number(year);
}

// The window bounds are stored as serial day numbers, the form the date columns are compared in,
// and they are bound as such by windowValues.
CashFlowDetails::CashFlowDetails(const CashFlowReport& report)
    : m_propertyList(report.scope().propertyList()), m_month(report.selection().month),
      m_year(report.selection().year), m_from(SerialDate::fromDate(report.selection().windowStart())),
      m_to(SerialDate::fromDate(report.selection().windowEnd())),
      m_remitRentAsReceived(report.remitsRentAsReceived()) {}

// The two names match the :WindowStart and :WindowEnd placeholders of InWindow; every query here
// that uses InWindow is run with these values or a map built from them.
QVariantMap CashFlowDetails::windowValues() const {
    return {{QStringLiteral("WindowStart"), m_from}, {QStringLiteral("WindowEnd"), m_to}};
}

QList<CashFlowDetails::RentPayment> CashFlowDetails::rentPayments(const QString& condition) const {
    QVariantMap values = windowValues();
    // MonthID and Year are bound for every condition so that a caller's condition may use :MonthID
    // and :Year, as rentRemitted does; rentReceived's condition uses only the window.
    values.insert(QStringLiteral("MonthID"), m_month);
    values.insert(QStringLiteral("Year"), m_year);
    // The caller's condition is wrapped in parentheses, so an OR inside it cannot escape the AND
    // with the property test.
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Payment.PaymentID, Tenant.TenantID, Tenant.FirstName, Tenant.LastName, "
                            "Payment.RentAmount, Payment.UtilitiesAmount, Payment.PaymentTypeString, "
                            "Payment.CheckDate, Payment.Comments, Payment.MonthID, Payment.Year, "
                            "Contract.BeginDate, Unit.Name AS UnitName"),
             CashFlowSql::paymentsFrom(),
             QStringLiteral("WHERE (%1) AND (Building.BuildingID IN (%2))").arg(condition, m_propertyList),
             QStringLiteral("ORDER BY Unit.Name, Tenant.FirstName, Tenant.LastName, Contract.BeginDate, "
                            "Payment.PaymentID;")}),
        values);
    QList<RentPayment> payments;
    while (query.next()) {
        const Row row(query);
        RentPayment payment;
        // Every field is read by name from the current record; the struct's defaults stay only
        // where the column reads as zero or empty.
        payment.paymentId = row.id("PaymentID");
        payment.tenantId = row.id("TenantID");
        payment.firstName = row.text("FirstName");
        payment.lastName = row.text("LastName");
        payment.rent = row.money("RentAmount");
        payment.utilities = row.money("UtilitiesAmount");
        // The check number comes from the PaymentTypeString column.
        payment.checkNumber = row.text("PaymentTypeString");
        payment.checkDate = row.date("CheckDate");
        payment.comments = row.text("Comments");
        // Month and year are the period the payment is for, not when it was paid; period() formats
        // them.
        payment.month = row.value("MonthID").toInt();
        payment.year = row.value("Year").toInt();
        payment.contractBegin = row.date("BeginDate");
        payment.unit = row.text("UnitName");
        payments.append(payment);
    }
    return payments;
}

QList<CashFlowDetails::RentPayment> CashFlowDetails::rentReceived() const {
    // Any payment whose check date falls inside the window counts, whatever month it is for.
    return rentPayments(InWindow.arg(QStringLiteral("Payment.CheckDate")));
}

// As due: the month's own payments made by the end of the window, and the
// payments made inside the window for earlier months.
QList<CashFlowDetails::RentPayment> CashFlowDetails::rentRemitted() const {
    // With rent remitted as received, the owner gets exactly the rent received, so both lists are
    // the same query.
    if (m_remitRentAsReceived)
        return rentReceived();
    // For March 2004: a March 2004 payment dated before the window still counts, since only its
    // upper date is tested. A January 2004 or any 2003 payment counts only when dated inside the
    // window. An April 2004 payment never counts here, even inside the window.
    return rentPayments(QStringLiteral("((Payment.MonthID = :MonthID) AND (Payment.Year = :Year) AND "
                                       "(Payment.CheckDate <= :WindowEnd)) OR (%1 AND (((Payment.MonthID < "
                                       ":MonthID) AND (Payment.Year = :Year)) OR (Payment.Year < :Year)))")
                            .arg(InWindow.arg(QStringLiteral("Payment.CheckDate"))));
}

// remittedOnly adds Retain = 0 through %2, which is either that clause or empty, so the WHERE
// stays valid both ways. Both lists drop zero amounts and fees paid from a deposit; COALESCE
// counts a NULL PaidFromDeposit as not paid from a deposit.
QList<CashFlowDetails::AccountPayment> CashFlowDetails::accountPayments(bool remittedOnly) const {
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Fee.FeeID, Unit.Name AS UnitName, Tenant.FirstName, Tenant.LastName, "
                            "Fee.PaidAmount, Fee.Date, Fee.Description, Fee.Retain"),
             CashFlowSql::accountEntriesFrom(),
             QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND (Fee.PaidAmount <> 0)%2 AND %3 AND "
                            "(COALESCE(Fee.PaidFromDeposit, 0) = 0)")
                 .arg(m_propertyList, remittedOnly ? QStringLiteral(" AND (Fee.Retain = 0)") : QString(),
                      InWindow.arg(QStringLiteral("Fee.Date"))),
             QStringLiteral("ORDER BY Unit.Name, Tenant.FirstName, Tenant.LastName, Fee.Date, Fee.FeeID;")}),
        windowValues());
    QList<AccountPayment> payments;
    while (query.next()) {
        const Row row(query);
        // The braces follow AccountPayment's field order: id, unit, first and last name, paid,
        // date, description, retained. Any Retain other than 0 marks the entry retained.
        payments.append({row.id("FeeID"), row.text("UnitName"), row.text("FirstName"), row.text("LastName"),
                         row.money("PaidAmount"), row.date("Date"), row.text("Description"),
                         row.value("Retain").toInt() != 0});
    }
    return payments;
}

QList<CashFlowDetails::AccountPayment> CashFlowDetails::otherReceived() const {
    return accountPayments(false);
}

QList<CashFlowDetails::AccountPayment> CashFlowDetails::otherRemitted() const {
    return accountPayments(true);
}

QList<CashFlowDetails::DepositReceived> CashFlowDetails::depositsReceived() const {
    // One row per contract whose DepositPaidDate falls inside the window; contracts of the
    // selected buildings only.
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Contract.ContractID, Unit.Name AS UnitName, Tenant.FirstName, "
                            "Tenant.LastName, Contract.DepositPaid, Contract.DepositPaidDate"),
             CashFlowSql::depositsFrom(),
             QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND %2")
                 .arg(m_propertyList, InWindow.arg(QStringLiteral("Contract.DepositPaidDate"))),
             QStringLiteral("ORDER BY Unit.Name, Tenant.FirstName, Tenant.LastName, Contract.ContractID;")}),
        windowValues());
    QList<DepositReceived> deposits;
    while (query.next()) {
        const Row row(query);
        // The braces follow DepositReceived's field order: id, unit, names, amount paid, date
        // paid.
        deposits.append({row.id("ContractID"), row.text("UnitName"), row.text("FirstName"),
                         row.text("LastName"), row.money("DepositPaid"), row.date("DepositPaidDate")});
    }
    return deposits;
}

// categoryCondition is ANDed after the window test without parentheses of its own, so each caller
// wraps its condition, as the three below do.
QList<CashFlowDetails::LedgerItem> CashFlowDetails::expenses(const QString& categoryCondition) const {
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Expense.ExpenseID, Expense.Payee, Expense.Description, Expense.Date, "
                            "Expense.Amount, Building.BuildingID, Building.Name AS PropertyName, Unit.Name "
                            "AS UnitName, ExpenseCategory.Description AS Category"),
             CashFlowSql::expensesWithCategoryFrom(),
             QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND %2 AND %3")
                 .arg(m_propertyList, InWindow.arg(QStringLiteral("Expense.Date")), categoryCondition),
             QStringLiteral("ORDER BY Expense.Date, Expense.ExpenseID;")}),
        windowValues());
    QList<LedgerItem> items;
    while (query.next()) {
        const Row row(query);
        // The braces follow LedgerItem's field order, so Payee becomes counterparty and the
        // building name becomes property.
        items.append({row.id("ExpenseID"), row.text("Payee"), row.text("Description"), row.date("Date"),
                      row.money("Amount"), row.id("BuildingID"), row.text("PropertyName"),
                      row.text("UnitName"), row.text("Category")});
    }
    return items;
}

QList<CashFlowDetails::LedgerItem> CashFlowDetails::managementServices() const {
    return expenses(
        QStringLiteral("(Expense.ExpenseCategoryID = %1)").arg(CashFlowSql::ManagementServicesCategory));
}

QList<CashFlowDetails::LedgerItem> CashFlowDetails::utilitiesPaid() const {
    return expenses(QStringLiteral("(Expense.ExpenseCategoryID = %1)").arg(CashFlowSql::UtilitiesCategory));
}

QList<CashFlowDetails::LedgerItem> CashFlowDetails::propertyExpenses() const {
    // Takes the categories that managementServices and utilitiesPaid do not, so an expense lands
    // in at most one of the three lists.
    return expenses(QStringLiteral("(Expense.ExpenseCategoryID <> %1) AND (Expense.ExpenseCategoryID <> %2)")
                        .arg(CashFlowSql::ManagementServicesCategory)
                        .arg(CashFlowSql::UtilitiesCategory));
}

QList<CashFlowDetails::DepositRefund> CashFlowDetails::depositsRefunded() const {
    // DepositWithheld is worked out in SQL: a deposit of 500.00 with 350.00 returned gives 150.00
    // withheld. IS NOT NULL keeps contracts with no return date out of the list.
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Contract.ContractID, Unit.Name AS UnitName, Tenant.FirstName, "
                            "Tenant.LastName, Contract.DepositPaid, Contract.DepositReturned, "
                            "(Contract.DepositPaid - Contract.DepositReturned) AS DepositWithheld, "
                            "Contract.DepositReturnedDate, Contract.DepositReturnedCheckNumber"),
             CashFlowSql::depositsFrom(),
             QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND %2 AND (Contract.DepositReturnedDate "
                            "IS NOT NULL)")
                 .arg(m_propertyList, InWindow.arg(QStringLiteral("Contract.DepositReturnedDate"))),
             QStringLiteral("ORDER BY Tenant.FirstName, Tenant.LastName, Contract.ContractID;")}),
        windowValues());
    QList<DepositRefund> refunds;
    while (query.next()) {
        const Row row(query);
        // The braces follow DepositRefund's field order: paid, refunded, withheld, then the return
        // date and its check number.
        refunds.append({row.id("ContractID"), row.text("UnitName"), row.text("FirstName"),
                        row.text("LastName"), row.money("DepositPaid"), row.money("DepositReturned"),
                        row.money("DepositWithheld"), row.date("DepositReturnedDate"),
                        row.text("DepositReturnedCheckNumber")});
    }
    return refunds;
}

QList<CashFlowDetails::LedgerItem> CashFlowDetails::miscellaneousIncome() const {
    // Payor is read into counterparty. PropertyName comes last in the SELECT, but Row reads by
    // name, so the struct still gets it in its own order.
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Income.IncomeID, Income.Payor, Income.Description, Income.Date, "
                                   "Income.Amount, Building.BuildingID, Unit.Name AS UnitName, "
                                   "IncomeCategory.Description AS Category, Building.Name AS PropertyName"),
                    CashFlowSql::incomeWithCategoryFrom(),
                    QStringLiteral("WHERE (Building.BuildingID IN (%1)) AND %2")
                        .arg(m_propertyList, InWindow.arg(QStringLiteral("Income.Date"))),
                    QStringLiteral("ORDER BY Income.Date, Income.IncomeID;")}),
        windowValues());
    QList<LedgerItem> items;
    while (query.next()) {
        const Row row(query);
        items.append({row.id("IncomeID"), row.text("Payor"), row.text("Description"), row.date("Date"),
                      row.money("Amount"), row.id("BuildingID"), row.text("PropertyName"),
                      row.text("UnitName"), row.text("Category")});
    }
    return items;
}
