#include "support/portfolio_bench.h"

#include "data/connections.h"
#include "data/data_root.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "platform/headless_platform.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void openPortfolio(const SyntheticPortfolio& portfolio) {
    QElapsedTimer generation;
    generation.start();
    bool built = false;
    const QString database = portfolio.cachedDatabase(QDir::tempPath(), &built);
    std::printf("Portfolio %s (seed %u): %s, %s in %.1f s\n", qPrintable(portfolio.shapeName()),
                portfolio.seed(), qPrintable(database), built ? "generated" : "reused",
                double(generation.elapsed()) / 1000);
    Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, database);
    const SyntheticPortfolio::Counts counts = SyntheticPortfolio::count(Connections::main());
    std::printf("%lld owners, %lld properties, %lld units, %lld tenants, %lld contracts, %lld schedule rows, "
                "%lld payments, %lld account entries; today %s\n",
                counts.owners, counts.buildings, counts.units, counts.tenants, counts.contracts,
                counts.scheduleRows, counts.payments, counts.accountEntries,
                qPrintable(portfolio.today().toString(Qt::ISODate)));
}

} // namespace

int PortfolioBench::run(int argc, char** argv) const {
    QCoreApplication app(argc, argv);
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
    programSettings() = ProgramSettings();
    int status = 0;
    try {
        openPortfolio(portfolio);
        if (openCache)
            Connections::openDatabase(Schema::DatabaseKind::Cache, Connections::CacheConnection,
                                      Connections::cacheFile());
        std::printf("floor_ms: %s; x_floor: time / floor\n", floorNote);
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
