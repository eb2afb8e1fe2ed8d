// How quickly the tenant browser's data answers on a large portfolio: switching the
// tenant view (building the statement and reopening the tenant list with every
// dataset that follows it) and moving the selection (the detail datasets
// reopening for the newly selected tenant). 2,000 tenants, 6,000 contracts.

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "data/transaction.h"
#include "people/tenant_views.h"
#include "platform/headless_platform.h"
#include "support/tenant_browser_portfolio.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window's data as the program has it after start: databases, the
// data module, the tenant datasets with the address queries following the
// tenant list.
class Browser {
public:
    Browser() {
        TenantBrowserPortfolio::createIn(m_dir.path(), m_platform);
        m_data = std::make_unique<TfrmData>();
        m_tenants = std::make_unique<TenantDatasets>();
        TenantViews::setUpAddressQueries(*m_tenants, TenantBrowserPortfolio::Today);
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

    TenantDatasets& tenants() { return *m_tenants; }
    // The unit of an active property with the most contracts.
    qint64 busiestUnit() const { return m_busiestUnit; }

    static Browser& instance() {
        static Browser browser;
        return browser;
    }

private:
    QTemporaryDir m_dir;
    HeadlessPlatform m_platform;
    std::unique_ptr<TfrmData> m_data;
    std::unique_ptr<TenantDatasets> m_tenants;
    qint64 m_busiestUnit = 0;
};

// Choosing a view (and a rental filter): the condition, the statement, the
// reopened tenant list and the detail datasets for its first tenant.
void switchView(benchmark::State& state) {
    Browser& browser = Browser::instance();
    const int view = int(state.range(0));
    const bool withUnit = state.range(1) != 0;
    const std::optional<qint64> unit = withUnit ? std::optional<qint64>(browser.busiestUnit()) : std::nullopt;
    int listed = 0;
    for (auto _ : state) {
        const QString condition = TenantViews::viewCondition(view);
        listed = TenantViews::openTenantList(browser.tenants(), condition, unit)
                     ? browser.tenants().sqlTenant->rowCount()
                     : 0;
    }
    state.counters["tenants listed"] = listed;
}
BENCHMARK(switchView)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}})
    ->ArgNames({"view", "unit"})
    ->Unit(benchmark::kMillisecond);

// Moving the selection one row down the full list: every detail dataset
// (contracts, payments, account entries, notes, current and future rental)
// reopens for the new tenant.
void moveSelection(benchmark::State& state) {
    Browser& browser = Browser::instance();
    Dataset& list = *browser.tenants().sqlTenant;
    TenantViews::openTenantList(browser.tenants(), QString(), std::nullopt);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % list.rowCount();
        list.setCurrentRow(row);
    }
    state.counters["tenants listed"] = list.rowCount();
    state.counters["payments of last"] = browser.tenants().sqlPayment->rowCount();
}
BENCHMARK(moveSelection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
