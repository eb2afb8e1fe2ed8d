/*
 * Builds and saves the rent receipt rows for a cash flow's month. expectedRows reads each tenant
 * with a contract that overlaps the rent period, or that has a complex rent due in it, and gives
 * each one a row with the expected rent. build matches the remitted payments to those rows, or
 * adds rows of their own, then sorts. store replaces the whole RentReceiptCache table, and fill
 * runs build and then store.
 */
#include "reports/rent_receipt_cache.h"

#include "accounts/rent_period.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "reports/cash_flow_month_rent.h"
#include "reports/cash_flow_report.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The month's regional abbreviation, a dash and the year.
QString periodText(int month, int year) {
    return Regional::monthAbbreviation(month) + QLatin1Char('-') + QString::number(year);
}

} // namespace

// One row per tenant of the month: the first row of the tenant in the month
// tenants list (by tenant, then unit) gives the unit and the property.
QList<RentReceiptCache::Row> RentReceiptCache::expectedRows(const CashFlowReport& report) {
    const CashFlowSelection& selection = report.selection();
    // The rent period starts on RentBeginDay, so it need not be a calendar month; its serial start
    // and end are bound into the query.
    const RentPeriod period = RentPeriod::of(selection.year, selection.month, programSettings().RentBeginDay);
    // The property list is spliced into the IN clause as text, while the period bounds are bound
    // by name. A contract qualifies when its dates overlap the period, or when it has a
    // ContractComplexRent due date inside the period.
    QSqlQuery query = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT DISTINCT Tenant.TenantID, Tenant.FirstName, Tenant.LastName, "
                            "Contract.UnitID, Unit.Name AS UnitName, Unit.BuildingID"),
             QStringLiteral("FROM Tenant INNER JOIN (Contract INNER JOIN Unit ON Contract.UnitID = "
                            "Unit.UnitID) ON Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE ((Contract.BuildingID IN (%1)) AND (((Contract.BeginDate <= :PeriodEnd) "
                            "AND (Contract.EndDate >= :PeriodStart)) OR (Contract.ContractID IN (SELECT "
                            "ContractID FROM ContractComplexRent WHERE DueDate >= :PeriodStart AND DueDate "
                            "<= :PeriodEnd))))")
                 .arg(report.scope().propertyList()),
             QStringLiteral("ORDER BY Tenant.TenantID, Contract.UnitID;")}),
        {{QStringLiteral("PeriodStart"), period.startSerial},
         {QStringLiteral("PeriodEnd"), period.endSerial}});
    struct First {
        qint64 tenantId;
        qint64 buildingId;
        Row row;
    };
    QList<First> firsts;
    QList<qint64> tenants;
    while (query.next()) {
        const qint64 tenantId = query.value(0).toLongLong();
        // Rows arrive ordered by tenant, so skipping a tenant equal to the last one kept leaves
        // only the first row of each tenant, the one with the lowest UnitID.
        if (!tenants.isEmpty() && tenants.last() == tenantId)
            continue;
        tenants << tenantId;
        Row row;
        row.tenantId = QString::number(tenantId);
        row.firstName = query.value(1).toString();
        row.lastName = query.value(2).toString();
        row.unit = query.value(4).toString();
        // Only the rows marked as current tenants can be matched to a payment in build.
        row.currentTenant = true;
        row.period = periodText(selection.month, selection.year);
        firsts.append({tenantId, query.value(5).toLongLong(), row});
    }
    // The expected rent is worked out once for all kept tenants, after the query has been read.
    CashFlowMonthRent rent(tenants, report.scope().coversAllProperties(), selection.month, selection.year);
    QList<Row> rows;
    rows.reserve(firsts.size());
    for (First& first : firsts) {
        first.row.rentExpected = rent.inBuilding(first.tenantId, first.buildingId);
        // Until a payment is matched, the adjustment shows the whole expected rent as short.
        // Example: an expected 500 gives -500.
        first.row.adjustment = -first.row.rentExpected;
        rows.append(first.row);
    }
    return rows;
}

QList<RentReceiptCache::Row> RentReceiptCache::build(const CashFlowReport& report,
                                                     const QList<CashFlowDetails::RentPayment>& remitted) {
    QList<Row> rows = expectedRows(report);
    const CashFlowSelection& selection = report.selection();
    for (const CashFlowDetails::RentPayment& payment : remitted) {
        const QString tenantId = QString::number(payment.tenantId);
        // Looks for the tenant's expected row that no payment has matched yet. There is one such
        // row per tenant and rentMarked is set on a match, so a second payment of that tenant gets
        // a row of its own.
        auto expected = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
            return row.currentTenant && !row.rentMarked && row.tenantId == tenantId;
        });
        // Only a payment for the selected month and year fills the expected row; a payment for any
        // other month gets a row of its own even when its tenant is expected.
        if (payment.month == selection.month && payment.year == selection.year && expected != rows.end()) {
            expected->rentPaid = payment.rent;
            expected->utilitiesPaid = payment.utilities;
            // Example: an expected 500 and a paid 450 give an adjustment of -50.
            expected->adjustment = payment.rent - expected->rentExpected;
            expected->comments = payment.comments;
            expected->checkNumber = payment.checkNumber;
            expected->checkDate = payment.checkDate;
            expected->rentMarked = true;
            continue;
        }
        // An unmatched payment without positive rent or utilities is dropped.
        if (payment.rent <= Money() && payment.utilities <= Money())
            continue;
        // These rows keep an empty tenant ID, stored as NULL, and currentTenant stays false.
        Row own;
        own.firstName = payment.firstName;
        own.lastName = payment.lastName;
        own.unit = payment.unit;
        own.adjustment = payment.rent;
        own.rentPaid = payment.rent;
        own.utilitiesPaid = payment.utilities;
        own.comments = payment.comments;
        own.period = periodText(payment.month, payment.year);
        own.checkNumber = payment.checkNumber;
        own.checkDate = payment.checkDate;
        rows.append(own);
    }
    // Sorts by unit, first name and last name using QString's comparison. Because the sort is
    // stable, rows equal on all three keep their order: expected rows before the added ones, and
    // the added ones in payment order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.unit != b.unit)
            return a.unit < b.unit;
        if (a.firstName != b.firstName)
            return a.firstName < b.firstName;
        return a.lastName < b.lastName;
    });
    return rows;
}

void RentReceiptCache::store(const QList<Row>& rows) {
    const QSqlDatabase cache = Connections::cache();
    Transaction transaction(cache);
    // The old rows are deleted in the same transaction as the inserts, and commit is reached only
    // after every insert has succeeded.
    Sql::exec(cache, QStringLiteral("DELETE FROM RentReceiptCache"));
    QSqlQuery insert(cache);
    if (!insert.prepare(QStringLiteral("INSERT INTO RentReceiptCache (TenantID, FirstName, LastName, Unit, "
                                       "Period, RentExpected, Adjustment, "
                                       "RentPaid, UtilitiesPaid, CheckNumber, CheckDate, Comments, "
                                       "CurrentTenant, RentMarked) VALUES (?, ?, "
                                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        throw DbError(insert.lastError().databaseText());
    for (const Row& row : rows) {
        // An empty tenant ID is bound as NULL rather than as an empty string.
        const QVariantList values = {row.tenantId.isEmpty() ? QVariant() : QVariant(row.tenantId),
                                     row.firstName,
                                     row.lastName,
                                     row.unit,
                                     row.period,
                                     row.rentExpected.toDb(),
                                     row.adjustment.toDb(),
                                     row.rentPaid.toDb(),
                                     row.utilitiesPaid.toDb(),
                                     row.checkNumber,
                                     SerialDate::toDb(row.checkDate),
                                     row.comments,
                                     row.currentTenant ? 1 : 0,
                                     row.rentMarked ? 1 : 0};
        // The values are bound by position, in the column order of the INSERT.
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values[i]);
        if (!insert.exec())
            throw DbError(insert.lastError().databaseText());
    }
    transaction.commit();
}

QList<RentReceiptCache::Row> RentReceiptCache::fill(const CashFlowReport& report,
                                                    const QList<CashFlowDetails::RentPayment>& remitted) {
    // The rows are returned just as they were stored.
    const QList<Row> rows = build(report, remitted);
    store(rows);
    return rows;
}
