// Benchmarks of database maintenance on a synthetic portfolio of a large
// student-housing manager: the Database Utilities' analysis, the hidden
// contract cleaner's pass over every contract (none hidden, so nothing is
// deleted) and a backup of the whole database. Each case prints its floor
// (a plain pass over the same rows, or for the backup a plain copy of the
// database file) and its multiple of the floor.
//
//   bench_maintenance [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "contracts/hidden_contract_cleaner.h"
#include "data/connections.h"
#include "data/database_analysis.h"
#include "data/database_copy.h"
#include "support/floor_timer.h"
#include "support/portfolio_bench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString g_database;
QString g_scratch;

void analysisFloorPass() {
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(
        db, QStringLiteral("SELECT ContractID, TenantID, BuildingID, UnitID, BedroomType FROM Contract"));
    FloorTimer::readAll(db, QStringLiteral("SELECT PaymentID, TenantID, ContractID FROM Payment"));
    FloorTimer::readAll(db, QStringLiteral("SELECT FeeID, TenantID, ContractID FROM Fee"));
}

void cleanerFloorPass() {
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(
        db,
        QStringLiteral("SELECT ContractID, TenantID, BuildingID, UnitID, BeginDate, EndDate FROM Contract"));
    FloorTimer::readAll(db, QStringLiteral("SELECT UnitID, BuildingID FROM Unit"));
    FloorTimer::readAll(db, QStringLiteral("SELECT TenantID, FirstName, LastName FROM Tenant"));
}

void plainFileCopy() {
    const QString target = g_scratch + QStringLiteral("/plain.sdb");
    QFile::remove(target);
    QFile::copy(g_database, target);
}

void analysis(benchmark::State& state) {
    const double floor = FloorTimer::milliseconds(analysisFloorPass);
    const FloorTimer::CaseClock clock;
    DatabaseAnalysis result;
    for (auto _ : state)
        result = DatabaseAnalysis::run(Connections::main());
    clock.report(state, floor);
    state.counters["payments"] = double(result.checks().at(1).rows);
    state.SetLabel(result.anyNeeded() ? "utilities needed" : "no utilities needed");
}

void cleaner(benchmark::State& state) {
    const double floor = FloorTimer::milliseconds(cleanerFloorPass);
    const FloorTimer::CaseClock clock;
    qsizetype cleaned = 0;
    for (auto _ : state)
        cleaned = HiddenContractCleaner::clean(Connections::main()).size();
    clock.report(state, floor);
    state.counters["cleaned"] = double(cleaned);
}

void backup(benchmark::State& state) {
    const double floor = FloorTimer::milliseconds(plainFileCopy);
    const QString target = g_scratch + QStringLiteral("/Marvane.sdb");
    const FloorTimer::CaseClock clock;
    bool copied = false;
    for (auto _ : state)
        copied = DatabaseCopy::copy(g_database, target, true);
    clock.report(state, floor);
    state.counters["MB"] = double(QFile(g_database).size()) / (1024 * 1024);
    state.SetLabel(copied ? "copied" : "FAILED");
}

void registerCases() {
    benchmark::RegisterBenchmark("DatabaseAnalysis/three checks", analysis)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HiddenContractCleaner/every contract, none hidden", cleaner)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DatabaseCopy/backup of the main database", backup)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

// The cleaner deletes what it finds hidden, and the portfolio's database is
// shared by every benchmark: the cases run only on a portfolio without any.
bool prepare(const SyntheticPortfolio&) {
    g_database = Connections::main().databaseName();
    if (DatabaseAnalysis::run(Connections::main()).needed(DatabaseAnalysis::Utility::CleanContracts)) {
        std::fprintf(stderr, "bench_maintenance: the portfolio has hidden contracts, which the cleaner would "
                             "delete from the shared portfolio.\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    g_scratch = scratch.path();
    PortfolioBench bench;
    bench.program = "bench_maintenance";
    bench.floorNote = "one plain pass reading the same rows (for the backup, a plain copy of the file)";
    bench.prepare = prepare;
    bench.registerCases = registerCases;
    return bench.run(argc, argv);
}
