/*
 * Reads RentDueCache rows back as RentDueItem values, or sums their amounts due per tenant. Every
 * item query goes through readItems, which selects the same eleven columns in a fixed order and
 * reads them back by positions 0 to 10. Tenant-wide lists sort by name, then tenant, then period;
 * contract lists sort by period, then contract.
 */
#include "accounts/rent_due_cache_reader.h"

#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QStringList>

namespace RentDueCacheReader {

namespace {

const QString ItemColumns = QStringLiteral("SELECT TenantID, ContractID, LastName, FirstName, MonthName, "
                                           "Month, Year, Rent, Paid, Due, LateFee");

// condition and order are inserted into the SQL text as given, while values bind to its ?
// placeholders.
QList<RentDueItem> readItems(const QString& condition, const QString& order, const QVariantList& values) {
    QSqlQuery query = Sql::exec(Connections::cache(),
                                Sql::lines({ItemColumns, QStringLiteral("FROM RentDueCache"),
                                            QStringLiteral("WHERE ") + condition, order}),
                                values);
    QList<RentDueItem> items;
    while (query.next()) {
        RentDueItem item;
        item.tenantId = query.value(0).toLongLong();
        item.contractId = query.value(1).toLongLong();
        item.lastName = query.value(2).toString();
        item.firstName = query.value(3).toString();
        item.monthName = query.value(4).toString();
        item.month = query.value(5).toInt();
        item.year = query.value(6).toInt();
        item.rent = Money::fromDb(query.value(7));
        item.paid = Money::fromDb(query.value(8));
        item.due = Money::fromDb(query.value(9));
        item.lateFee = Money::fromDb(query.value(10));
        items.append(item);
    }
    return items;
}

} // namespace

QList<RentDueItem> ofContracts(const QList<qint64>& contractIds) {
    // An empty list returns nothing without running a query.
    if (contractIds.isEmpty())
        return {};
    QStringList numbers;
    // The ids are written as numbers into the IN list, e.g. 3 and 7 give "ContractID IN (3, 7)".
    for (qint64 id : contractIds)
        numbers << QString::number(id);
    return readItems(QStringLiteral("ContractID IN (") + numbers.join(QStringLiteral(", ")) +
                         QLatin1Char(')'),
                     QStringLiteral("ORDER BY Year, Month, ContractID"), {});
}

// TenantID after the names keeps the rows of two tenants with the same name from interleaving.
const QString TenantOrder = QStringLiteral("ORDER BY LastName, FirstName, TenantID, Year, Month, ContractID");

QList<RentDueItem> ofTenant(qint64 tenantId) {
    return readItems(QStringLiteral("TenantID = ?"), TenantOrder, {tenantId});
}

QList<RentDueItem> all() {
    // The always-true condition lets the full list use the same WHERE-based builder.
    return readItems(QStringLiteral("1 = 1"), TenantOrder, {});
}

QList<TenantTotal> totalsByTenant() {
    // The total is SUM(Due) per group; because the names are grouped too, a tenant whose rows
    // carry different names gets one total per name.
    QSqlQuery query =
        Sql::exec(Connections::cache(),
                  Sql::lines({QStringLiteral("SELECT TenantID, LastName, FirstName, SUM(Due) AS TotalDue"),
                              QStringLiteral("FROM RentDueCache"),
                              QStringLiteral("GROUP BY TenantID, LastName, FirstName"),
                              QStringLiteral("ORDER BY LastName, FirstName, TenantID")}));
    QList<TenantTotal> totals;
    while (query.next())
        totals.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                       Money::fromDb(query.value(3))});
    return totals;
}

QString period(const RentDueItem& item) {
    // The stored month name is used as written, so rows filled with short names give e.g. "Jun
    // 2005" and others "June 2005".
    return item.monthName + QLatin1Char(' ') + QString::number(item.year);
}

} // namespace RentDueCacheReader
