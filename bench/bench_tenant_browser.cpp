// How quickly the tenant browser's data answers on a large portfolio (33,000
// tenants, 60,000 contracts, 570,000 payments): switching the tenant view
// (building the statement and reopening the tenant list with every dataset
// that follows it) and moving the selection (the detail datasets reopening for
// the newly selected tenant). Each case prints its floor, one plain read of the
// same rows, and its multiple of it.
//
//   bench_tenant_browser [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/tenant_views.h"
#include "support/floor_timer.h"
#include "support/portfolio_root.h"
#include "support/tenant_list_floor.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The main window's data as the program has it after start: databases, the
// data module, the tenant datasets with the address queries following the
// tenant list. Released before the application object.
class Browser {
public:
    explicit Browser(const SyntheticPortfolio& portfolio) : m_root(portfolio) {
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection,
                                  Connections::GetDBName(Connections::MainAlias));
        portfolio.printCounts(Connections::main());
        m_data = std::make_unique<TfrmData>();
        m_tenants = std::make_unique<TenantDatasets>();
        TenantViews::setUpAddressQueries(*m_tenants, portfolio.today());
        const TenantViews::RentalFilter rentals = TenantViews::rentalFilter();
        m_busiestUnit =
            Sql::scalar(Connections::main(),
                        "SELECT Contract.UnitID FROM Contract INNER JOIN Building ON Contract.BuildingID = "
                        "Building.BuildingID WHERE Building.Unactive = 0 GROUP BY Contract.UnitID "
                        "ORDER BY COUNT(*) DESC, Contract.UnitID LIMIT 1")
                .toLongLong();
        if (!rentals.unitIds.contains(m_busiestUnit))
            qFatal("the busiest unit is not in the rental list");
    }
    ~Browser() {
        m_tenants.reset();
        m_data.reset();
        Connections::closeDatabase(Connections::MainConnection);
    }

    TenantDatasets& tenants() { return *m_tenants; }
    // The unit of an active property with the most contracts.
    qint64 busiestUnit() const { return m_busiestUnit; }

private:
    PortfolioRoot m_root;
    std::unique_ptr<TfrmData> m_data;
    std::unique_ptr<TenantDatasets> m_tenants;
    qint64 m_busiestUnit = 0;
};

Browser* g_browser = nullptr;

// Choosing a view (and a rental filter): the condition, the statement, the
// reopened tenant list and the detail datasets for its first tenant.
void switchView(benchmark::State& state) {
    TenantDatasets& tenants = g_browser->tenants();
    const int view = int(state.range(0));
    const std::optional<qint64> unit =
        state.range(1) != 0 ? std::optional<qint64>(g_browser->busiestUnit()) : std::nullopt;
    FloorTimer::CaseClock clock;
    for (auto _ : state)
        TenantViews::openTenantList(tenants, TenantViews::viewCondition(view), unit);
    clock.stop();
    const qint64 first = tenants.selectedTenantId();
    clock.report(state, FloorTimer::milliseconds([&] {
                     TenantListFloor::readList(TenantViews::viewCondition(view), unit);
                     if (first != 0)
                         TenantListFloor::readTenant(tenants, first);
                 }));
    state.counters["tenants listed"] = tenants.sqlTenant->rowCount();
}

// Moving the selection one row down the full list: every detail dataset
// (contracts, payments, account entries, notes, current and future rental)
// reopens for the new tenant.
void moveSelection(benchmark::State& state) {
    TenantDatasets& tenants = g_browser->tenants();
    Dataset& list = *tenants.sqlTenant;
    TenantViews::openTenantList(tenants, QString(), std::nullopt);
    QList<qint64> visited;
    FloorTimer::CaseClock clock;
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % list.rowCount();
        list.setCurrentRow(row);
        clock.pause(state);
        visited << tenants.selectedTenantId();
        clock.resume(state);
    }
    clock.stop();
    const QList<qint64> sample = visited.mid(0, 100);
    const double floor = FloorTimer::milliseconds([&] {
        for (const qint64 tenant : sample)
            TenantListFloor::readTenant(tenants, tenant);
    });
    clock.report(state, floor / double(std::max<qsizetype>(1, sample.size())));
    state.counters["tenants listed"] = list.rowCount();
}

void registerCases() {
    benchmark::RegisterBenchmark("SwitchView", switchView)
        ->ArgsProduct({benchmark::CreateDenseRange(0, TenantViews::ViewCount - 1, 1), {0, 1}})
        ->ArgNames({"view", "unit"})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MoveSelection", moveSelection)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const SyntheticPortfolio portfolio = SyntheticPortfolio::fromArguments(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    {
        Browser browser(portfolio);
        g_browser = &browser;
        std::printf("cpu_ms: CPU time per iteration; floor_ms: one plain read of the same rows (the list "
                    "and the selected tenant's pages); x_floor: cpu_ms / floor_ms\n");
        registerCases();
        benchmark::RunSpecifiedBenchmarks();
        g_browser = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
