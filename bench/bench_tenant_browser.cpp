// How quickly the tenant browser answers on a large portfolio: switching the
// tenant view (building the statement and reopening the tenant list with every
// dataset that follows it) and moving the selection (the detail datasets
// reopening for the newly selected tenant). 2,000 tenants, 6,000 contracts.

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/data_root.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "data/transaction.h"
#include "people/tenant_views.h"
#include "platform/headless_platform.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int BuildingCount = 40;
constexpr int UnitsPerBuilding = 10;
constexpr int InactiveBuildingEvery = 10; // every tenth property is inactive
constexpr int TenantCount = 2000;
constexpr int ContractsPerTenant = 3;
constexpr int PaymentsPerContract = 4;
const QDate Today(2005, 6, 15);

// A seeded portfolio: properties with units, tenants (a few in the recycle
// bin), each with three consecutive one-year contracts placed so that every
// view lists a share of them, and some payments, account entries and notes.
class Portfolio {
    struct Rental {
        qint64 buildingId;
        qint64 unitId;
    };

public:
    explicit Portfolio(const QSqlDatabase& db) : m_db(db) {}

    void generate() {
        Transaction transaction(m_db);
        const QList<Rental> units = addProperties();
        addTenants(units);
        transaction.commit();
    }

private:
    QList<Rental> addProperties() {
        QList<Rental> units;
        for (int b = 0; b < BuildingCount; ++b) {
            const qint64 building =
                Sql::insert(m_db, "Building",
                            {{"Name", QStringLiteral("Property %1").arg(b, 2, 10, QLatin1Char('0'))},
                             {"Unactive", b % InactiveBuildingEvery == InactiveBuildingEvery - 1 ? 1 : 0}});
            for (int u = 0; u < UnitsPerBuilding; ++u) {
                const qint64 unit =
                    Sql::insert(m_db, "Unit",
                                {{"BuildingID", building},
                                 {"Name", QStringLiteral("Unit %1").arg(u)},
                                 {"AddressLine1", QStringLiteral("%1 College Ave").arg(100 + b * 10 + u)},
                                 {"City", "Lawrence"},
                                 {"State", "KS"},
                                 {"Zip", "66044"},
                                 {"NumberOfSpaces", 3}});
                units << Rental{building, unit};
            }
        }
        return units;
    }

    void addTenants(const QList<Rental>& units) {
        QSqlQuery tenant = prepare("INSERT INTO Tenant (FirstName, LastName, StudentID, City, Deleted) "
                                   "VALUES (?, ?, ?, 'Topeka', ?)");
        QSqlQuery contract =
            prepare("INSERT INTO Contract (TenantID, BuildingID, UnitID, BeginDate, EndDate, "
                    "SSRent, FWRent) VALUES (?, ?, ?, ?, ?, 3500000, 4000000)");
        QSqlQuery payment = prepare("INSERT INTO Payment (TenantID, ContractID, MonthID, Year, RentAmount, "
                                    "CheckDate, ReceivedDate) VALUES (?, ?, ?, ?, 4000000, ?, ?)");
        QSqlQuery fee = prepare("INSERT INTO Fee (TenantID, ContractID, Date, DeferredAmount, Description) "
                                "VALUES (?, ?, ?, 250000, 'Late fee')");
        QSqlQuery note = prepare("INSERT INTO TenantNote (TenantID, Date, Summary) VALUES (?, ?, 'Called')");
        const int today = SerialDate::fromDate(Today);
        for (int t = 0; t < TenantCount; ++t) {
            run(tenant, {QStringLiteral("First%1").arg(t),
                         QStringLiteral("Last%1").arg(m_random() % 100000, 5, 10, QLatin1Char('0')),
                         QString::number(900000 + t), t % 40 == 0 ? 1 : 0});
            const qint64 tenantId = tenant.lastInsertId().toLongLong();
            // The first contract begins between four years and one year ago.
            int begin = today - 365 * 4 + int(m_random() % (365 * 3));
            for (int c = 0; c < ContractsPerTenant; ++c) {
                const Rental rental = units[int(m_random() % units.size())];
                run(contract, {tenantId, rental.buildingId, rental.unitId, begin, begin + 364});
                const qint64 contractId = contract.lastInsertId().toLongLong();
                for (int p = 0; p < PaymentsPerContract; ++p) {
                    const QDate paid = SerialDate::toDate(begin + 30 * p);
                    run(payment,
                        {tenantId, contractId, paid.month(), paid.year(), begin + 30 * p, begin + 30 * p});
                }
                run(fee, {tenantId, contractId, begin + 40});
                begin += 365;
            }
            run(note, {tenantId, today - int(m_random() % 700)});
        }
    }

    QSqlQuery prepare(const QString& statement) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        return query;
    }

    static void run(QSqlQuery& query, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
    }

    QSqlDatabase m_db;
    std::mt19937 m_random{20050615};
};

// The main window's data as the program has it after start: databases, the
// data module, the tenant datasets with the address queries following the
// tenant list.
class Browser {
public:
    Browser() {
        setPlatform(&m_platform);
        m_platform.setToday(Today);
        DataRoot::configure(m_dir.path() + "/data", m_dir.path() + "/config");
        QString error;
        if (!DataRoot::prepare(&error))
            qFatal("%s", qPrintable(error));
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection,
                                  Connections::GetDBName(Connections::MainAlias));
        Portfolio(Connections::main()).generate();
        m_data = std::make_unique<TfrmData>();
        m_tenants = std::make_unique<TenantDatasets>();
        TenantViews::setUpAddressQueries(*m_tenants, Today);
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
