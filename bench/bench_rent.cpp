// Benchmarks of the rent computations on a synthetic portfolio of a large
// student-housing manager: TContractMonth for every tenant in one month, and
// the rent-due cache for every current tenant. Each case prints its floor (a
// plain pass over the same rows) and its multiple of the floor.
//
//   bench_rent [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "accounts/contract_month.h"
#include "accounts/rent_due_cache_filler.h"
#include "accounts/rent_snapshot.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "support/floor_timer.h"
#include "support/portfolio_bench.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include <cstdio>

namespace {

// What every case reads: the month, the tenants and the current tenants.
struct RentBench {
    // This is the portfolio's today. Its month and year are the month every Calculate case
    // computes.
    QDate today;
    int month = 0;
    int year = 0;
    // Every tenant id in TenantID order, including tenants with no contract in the month.
    QList<qint64> everyTenant;
    // The tenants with the names the cache fillers take. Only tenants with a contract covering
    // today in an active building are included.
    QList<RentDueCacheFiller::Tenant> currentTenants;
    QString currentTenantList; // "1,2,3" for the floor statements
};

// readBenchInputs fills it once, in prepare, before the cases are registered; the cases only read
// it.
RentBench g_bench;

QList<qint64> everyTenant() {
    QList<qint64> ids;
    QSqlQuery query =
        Sql::exec(Connections::main(), QStringLiteral("SELECT TenantID FROM Tenant ORDER BY TenantID"));
    while (query.next())
        ids << query.value(0).toLongLong();
    return ids;
}

// The tenants of the rent due report's "All current tenants".
QList<RentDueCacheFiller::Tenant> currentTenants(const QDate& today) {
    // Today's date as SQL text fills both date bounds through %1.
    const QString t = SerialDate::sqlText(today);
    // DISTINCT keeps a tenant with several current contracts to one entry. Contracts in buildings
    // marked Unactive are left out.
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT DISTINCT Tenant.TenantID, LastName, FirstName"),
             QStringLiteral("FROM Tenant INNER JOIN (Contract INNER JOIN Building ON Contract.BuildingID = "
                            "Building.BuildingID) ON Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE ((Contract.BeginDate <= %1) AND (Contract.EndDate >= %1) AND "
                            "(Building.Unactive = 0));")
                 .arg(t)}));
    QList<RentDueCacheFiller::Tenant> tenants;
    while (query.next())
        tenants.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    return tenants;
}

// Reads every row a month of rent reads, for every tenant, in plain statements.
void monthFloorPass() {
    // The period's bounds depend on the settings' rent begin day. Its start and end serials bound
    // the contracts and complex rent dues that are read.
    const RentPeriod period = RentPeriod::of(g_bench.year, g_bench.month, programSettings().RentBeginDay);
    const QString p = QString::number(period.startSerial);
    const QString e = QString::number(period.endSerial);
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(db, QStringLiteral("SELECT TenantID FROM Tenant"));
    // A contract is read when it overlaps the period: it begins on or before the end (%2) and ends
    // on or after the start (%1).
    FloorTimer::readAll(
        db, QStringLiteral("SELECT Contract.ContractID, Contract.TenantID, Building.Name, "
                           "Contract.BuildingID, Unit.Name, Contract.UnitID, Contract.BeginDate, "
                           "Contract.EndDate, Contract.SSRent, Contract.FWRent, Building.LandlordID, "
                           "Contract.Complex FROM (Contract INNER JOIN Building ON Contract.BuildingID "
                           "= Building.BuildingID) INNER JOIN Unit ON Unit.UnitID = Contract.UnitID "
                           "WHERE Contract.BeginDate <= %2 AND Contract.EndDate >= %1")
                .arg(p, e));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT ContractID, DueDate, RentAmount FROM ContractComplexRent WHERE "
                           "DueDate >= %1 AND DueDate <= %2")
                .arg(p, e));
    FloorTimer::readAll(db, QStringLiteral("SELECT * FROM Landlord"));
    // Payments are selected by month id and year, not by date, so a payment written in another
    // month still counts.
    FloorTimer::readAll(
        db, QStringLiteral("SELECT TenantID, ContractID, RentAmount, PartialPayment, IgnoreLateFee "
                           "FROM Payment WHERE MonthID = %1 AND Year = %2")
                .arg(g_bench.month)
                .arg(g_bench.year));
}

// Reads every row the cache of the current tenants reads.
qint64 cacheFloorReadPass() {
    const QSqlDatabase db = Connections::main();
    // The ids are spliced into each IN (...) as one comma list.
    const QString list = g_bench.currentTenantList;
    FloorTimer::readAll(db, QStringLiteral("SELECT * FROM Landlord"));
    qint64 rows = FloorTimer::readAll(
        db,
        QStringLiteral("SELECT Contract.*, Building.Name, Unit.Name FROM (Contract INNER JOIN Building ON "
                       "Contract.BuildingID = Building.BuildingID) INNER JOIN Unit ON Unit.UnitID = "
                       "Contract.UnitID WHERE Contract.TenantID IN (%1)")
            .arg(list));
    rows += FloorTimer::readAll(
        db, QStringLiteral("SELECT ContractComplexRent.* FROM ContractComplexRent INNER JOIN "
                           "Contract ON Contract.ContractID = ContractComplexRent.ContractID "
                           "WHERE Contract.TenantID IN (%1)")
                .arg(list));
    rows += FloorTimer::readAll(
        db, QStringLiteral("SELECT TenantID, ContractID, MonthID, Year, RentAmount, "
                           "PartialPayment, IgnoreLateFee FROM Payment WHERE TenantID IN (%1)")
                .arg(list));
    return rows;
}

// This is read after an untimed fill and is the number of rows the cache floor writes.
qint64 cacheRowCount() {
    return Sql::scalar(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentDueCache"))
        .toLongLong();
}

// Every figure of the cache in one number, to check that two ways of filling it agree.
qint64 cacheChecksum() {
    // The weights keep swapped columns from cancelling out. For example, Rent 100 with Paid 40
    // gives 100 + 120 = 220, while Rent 40 with Paid 100 gives 40 + 300 = 340. TOTAL gives 0.0 on
    // an empty table, not NULL.
    return Sql::scalar(
               Connections::cache(),
               QStringLiteral("SELECT TOTAL(Rent) + 3 * TOTAL(Paid) + 7 * TOTAL(Due) + 11 * TOTAL(LateFee) + "
                              "13 * TOTAL(Month * Year * ContractID) FROM RentDueCache"))
        .toLongLong();
}

// Sums TotalRentDue over every tenant for the bench month with one reused calculator. The snapshot
// is declared before rentMonth, so it is destroyed after it and the pointer rentMonth holds never
// outlives it.
Money monthTotal(bool preloaded) {
    RentSnapshot snapshot;
    TContractMonth rentMonth;
    rentMonth.applySettings();
    rentMonth.setMonth(g_bench.month);
    rentMonth.setYear(g_bench.year);
    // The snapshot is loaded inside the function, so the preloaded case's time includes the load.
    if (preloaded) {
        snapshot.loadAll(RentSnapshot::Months::single(g_bench.year, g_bench.month));
        rentMonth.usePreloaded(&snapshot);
    }
    Money total;
    for (qint64 tenant : g_bench.everyTenant) {
        // setTenantID re-targets the one calculator before each Calculate; the settings, month and
        // year stay as set above.
        rentMonth.setTenantID(tenant);
        rentMonth.Calculate();
        total += rentMonth.TotalRentDue();
    }
    return total;
}

void calculateEveryTenant(benchmark::State& state, bool preloaded) {
    // Both ways share the same floor, so their x_floor figures compare directly.
    const double floor = FloorTimer::milliseconds(monthFloorPass);
    const FloorTimer::CaseClock clock;
    Money total;
    for (auto _ : state) {
        total = monthTotal(preloaded);
        benchmark::DoNotOptimize(total);
    }
    clock.report(state, floor);
    state.counters["tenants"] = double(g_bench.everyTenant.size());
    // The label shows the last iteration's total, which pathsAgree has checked is the same both
    // ways.
    state.SetLabel(("total rent due " + total.toDecimalString()).toStdString());
}

void fillCacheOneTenantAtATime(const QList<RentDueCacheFiller::Tenant>& tenants) {
    // The cache is cleared first, so each fill starts empty and its row count is the fill's own.
    RentDueCacheFiller::clear();
    for (const RentDueCacheFiller::Tenant& tenant : tenants)
        PopulateRentDueCache(tenant.tenantId, tenant.lastName, tenant.firstName, false, false);
}

void fillCacheInOneBatch(const QList<RentDueCacheFiller::Tenant>& tenants) {
    RentDueCacheFiller::clear();
    // The filler is local, so whatever it holds ends with the function.
    RentDueCacheFiller filler;
    filler.append(tenants);
}

// Both wrappers take no arguments to match the void (*)() parameter of populateCurrentTenants.
// Passing the name there selects this overload.
void fillCacheOneTenantAtATime() {
    fillCacheOneTenantAtATime(g_bench.currentTenants);
}

void fillCacheInOneBatch() {
    fillCacheInOneBatch(g_bench.currentTenants);
}

void populateCurrentTenants(benchmark::State& state, void (*fill)()) {
    // An untimed fill first leaves the cache holding the rows that the floor must write.
    fill();
    const qint64 rows = cacheRowCount();
    const double floor = FloorTimer::milliseconds([rows] {
        cacheFloorReadPass();
        FloorTimer::writeRows(Connections::cache(), rows);
    });
    const FloorTimer::CaseClock clock;
    // Each timed fill clears the cache and refills it, so every iteration writes the same rows.
    for (auto _ : state)
        fill();
    clock.report(state, floor);
    state.counters["tenants"] = double(g_bench.currentTenants.size());
    state.counters["rows"] = double(rows);
}

// Fails loudly when the two ways of computing disagree (the cache on a sample of
// the current tenants): a benchmark of wrong figures is worthless.
bool pathsAgree() {
    // Both ways run over every tenant. Totals that differ stop the program before any case is
    // registered.
    const Money statement = monthTotal(false);
    const Money preloaded = monthTotal(true);
    if (statement != preloaded) {
        std::fprintf(stderr, "Calculate: %s one statement each, %s preloaded\n",
                     qPrintable(statement.toDecimalString()), qPrintable(preloaded.toDecimalString()));
        return false;
    }
    // Only the first 1000 current tenants (or fewer) are checked. Each fill clears the cache
    // first, so both checksums cover the same sample.
    const QList<RentDueCacheFiller::Tenant> sample = g_bench.currentTenants.mid(0, 1000);
    fillCacheOneTenantAtATime(sample);
    const qint64 oneAtATime = cacheChecksum();
    fillCacheInOneBatch(sample);
    // This leaves the cache holding the batch fill; each case's first untimed fill replaces it.
    if (cacheChecksum() != oneAtATime) {
        std::fprintf(stderr, "The rent-due cache differs between one tenant at a time and the batch.\n");
        return false;
    }
    return true;
}

void readBenchInputs(const QDate& today) {
    g_bench.today = today;
    g_bench.month = today.month();
    g_bench.year = today.year();
    g_bench.everyTenant = everyTenant();
    g_bench.currentTenants = currentTenants(today);
    QStringList ids;
    for (const RentDueCacheFiller::Tenant& tenant : g_bench.currentTenants)
        ids << QString::number(tenant.tenantId);
    // For example, tenants 4, 9 and 12 give "4,9,12".
    g_bench.currentTenantList = ids.join(QLatin1Char(','));
}

void registerCases() {
    benchmark::RegisterBenchmark("Calculate/every tenant, one statement each", [](benchmark::State& state) {
        calculateEveryTenant(state, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Calculate/every tenant, preloaded month", [](benchmark::State& state) {
        calculateEveryTenant(state, true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "PopulateRentDueCache/current tenants, one call each",
        [](benchmark::State& state) { populateCurrentTenants(state, fillCacheOneTenantAtATime); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "PopulateRentDueCache/current tenants, one batch",
        [](benchmark::State& state) { populateCurrentTenants(state, fillCacheInOneBatch); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    PortfolioBench bench;
    bench.program = "bench_rent";
    bench.floorNote = "one plain pass reading the same rows (and, for the cache, writing as many rows)";
    bench.openCache = true;
    // The inputs are read before the check, because pathsAgree and every case use g_bench.
    bench.prepare = [](const SyntheticPortfolio& portfolio) {
        readBenchInputs(portfolio.today());
        return pathsAgree();
    };
    bench.registerCases = registerCases;
    return bench.run(argc, argv);
}
