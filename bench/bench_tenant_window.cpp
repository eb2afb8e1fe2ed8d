// How quickly the main window follows the user on a large portfolio (250
// properties, 10,000 beds, 33,000 tenants, 60,000 contracts, 570,000 payments
// over ten academic years): start-up, a switch of the tenant view, a tenant or
// contract saved with the refresh that follows, and a click on a heading of the
// tenant grid. Each case prints its floor, one plain read of the rows the user
// then sees, and its multiple of it. At the end the program's peak memory on
// the portfolio is measured in a run of its own. Runs on the offscreen display.
//
//   bench_tenant_window [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "app/contract_commands.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tenant_browser.h"
#include "app/tenant_grid.h"
#include "app/tenant_grid_model.h"
#include "app/tenant_pane.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/tenant_views.h"
#include "support/floor_timer.h"
#include "support/portfolio_root.h"
#include "support/tenant_list_floor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr double MemoryGoalMb = 70;
const char* const MemoryOption = "--peak-memory";

// The portfolio's files and the running program, released before the
// application object.
struct Session {
    std::unique_ptr<PortfolioRoot> root;
    std::unique_ptr<Startup> program;
};

Session* g_session = nullptr;

std::unique_ptr<Startup> startProgram() {
    auto program = std::make_unique<Startup>(QSize(1280, 1024));
    QString error;
    if (!program->run(&error))
        qFatal("%s", qPrintable(error));
    program->mainWindow()->show();
    QApplication::processEvents();
    return program;
}

TfrmMain& mainWindow() {
    if (!g_session->program)
        g_session->program = startProgram();
    return *g_session->program->mainWindow();
}

TenantDatasets& tenants() {
    return *mainWindow().tenants();
}

void showView(int view) {
    TfrmMain& main = mainWindow();
    main.tenantPane()->cboTenantList->setCurrentIndex(view);
    main.tenantBrowser()->cboTenantListChange();
    QApplication::processEvents();
}

// The list of a view and the pages of the tenant it selects.
double viewFloor(int view) {
    const qint64 tenant = mainWindow().tenantBrowser()->currentTenantId();
    return FloorTimer::milliseconds([view, tenant] {
        TenantListFloor::readList(TenantViews::viewCondition(view), std::nullopt);
        TenantListFloor::readTenant(tenants(), tenant);
    });
}

// From nothing to the main window shown on "All Tenants" with the first tenant's pages.
void startUp(benchmark::State& state) {
    g_session->program.reset();
    FloorTimer::CaseClock clock;
    for (auto _ : state) {
        clock.pause(state);
        g_session->program.reset();
        clock.resume(state);
        g_session->program = startProgram();
    }
    clock.stop();
    clock.report(state, viewFloor(TenantViews::AllTenants));
    state.counters["tenants listed"] = tenants().sqlTenant->rowCount();
}

// Choosing a tenant view: the list is rebuilt, sorted and shown, and the
// pages follow its first tenant.
void switchView(benchmark::State& state) {
    const int view = int(state.range(0));
    showView(view);
    FloorTimer::CaseClock clock;
    for (auto _ : state)
        showView(view);
    clock.stop();
    clock.report(state, viewFloor(view));
    state.counters["tenants listed"] = tenants().sqlTenant->rowCount();
}

// Selects the tenant in the middle of the grid of "All Tenants" that has a contract.
qint64 selectMiddleTenant() {
    showView(TenantViews::AllTenants);
    TenantGrid* grid = mainWindow().tenantPane()->grdTenant;
    for (int row = grid->model()->rowCount() / 2; row < grid->model()->rowCount(); ++row) {
        grid->selectRow(row);
        QApplication::processEvents();
        if (!tenants().sqlContract->isEmpty())
            break;
    }
    return mainWindow().tenantBrowser()->currentTenantId();
}

// The floor of a save: the tenant's row and its pages.
double tenantFloor(qint64 tenantId) {
    return FloorTimer::milliseconds([tenantId] { TenantListFloor::readTenant(tenants(), tenantId); });
}

// "Edit" on the Tenant page: the last name changes (so that the tenant moves
// in the grid and back), "OK" writes it and the main window follows. The
// time runs from "OK" to the end of the refresh.
void saveTenant(benchmark::State& state) {
    const qint64 tenantId = selectMiddleTenant();
    const QString lastName = tenants().sqlTenant->text(QStringLiteral("LastName"));
    FloorTimer::CaseClock clock;
    int saves = 0;
    g_session->root->platform().answerModals([&](QDialog* window) {
        window->findChild<QLineEdit*>(QStringLiteral("txtLastName"))
            ->setText(saves++ % 2 == 0 ? QStringLiteral("Aaberg") : lastName);
        clock.resume(state);
        window->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        return window->result();
    });
    for (auto _ : state) {
        clock.pause(state);
        mainWindow().commands()->EditTenant1->trigger();
        QApplication::processEvents();
    }
    clock.stop();
    g_session->root->platform().answerModals({});
    if (mainWindow().tenantBrowser()->currentTenantId() != tenantId)
        state.SkipWithError("the saved tenant is no longer selected");
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Tenant SET LastName = ? WHERE TenantID = ?"),
              {lastName, tenantId});
    clock.report(state, tenantFloor(tenantId));
}

// "Edit" on the Contract page: "OK" writes the contract unchanged and the
// main window follows. The time runs from "OK" to the end of the refresh.
void saveContract(benchmark::State& state) {
    const qint64 tenantId = selectMiddleTenant();
    auto* contracts = mainWindow().findChild<ContractCommands*>();
    FloorTimer::CaseClock clock;
    g_session->root->platform().answerModals([&](QDialog* window) {
        clock.resume(state);
        window->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        return window->result();
    });
    for (auto _ : state) {
        clock.pause(state);
        contracts->EditContract();
        QApplication::processEvents();
    }
    clock.stop();
    g_session->root->platform().answerModals({});
    if (mainWindow().tenantBrowser()->currentTenantId() != tenantId)
        state.SkipWithError("the tenant of the contract is no longer selected");
    clock.report(state, tenantFloor(tenantId));
}

// A click on a heading of the tenant grid of "All Tenants": the grid sorts by
// that column. "reverse:0" is the first click on it since the list was read
// (ascending), "reverse:1" a second click on the same heading (ascending and
// descending in turn).
void sortByHeading(benchmark::State& state) {
    const int column = int(state.range(0));
    const bool reverse = state.range(1) != 0;
    const int other = (column + 1) % TenantGridModel::ColumnCount;
    showView(TenantViews::AllTenants);
    TenantGrid* grid = mainWindow().tenantPane()->grdTenant;
    auto click = [grid](int heading, Qt::SortOrder order) {
        grid->sortByColumn(heading, order);
        QApplication::processEvents();
    };
    const double floor = FloorTimer::milliseconds(
        [] { TenantListFloor::readList(TenantViews::viewCondition(TenantViews::AllTenants), std::nullopt); });
    click(column, Qt::AscendingOrder);
    FloorTimer::CaseClock clock;
    bool ascending = true;
    for (auto _ : state) {
        if (!reverse) {
            clock.pause(state);
            click(other, Qt::AscendingOrder);
            showView(TenantViews::AllTenants);
            clock.resume(state);
        }
        ascending = !reverse || !ascending;
        click(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    clock.stop();
    click(TenantGridModel::LastName, Qt::AscendingOrder);
    clock.report(state, floor);
    state.counters["tenants listed"] = grid->model()->rowCount();
}

void registerCases() {
    benchmark::RegisterBenchmark("StartUp", startUp)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SwitchView", switchView)
        ->DenseRange(0, TenantViews::ViewCount - 1, 1)
        ->ArgName("view")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveRefresh/tenant renamed", saveTenant)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveRefresh/contract", saveContract)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SortByHeading", sortByHeading)
        ->ArgsProduct({benchmark::CreateDenseRange(0, TenantGridModel::ColumnCount - 1, 1), {0, 1}})
        ->ArgNames({"column", "reverse"})
        ->Unit(benchmark::kMillisecond);
}

// The high-water mark of the process's resident memory, in megabytes.
double peakMemoryMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression line(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

// The run of its own: the program started on the portfolio, every view shown
// and the grid sorted by every column; prints the peak memory.
int measurePeakMemory() {
    for (int view = 0; view < TenantViews::ViewCount; ++view)
        showView(view);
    showView(TenantViews::AllTenants);
    TenantGrid* grid = mainWindow().tenantPane()->grdTenant;
    for (int column = TenantGridModel::ColumnCount - 1; column >= 0; --column) {
        grid->sortByColumn(column, Qt::AscendingOrder);
        QApplication::processEvents();
    }
    // The last line of the output is the figure.
    std::printf("%.1f\n", peakMemoryMb());
    return 0;
}

// Runs this benchmark again for the memory alone, so that nothing of the
// cases above counts.
void reportPeakMemory(const QStringList& portfolioArguments) {
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              QStringList{QString::fromLatin1(MemoryOption)} + portfolioArguments);
    if (!run.waitForFinished(-1) || run.exitCode() != 0) {
        std::printf("Peak memory: the measuring run failed\n");
        return;
    }
    const QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed().split('\n');
    const double megabytes = lines.last().toDouble();
    std::printf("Peak memory of the program on the portfolio (every view shown, every heading sorted): "
                "%.1f MB, goal %.0f MB\n",
                megabytes, MemoryGoalMb);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList portfolioArguments;
    bool peakMemoryOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--portfolio=") || argument.startsWith("--seed="))
            portfolioArguments << QString::fromLocal8Bit(argument);
        peakMemoryOnly = peakMemoryOnly || argument == MemoryOption;
    }
    const SyntheticPortfolio portfolio = SyntheticPortfolio::fromArguments(&argc, argv);
    Session session;
    g_session = &session;
    if (peakMemoryOnly) {
        session.root = std::make_unique<PortfolioRoot>(portfolio);
        return measurePeakMemory();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    session.root = std::make_unique<PortfolioRoot>(portfolio);
    {
        // The rows of the copy, which are the program's.
        QSqlDatabase db = Connections::openDatabase(Schema::DatabaseKind::Main, QStringLiteral("counts"),
                                                    Connections::GetDBName(Connections::MainAlias));
        portfolio.printCounts(db);
    }
    Connections::closeDatabase(QStringLiteral("counts"));
    std::printf("cpu_ms: CPU time per iteration; floor_ms: one plain read of the rows the user then sees "
                "(the list and the selected tenant's pages); x_floor: cpu_ms / floor_ms\n");
    registerCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.program.reset();
    session.root.reset();
    g_session = nullptr;
    reportPeakMemory(portfolioArguments);
    return 0;
}
