// Benchmarks of the rent due report on a synthetic portfolio of a large
// student-housing manager: the "Monthly" list (every tenant's rent due in the
// current month, computed live) and the "Advanced" list's rent-due cache,
// filled in one pass for all current tenants and for the tenants whose
// contracts ended in the last six months. Each case prints its floor (one
// plain read of the same rows and, for the cache, a plain write of as many
// rows) and its multiple of the floor.
//
//   bench_rent_due [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "accounts/contract_month.h"
#include "accounts/rent_due_report.h"
#include "accounts/rent_period.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "support/floor_timer.h"
#include "support/portfolio_bench.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdio>

namespace {

using Scope = RentDueReport::Scope;

QDate g_today;

// The rows the monthly list reads: the month's contracts with their tenant
// and rental, the schedule rows and the payments of the month, the owners.
void monthlyFloorPass() {
    const RentPeriod period = RentPeriod::of(g_today.year(), g_today.month(), programSettings().RentBeginDay);
    const QString p = QString::number(period.startSerial);
    const QString e = QString::number(period.endSerial);
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(
        db,
        QStringLiteral("SELECT Tenant.TenantID, Tenant.FirstName, Tenant.LastName, Tenant.CellPhone, "
                       "Contract.ContractID, Contract.BeginDate, Contract.EndDate, Contract.SSRent, "
                       "Contract.FWRent, Contract.Complex, Building.Name, Building.LandlordID, Unit.Name, "
                       "Unit.PhoneNumber, BedroomType.Name FROM (((Tenant INNER JOIN Contract ON "
                       "Tenant.TenantID = Contract.TenantID) INNER JOIN Building ON Contract.BuildingID = "
                       "Building.BuildingID) INNER JOIN Unit ON Unit.UnitID = Contract.UnitID) LEFT JOIN "
                       "BedroomType ON BedroomType.BedroomTypeID = Contract.BedroomType WHERE "
                       "Contract.BeginDate <= %2 AND Contract.EndDate >= %1")
            .arg(p, e));
    FloorTimer::readAll(db, QStringLiteral("SELECT ContractID, DueDate, RentAmount FROM ContractComplexRent "
                                           "WHERE DueDate >= %1 AND DueDate <= %2")
                                .arg(p, e));
    FloorTimer::readAll(db, QStringLiteral("SELECT * FROM Landlord"));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT TenantID, ContractID, RentAmount, PartialPayment, IgnoreLateFee "
                           "FROM Payment WHERE MonthID = %1 AND Year = %2")
                .arg(g_today.month())
                .arg(g_today.year()));
}

// The rows the cache fill reads for the scope's tenants, and as many rows
// written as the fill writes.
void cacheFloorPass(Scope scope, qint64 rowsWritten) {
    const QList<RentDueCacheFiller::Tenant> tenants = RentDueReport::tenantsOf(scope, 6, g_today);
    QStringList ids;
    for (const RentDueCacheFiller::Tenant& tenant : tenants)
        ids << QString::number(tenant.tenantId);
    const QString list = ids.join(QLatin1Char(','));
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(db, QStringLiteral("SELECT * FROM Landlord"));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT Contract.*, Building.Name, Unit.Name FROM (Contract INNER JOIN "
                           "Building ON Contract.BuildingID = Building.BuildingID) INNER JOIN Unit "
                           "ON Unit.UnitID = Contract.UnitID WHERE Contract.TenantID IN (%1)")
                .arg(list));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT ContractComplexRent.* FROM ContractComplexRent INNER JOIN "
                           "Contract ON Contract.ContractID = ContractComplexRent.ContractID WHERE "
                           "Contract.TenantID IN (%1)")
                .arg(list));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT TenantID, ContractID, MonthID, Year, RentAmount, PartialPayment, "
                           "IgnoreLateFee FROM Payment WHERE TenantID IN (%1)")
                .arg(list));
    FloorTimer::writeRows(Connections::cache(), rowsWritten);
}

void monthly(benchmark::State& state) {
    const double floor = FloorTimer::milliseconds(monthlyFloorPass);
    const FloorTimer::CaseClock clock;
    QList<RentDueReport::MonthlyRow> rows;
    for (auto _ : state)
        rows = RentDueReport::monthly(g_today.month(), g_today.year());
    clock.report(state, floor);
    Money total;
    for (const RentDueReport::MonthlyRow& row : rows)
        total += row.rentDue;
    state.counters["tenants owing"] = double(rows.size());
    state.SetLabel(("total rent due " + total.toDecimalString()).toStdString());
}

void fillCache(benchmark::State& state, Scope scope) {
    const qint64 rows = RentDueReport::fillCache(scope, 6, g_today);
    const double floor = FloorTimer::milliseconds([scope, rows] { cacheFloorPass(scope, rows); });
    const FloorTimer::CaseClock clock;
    for (auto _ : state)
        RentDueReport::fillCache(scope, 6, g_today);
    clock.report(state, floor);
    state.counters["tenants"] = double(RentDueReport::tenantsOf(scope, 6, g_today).size());
    state.counters["rows"] = double(rows);
}

void registerCases() {
    benchmark::RegisterBenchmark("RentDue Monthly/every tenant, this month", monthly)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RentDue Advanced/cache of all current tenants",
                                 [](benchmark::State& state) { fillCache(state, Scope::CurrentTenants); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RentDue Advanced/cache of contracts ended in 6 months",
                                 [](benchmark::State& state) { fillCache(state, Scope::EndedContracts); })
        ->Unit(benchmark::kMillisecond);
}

// The monthly list must give, tenant by tenant, what one statement per
// tenant gives: a benchmark of wrong figures is worthless.
bool prepare(const SyntheticPortfolio& portfolio) {
    g_today = portfolio.today();
    const QList<RentDueReport::MonthlyRow> rows = RentDueReport::monthly(g_today.month(), g_today.year());
    TContractMonth rentMonth;
    rentMonth.applySettings();
    rentMonth.setMonth(g_today.month());
    rentMonth.setYear(g_today.year());
    for (const RentDueReport::MonthlyRow& row : rows.mid(0, 2000)) {
        rentMonth.setTenantID(row.tenantId);
        rentMonth.Calculate();
        if (rentMonth.TotalRentDue() != row.rentDue) {
            std::fprintf(stderr, "bench_rent_due: tenant %lld owes %s, the monthly list says %s\n",
                         row.tenantId, qPrintable(rentMonth.TotalRentDue().toDecimalString()),
                         qPrintable(row.rentDue.toDecimalString()));
            return false;
        }
    }
    return !rows.isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    PortfolioBench bench;
    bench.program = "bench_rent_due";
    bench.floorNote = "one plain pass reading the same rows (and, for the cache, writing as many rows)";
    bench.openCache = true;
    bench.prepare = prepare;
    bench.registerCases = registerCases;
    return bench.run(argc, argv);
}
