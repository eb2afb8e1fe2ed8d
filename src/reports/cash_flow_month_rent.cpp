/*
 * Sums the rent expected in a month for a scope's contracts, using the rent calculator on a
 * one-month snapshot loaded up front. expectedRent finds the contracts, builds one
 * CashFlowMonthRent for their tenants and asks it for each contract's amount. calculatedFor reruns
 * the calculator only when the tenant changes, so contracts ordered by tenant cost one calculation
 * per tenant.
 */
#include "reports/cash_flow_month_rent.h"

#include "accounts/rent_period.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "reports/cash_flow_scope.h"

#include <QSqlQuery>

CashFlowMonthRent::CashFlowMonthRent(const QList<qint64>& tenantIds, bool everyTenant, int month, int year) {
    const auto months = RentSnapshot::Months::single(year, month);
    // With every tenant requested, the whole month is loaded and the tenant list is not used.
    if (everyTenant)
        m_snapshot.loadAll(months);
    else
        m_snapshot.loadTenants(tenantIds, months);
    m_calculator.applySettings();
    m_calculator.setMonth(month);
    m_calculator.setYear(year);
    // The calculator is given the member snapshot, so it works from the month loaded above.
    m_calculator.usePreloaded(&m_snapshot);
}

const TContractMonth& CashFlowMonthRent::calculatedFor(qint64 tenantId) {
    // The result of the previous call is reused while the tenant stays the same; results are
    // cleared before a new tenant is calculated.
    if (tenantId != m_calculatedTenant) {
        m_calculator.ClearResults();
        m_calculator.setTenantID(tenantId);
        m_calculator.Calculate();
        m_calculatedTenant = tenantId;
    }
    return m_calculator;
}

Money CashFlowMonthRent::ofContract(qint64 tenantId, qint64 contractId) {
    return calculatedFor(tenantId).RentAmountByContract(contractId);
}

Money CashFlowMonthRent::inBuilding(qint64 tenantId, qint64 buildingId) {
    return calculatedFor(tenantId).RentAmountByBuilding(buildingId);
}

Money CashFlowMonthRent::expectedRent(const CashFlowScope& scope, int month, int year) {
    const RentPeriod period = RentPeriod::of(year, month, programSettings().RentBeginDay);
    // A contract counts when it is of one of the listed bedroom types and either overlaps the rent
    // period or has a complex rent due inside it.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.ContractID, Contract.TenantID"),
                    QStringLiteral("FROM Contract INNER JOIN (Unit INNER JOIN Building ON Unit.BuildingID = "
                                   "Building.BuildingID) ON Contract.UnitID = Unit.UnitID"),
                    QStringLiteral(
                        "WHERE ((Building.BuildingID IN (%1)) AND (Contract.BedroomType IN (1, 2, 3)) AND "
                        "(((Contract.BeginDate <= :PeriodEnd) AND (Contract.EndDate >= :PeriodStart)) OR "
                        "(Contract.ContractID IN (SELECT ContractID FROM ContractComplexRent WHERE DueDate "
                        ">= :PeriodStart AND DueDate <= :PeriodEnd))))")
                        .arg(scope.propertyList()),
                    QStringLiteral("ORDER BY Contract.TenantID, Contract.ContractID;")}),
        {{QStringLiteral("PeriodStart"), period.startSerial},
         {QStringLiteral("PeriodEnd"), period.endSerial}});
    QList<std::pair<qint64, qint64>> contracts; // tenant, contract
    QList<qint64> tenants;
    while (rows.next()) {
        const qint64 tenant = rows.value(1).toLongLong();
        // Only repeats next to each other are dropped, which relies on the ORDER BY TenantID: a
        // tenant with contracts 3 and 9 is listed once.
        if (tenants.isEmpty() || tenants.last() != tenant)
            tenants << tenant;
        contracts.append({tenant, rows.value(0).toLongLong()});
    }
    // A scope over all properties loads every tenant rather than the list.
    CashFlowMonthRent rent(tenants, scope.coversAllProperties(), month, year);
    Money expected;
    // Each contract adds its own amount; with no contracts the sum stays at a default Money.
    for (const auto& [tenant, contract] : contracts)
        expected += rent.ofContract(tenant, contract);
    return expected;
}
