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
#include "data/data_root.h"
#include "data/database_analysis.h"
#include "data/database_copy.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "platform/headless_platform.h"
#include "support/floor_timer.h"
#include "support/synthetic_portfolio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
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

int runBenchmarks(const SyntheticPortfolio& portfolio) {
    QTemporaryDir root;
    DataRoot::configure(root.path());
    g_scratch = root.path();
    HeadlessPlatform headless;
    headless.setToday(portfolio.today());
    setPlatform(&headless);
    programSettings() = ProgramSettings();
    int status = 0;
    try {
        QElapsedTimer generation;
        generation.start();
        bool built = false;
        const QString cached = portfolio.cachedDatabase(QDir::tempPath(), &built);
        std::printf("Portfolio %s (seed %u): %s, %s in %.1f s\n", qPrintable(portfolio.shapeName()),
                    portfolio.seed(), qPrintable(cached), built ? "generated" : "reused",
                    double(generation.elapsed()) / 1000);
        // The cleaner may delete: the cases work on a copy of the shared portfolio.
        g_database = g_scratch + QStringLiteral("/Work.sdb");
        QString why;
        if (!DatabaseCopy::copy(cached, g_database, false, &why))
            throw DbError(why);
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, g_database);
        const SyntheticPortfolio::Counts counts = SyntheticPortfolio::count(Connections::main());
        std::printf("%lld contracts, %lld payments, %lld account entries\n", counts.contracts,
                    counts.payments, counts.accountEntries);
        std::printf("floor_ms: one plain pass reading the same rows (for the backup, a plain copy of the "
                    "file); x_floor: time / floor\n");
        registerCases();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const DbError& error) {
        std::fprintf(stderr, "bench_maintenance: %s\n", qPrintable(error.message()));
        status = 1;
    }
    Connections::closeDatabase(Connections::MainConnection);
    setPlatform(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const SyntheticPortfolio portfolio = SyntheticPortfolio::fromArguments(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const int status = runBenchmarks(portfolio);
    benchmark::Shutdown();
    return status;
}
