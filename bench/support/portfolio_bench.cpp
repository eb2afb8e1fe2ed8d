/*
 * Runs a benchmark program on the synthetic portfolio. run creates the Qt application and strips
 * the portfolio options before Google Benchmark parses what is left. runCases sets up a temporary
 * data root, a headless platform dated on the portfolio's today and default settings. It then
 * opens the databases and registers and runs the cases only when prepare returns true.
 */
#include "support/portfolio_bench.h"

#include "data/connections.h"
#include "data/data_root.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "platform/headless_platform.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void openPortfolio(const SyntheticPortfolio& portfolio) {
    Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection,
                              portfolio.announcedDatabase());
    portfolio.printCounts(Connections::main());
}

} // namespace

int PortfolioBench::run(int argc, char** argv) const {
    QCoreApplication app(argc, argv);
    // The portfolio options must leave argv before this point, or Google Benchmark would report
    // them as unrecognized.
    const SyntheticPortfolio portfolio = SyntheticPortfolio::fromArguments(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const int status = runCases(portfolio);
    benchmark::Shutdown();
    return status;
}

int PortfolioBench::runCases(const SyntheticPortfolio& portfolio) const {
    QTemporaryDir root;
    DataRoot::configure(root.path());
    HeadlessPlatform headless;
    headless.setToday(portfolio.today());
    setPlatform(&headless);
    // Resets the shared settings object, so that the cases see defaults.
    programSettings() = ProgramSettings();
    int status = 0;
    try {
        openPortfolio(portfolio);
        if (openCache)
            Connections::openDatabase(Schema::DatabaseKind::Cache, Connections::CacheConnection,
                                      Connections::cacheFile());
        std::printf("cpu_ms: CPU time per iteration; floor_ms: %s; x_floor: cpu_ms / floor_ms\n", floorNote);
        if (prepare(portfolio)) {
            registerCases();
            benchmark::RunSpecifiedBenchmarks();
        } else {
            status = 1;
        }
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(error.message()));
        status = 1;
    }
    Connections::closeDatabase(Connections::CacheConnection);
    Connections::closeDatabase(Connections::MainConnection);
    setPlatform(nullptr);
    return status;
}
