/*
 * Computes the two forms of the rent due report. monthly finds the month's tenants with one SQL
 * query and keeps one row per tenant. It then asks a TContractMonth, preloaded with a RentSnapshot
 * of that month, for each tenant's total due, and keeps only the totals above zero. tenantsOf
 * selects the advanced list's tenants by scope. fillCache clears the rent-due cache and refills it
 * for those tenants through RentDueCacheFiller. Both monthly and fillCache pass per-step progress
 * to the optional callback.
 */
#include "accounts/rent_due_report.h"

#include "accounts/contract_month.h"
#include "accounts/rent_period.h"
#include "accounts/rent_snapshot.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace {

// Every contract of the rent month with its tenant and rental, a tenant's
// contracts together. By SQL precedence a contract with a schedule row due in
// the period counts on an inactive property too.
QSqlQuery monthlyQuery(const RentPeriod& period) {
    // The period's bounds are serial day numbers written into the SQL text, and both ends are
    // inclusive. The ORDER BY keeps a tenant's contracts together, earliest begin date first, and
    // monthly relies on this to take each tenant's first row.
    const QString p = QString::number(period.startSerial);
    const QString e = QString::number(period.endSerial);
    return Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral(
                 "SELECT Tenant.TenantID, Tenant.FirstName, Tenant.LastName, Tenant.CellPhone, "
                 "Contract.BeginDate, Contract.EndDate, Building.Name AS BuildingName, Unit.Name AS "
                 "UnitName, Unit.PhoneNumber, Contract.SSRent, Contract.FWRent, Contract.ContractID, "
                 "BedroomType.Name AS BedroomTypeName"),
             QStringLiteral(
                 "FROM (((Tenant INNER JOIN Contract ON Tenant.TenantID = Contract.TenantID) INNER JOIN "
                 "Building ON Contract.BuildingID = Building.BuildingID) INNER JOIN Unit ON Unit.UnitID "
                 "= Contract.UnitID) "),
             QStringLiteral("LEFT JOIN BedroomType ON BedroomType.BedroomTypeID = Contract.BedroomType"),
             QStringLiteral("WHERE (Contract.ContractID IN (SELECT ContractID FROM ContractComplexRent WHERE "
                            "(DueDate >= %1) AND (DueDate <= %2)) OR ")
                 .arg(p, e),
             QStringLiteral(
                 " ((Contract.BeginDate <= %2) AND (Contract.EndDate >= %1)) AND (Building.Unactive = 0))")
                 .arg(p, e),
             QStringLiteral(
                 "ORDER BY Tenant.LastName, Tenant.FirstName, Tenant.TenantID, Contract.BeginDate, "
                 "Contract.ContractID")}));
}

// Maps the query's columns by position. Columns 4, 5, 9 and 10 (dates and rents) are selected but
// not read here. rentDue is left for monthly to fill.
RentDueReport::MonthlyRow rowOf(const QSqlQuery& query) {
    RentDueReport::MonthlyRow row;
    row.tenantId = query.value(0).toLongLong();
    row.firstName = query.value(1).toString();
    row.lastName = query.value(2).toString();
    row.cellPhone = query.value(3).toString();
    row.property = query.value(6).toString();
    row.unit = query.value(7).toString();
    row.phoneNumber = query.value(8).toString();
    row.contractId = query.value(11).toLongLong();
    row.bedroom = query.value(12).toString();
    return row;
}

} // namespace

QString RentDueReport::MonthlyRow::tenantName() const {
    return lastName + QStringLiteral(", ") + firstName;
}

QList<RentDueReport::MonthlyRow> RentDueReport::monthly(int month, int year, const Progress& progress) {
    // The period starts on the program's rent begin day. When RentPeriod reports the period
    // invalid, the list comes back empty before any database read.
    const RentPeriod period = RentPeriod::of(year, month, programSettings().RentBeginDay);
    QList<MonthlyRow> rows;
    if (!period.isValid())
        return rows;
    // Every tenant's month comes from one snapshot read in a few statements.
    RentSnapshot snapshot;
    // The snapshot is declared before rentMonth, so it outlives rentMonth's use of it through
    // usePreloaded. The settings are applied first, then the month and year are set.
    snapshot.loadAll(RentSnapshot::Months::single(year, month));
    TContractMonth rentMonth;
    rentMonth.applySettings();
    rentMonth.setMonth(month);
    rentMonth.setYear(year);
    rentMonth.usePreloaded(&snapshot);

    // The first row of each tenant names the tenant's rental.
    QList<MonthlyRow> tenants;
    QSqlQuery query = monthlyQuery(period);
    while (query.next()) {
        // Rows arrive grouped by tenant, so comparing with the last kept row is enough to drop a
        // tenant's later contracts. The kept row's contractId is therefore the contract that
        // begins earliest.
        const qint64 tenant = query.value(0).toLongLong();
        if (tenants.isEmpty() || tenants.last().tenantId != tenant)
            tenants.append(rowOf(query));
    }
    // The same rentMonth is reused for every tenant: setTenantID must come before each Calculate.
    // Only a positive total is kept, so tenants owing nothing or in credit drop out. Progress
    // counts tenants, e.g. 3 of 40 after the third.
    for (int done = 0; done < tenants.size(); ++done) {
        MonthlyRow& row = tenants[done];
        rentMonth.setTenantID(row.tenantId);
        rentMonth.Calculate();
        row.rentDue = rentMonth.TotalRentDue();
        if (row.rentDue > Money())
            rows.append(row);
        if (progress)
            progress(done + 1, int(tenants.size()));
    }
    return rows;
}

QDate RentDueReport::endedAfter(int months, const QDate& today) {
    // Goes back n + 1 months. For 6 months and 15 June this gives 15 November of the previous
    // year. addMonths falls back to the month's last day when the day does not exist in that
    // month.
    return today.addMonths(-(months + 1));
}

QList<RentDueCacheFiller::Tenant> RentDueReport::tenantsOf(Scope scope, int months, const QDate& today) {
    // Both scopes compare against today's date as SQL text. For EndedContracts both bounds are
    // strict, so a contract that ends today, or exactly on the endedAfter day, is left out.
    const QString t = SerialDate::sqlText(today);
    const QString condition =
        scope == Scope::CurrentTenants
            ? QStringLiteral("WHERE ((Contract.BeginDate <= %1) AND (Contract.EndDate >= %1) AND "
                             "(Building.Unactive = 0))")
                  .arg(t)
            : QStringLiteral("WHERE ((Contract.EndDate < %1) AND (Contract.EndDate > %2) AND "
                             "(Building.Unactive = 0))")
                  .arg(t, SerialDate::sqlText(endedAfter(months, today)));
    // DISTINCT keeps one row per tenant, even when the tenant has several matching contracts.
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT DISTINCT Tenant.TenantID, LastName, FirstName"),
             QStringLiteral("FROM Tenant INNER JOIN (Contract INNER JOIN Building ON Contract.BuildingID = "
                            "Building.BuildingID) ON Tenant.TenantID = Contract.TenantID"),
             condition, QStringLiteral("ORDER BY Tenant.TenantID")}));
    QList<RentDueCacheFiller::Tenant> tenants;
    while (query.next())
        tenants.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    return tenants;
}

int RentDueReport::fillCache(Scope scope, int months, const QDate& today, const Progress& progress) {
    // The tenants are read before the cache is cleared. Clearing first means the refilled cache
    // holds only this scope's tenants. The count returned is what the filler's append returns.
    const QList<RentDueCacheFiller::Tenant> tenants = tenantsOf(scope, months, today);
    RentDueCacheFiller::clear();
    RentDueCacheFiller filler;
    filler.setToday(today);
    if (progress)
        filler.setProgress(progress);
    return filler.append(tenants);
}
