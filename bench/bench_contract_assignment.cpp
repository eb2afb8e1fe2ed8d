// Benchmarks of the contract assignment on a synthetic portfolio of a large
// student-housing manager, over its payments and its account entries: once
// with every row already on one of its tenant's contracts (the run reads and
// checks), once with no row on a contract (the run writes every row). Each
// case prints its floor (a plain pass over the same rows, writing as many rows
// as the run writes) and its multiple of the floor. The runs write into a copy
// of the portfolio's database.
//
//   bench_contract_assignment [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "contracts/contract_assignment.h"
#include "data/connections.h"
#include "data/data_root.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "platform/headless_platform.h"
#include "support/floor_timer.h"
#include "support/synthetic_portfolio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Table = ContractAssignment::Table;

// Payment rows are read with their month and year, Fee rows with their date, both ordered by
// tenant and then by row id; any table other than Payment gets the Fee statement.
QString rowStatement(Table table) {
    return table == Table::Payment ? QStringLiteral("SELECT PaymentID, TenantID, ContractID, MonthID, Year "
                                                    "FROM Payment ORDER BY TenantID, PaymentID")
                                   : QStringLiteral("SELECT FeeID, TenantID, ContractID, Date FROM Fee "
                                                    "ORDER BY TenantID, FeeID");
}

// Reads every contract's tenant, id and dates, then every row of the table. When the case writes,
// it also writes as many rows as it read. The count it returns is the table's rows only, without
// the contracts.
qint64 floorPass(Table table, bool writes) {
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(db, QStringLiteral("SELECT TenantID, ContractID, BeginDate, EndDate FROM Contract"));
    const qint64 rows = FloorTimer::readAll(db, rowStatement(table));
    if (writes)
        FloorTimer::writeRows(db, rows);
    return rows;
}

// Setting ContractID to 0 on every row of the table puts it in the state of the "none on a
// contract" case. This touches only the copy that runBenchmarks opens as the main connection.
void unassignEveryRow(Table table) {
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE %1 SET ContractID = 0").arg(ContractAssignment::tableName(table)));
}

// The result is a double, so runs shorter than a millisecond keep their fraction. steady_clock
// does not jump when the system time changes.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void assign(benchmark::State& state, Table table, bool unassigned) {
    const double floor = FloorTimer::milliseconds([&] { floorPass(table, unassigned); });
    ContractAssignment::Result result;
    double runMs = 0; // the runs alone, without the resets between them
    for (auto _ : state) {
        // A run puts the rows on their contracts, so the reset is needed before each iteration;
        // without it, only the first iteration would write and the rest would only read and check.
        if (unassigned) {
            state.PauseTiming();
            unassignEveryRow(table);
            state.ResumeTiming();
        }
        // The run is also timed by hand, so x_floor divides only the runs' own time. For example,
        // runs of 40, 42 and 44 ms average 42 ms, and over a 20 ms floor that gives 2.1.
        const auto start = std::chrono::steady_clock::now();
        result = ContractAssignment::run(table);
        runMs += millisecondsSince(start);
        benchmark::DoNotOptimize(result.assigned);
    }
    state.counters["floor_ms"] = floor;
    // Iterations are clamped to at least 1, and a floor of zero gives 0 instead of a division.
    state.counters["x_floor"] =
        floor > 0 ? runMs / double(std::max<benchmark::IterationCount>(1, state.iterations())) / floor : 0;
    // The counters and the label describe the last iteration's result.
    state.counters["rows"] = double(result.examined);
    state.counters["assigned"] = double(result.assigned);
    state.SetLabel(("tenants without a contract " + QString::number(result.noContract.size())).toStdString());
}

void registerCases() {
    // Each table gets two cases. The lambdas capture the table by value, so every registered case
    // keeps its own table after the loop ends.
    for (const Table table : {Table::Payment, Table::Fee}) {
        const std::string name = ContractAssignment::tableName(table).toStdString();
        benchmark::RegisterBenchmark(("ContractAssignment/" + name + ", all on their contracts").c_str(),
                                     [table](benchmark::State& state) { assign(state, table, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ContractAssignment/" + name + ", none on a contract").c_str(),
                                     [table](benchmark::State& state) { assign(state, table, true); })
            ->Unit(benchmark::kMillisecond);
    }
}

int runBenchmarks(const SyntheticPortfolio& portfolio) {
    // Everything the runs write goes under a fresh temporary root and into a copy of the cached
    // database, so the shared portfolio is left untouched. The directory is removed when root is
    // destroyed, which happens after the database is closed below.
    QTemporaryDir root;
    DataRoot::configure(root.path());
    HeadlessPlatform headless;
    headless.setToday(portfolio.today());
    // The platform is a stack object, so it is cleared with setPlatform(nullptr) before the
    // function returns.
    setPlatform(&headless);
    // The settings are reset to their defaults, so the runs see the same settings whatever was set
    // before.
    programSettings() = ProgramSettings();
    int status = 0;
    try {
        const QString copy = root.filePath(QStringLiteral("assignment.sdb"));
        // The target is in a fresh directory, so QFile::copy, which does not overwrite, finds
        // nothing there. A failure throws and ends with status 1.
        if (!QFile::copy(portfolio.cachedDatabase(), copy))
            throw DbError(QStringLiteral("Unable to copy the portfolio's database to \"%1\".").arg(copy));
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, copy);
        const SyntheticPortfolio::Counts counts = SyntheticPortfolio::count(Connections::main());
        std::printf("Portfolio %s (seed %u): %lld tenants, %lld contracts, %lld payments, %lld account "
                    "entries\n",
                    qPrintable(portfolio.shapeName()), portfolio.seed(), counts.tenants, counts.contracts,
                    counts.payments, counts.accountEntries);
        std::printf(
            "floor_ms: one plain pass reading the contracts and the rows (and writing as many rows as "
            "the run writes); x_floor: time / floor\n");
        // Cases are registered only once the copy is open, so a failed copy registers and runs
        // nothing.
        registerCases();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const DbError& error) {
        std::fprintf(stderr, "bench_contract_assignment: %s\n", qPrintable(error.message()));
        status = 1;
    }
    Connections::closeDatabase(Connections::MainConnection);
    setPlatform(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The portfolio reads its options from argc and argv before Google Benchmark does. Any
    // argument neither of them recognizes ends the program with status 2.
    const SyntheticPortfolio portfolio = SyntheticPortfolio::fromArguments(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const int status = runBenchmarks(portfolio);
    benchmark::Shutdown();
    return status;
}
