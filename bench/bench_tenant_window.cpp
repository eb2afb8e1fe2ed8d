// How quickly the main window follows the user on a large portfolio (2,000
// tenants, 6,000 contracts): choosing a tenant view rebuilds the tenant list,
// sorts the grid and refreshes every page for the first tenant; moving the
// grid's selection refreshes every page for the next tenant (Tenant page,
// captions, Contract page, Rent page, notes). Runs on the offscreen display.

#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "app/tenant_grid.h"
#include "app/tenant_pane.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "platform/headless_platform.h"
#include "support/tenant_browser_portfolio.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program after start on the portfolio: the main window and the data module.
class Program {
public:
    Program() {
        TenantBrowserPortfolio::createIn(m_dir.path(), m_platform);
        Connections::closeDatabase(Connections::MainConnection);
        m_main = std::make_unique<TfrmMain>(QSize(1280, 1024));
        m_data = std::make_unique<TfrmData>();
        m_main->tenantPane()->PopulateRentalComboBox();
        m_main->show();
    }

    TfrmMain& main() { return *m_main; }

    static Program& instance() {
        static Program program;
        return program;
    }

private:
    QTemporaryDir m_dir;
    HeadlessPlatform m_platform;
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmData> m_data;
};

// Choosing a tenant view in the drop-down (the list is rebuilt each time).
void windowSwitchView(benchmark::State& state) {
    TfrmMain& main = Program::instance().main();
    const int view = int(state.range(0));
    main.tenantPane()->cboTenantList->setCurrentIndex(view);
    for (auto _ : state) {
        main.tenantBrowser()->cboTenantListChange();
        QApplication::processEvents();
    }
    state.counters["tenants listed"] = main.tenantPane()->grdTenant->model()->rowCount();
}
BENCHMARK(windowSwitchView)->DenseRange(0, 7, 1)->ArgName("view")->Unit(benchmark::kMillisecond);

// Moving the grid's selection one row down the full list.
void windowMoveSelection(benchmark::State& state) {
    TfrmMain& main = Program::instance().main();
    main.tenantPane()->cboTenantList->setCurrentIndex(0);
    main.tenantBrowser()->cboTenantListChange();
    TenantGrid* grid = main.tenantPane()->grdTenant;
    const int rows = grid->model()->rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        grid->selectRow(row);
        QApplication::processEvents();
    }
    state.counters["tenants listed"] = rows;
}
BENCHMARK(windowMoveSelection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
