/*
 * Fills a fresh main database with a fixed portfolio for the tenant browser benchmarks. createIn
 * points the program at the given platform and a new data root, opens the main connection and
 * calls generate. generate wraps addProperties and addTenants in one transaction; addProperties
 * returns the (building, unit) pairs that addTenants picks contracts from. Every random choice
 * comes from m_random, whose seed is fixed, and the calls run in a fixed order, so the same rows
 * come out on each run.
 */
#include "support/tenant_browser_portfolio.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/data_root.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "platform/headless_platform.h"

#include <QSqlError>

namespace {

constexpr int BuildingCount = 40;
constexpr int UnitsPerBuilding = 10;
constexpr int InactiveBuildingEvery = 10; // every tenth property is inactive
// Each contract gets this many payments, 30 days apart, starting on its begin date.
constexpr int PaymentsPerContract = 4;

} // namespace

const QDate TenantBrowserPortfolio::Today(2005, 6, 15);

// The platform and its clock on Today are set first, before the data root is prepared or the
// database is opened; a failed prepare ends the process with its message.
void TenantBrowserPortfolio::createIn(const QString& folder, HeadlessPlatform& platform) {
    setPlatform(&platform);
    platform.setToday(Today);
    DataRoot::configure(folder + "/data", folder + "/config");
    QString error;
    if (!DataRoot::prepare(&error))
        qFatal("%s", qPrintable(error));
    Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection,
                              Connections::GetDBName(Connections::MainAlias));
    // A temporary portfolio writes through the connection just opened, and that connection stays
    // open after it goes.
    TenantBrowserPortfolio(Connections::main()).generate();
}

void TenantBrowserPortfolio::generate() {
    // run ends the process on the first failed statement, so commit is reached only when every row
    // was written.
    Transaction transaction(m_db);
    const QList<Rental> units = addProperties();
    addTenants(units);
    transaction.commit();
}

QList<TenantBrowserPortfolio::Rental> TenantBrowserPortfolio::addProperties() {
    QList<Rental> units;
    // Names are padded to two digits (b = 7 gives "Property 07"); Unactive is set when b % 10 ==
    // 9, so properties 09, 19, 29 and 39 are inactive, 4 of 40.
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
            // The list holds all 400 units in insertion order, inactive properties included, each
            // paired with its building.
            units << Rental{building, unit};
        }
    }
    return units;
}

void TenantBrowserPortfolio::addTenants(const QList<Rental>& units) {
    // Each statement is prepared once and rebound for every row; the fixed amounts are written
    // into the SQL, and only keys and dates are bound.
    QSqlQuery tenant = prepare("INSERT INTO Tenant (FirstName, LastName, StudentID, City, Deleted) "
                               "VALUES (?, ?, ?, 'Topeka', ?)");
    QSqlQuery contract = prepare("INSERT INTO Contract (TenantID, BuildingID, UnitID, BeginDate, EndDate, "
                                 "SSRent, FWRent) VALUES (?, ?, ?, ?, ?, 3500000, 4000000)");
    QSqlQuery payment = prepare("INSERT INTO Payment (TenantID, ContractID, MonthID, Year, RentAmount, "
                                "CheckDate, ReceivedDate) VALUES (?, ?, ?, ?, 4000000, ?, ?)");
    QSqlQuery fee = prepare("INSERT INTO Fee (TenantID, ContractID, Date, DeferredAmount, Description) "
                            "VALUES (?, ?, ?, 250000, 'Late fee')");
    QSqlQuery note = prepare("INSERT INTO TenantNote (TenantID, Date, Summary) VALUES (?, ?, 'Called')");
    // Dates are serial day numbers, so the begin dates and their offsets below are plain integer
    // day arithmetic.
    const int today = SerialDate::fromDate(Today);
    for (int t = 0; t < TenantCount; ++t) {
        // The last name is a random number padded to five digits (42 gives "Last00042"), so names
        // can repeat; StudentID 900000 + t is unique; every 40th tenant (t = 0, 40, ...) is
        // deleted, 50 of the 2,000.
        run(tenant, {QStringLiteral("First%1").arg(t),
                     QStringLiteral("Last%1").arg(m_random() % 100000, 5, 10, QLatin1Char('0')),
                     QString::number(900000 + t), t % 40 == 0 ? 1 : 0});
        const qint64 tenantId = tenant.lastInsertId().toLongLong();
        // The first contract begins between four years and one year ago.
        int begin = today - 365 * 4 + int(m_random() % (365 * 3));
        // Each contract runs from begin to begin + 364, and the next one begins a year later. The
        // first begin lies between today − 1460 and today − 366, so the third contract begins
        // between today − 730 and today + 364: it can be past, current or future.
        for (int c = 0; c < ContractsPerTenant; ++c) {
            // Units are drawn with replacement, so one unit can hold overlapping contracts of
            // several tenants.
            const Rental rental = units[int(m_random() % units.size())];
            run(contract, {tenantId, rental.buildingId, rental.unitId, begin, begin + 364});
            const qint64 contractId = contract.lastInsertId().toLongLong();
            for (int p = 0; p < PaymentsPerContract; ++p) {
                // MonthID and Year come from each payment's date, so a 30-day step can repeat or
                // skip a month: a contract beginning on 1 January pays on 1 and 31 January.
                const QDate paid = SerialDate::toDate(begin + 30 * p);
                run(payment,
                    {tenantId, contractId, paid.month(), paid.year(), begin + 30 * p, begin + 30 * p});
            }
            // One late fee per contract, dated 40 days after it begins.
            run(fee, {tenantId, contractId, begin + 40});
            begin += 365;
        }
        // One note per tenant, dated 0 to 699 days before today.
        run(note, {tenantId, today - int(m_random() % 700)});
    }
}

// The query is made on m_db, the connection generate's transaction runs on.
QSqlQuery TenantBrowserPortfolio::prepare(const QString& statement) {
    QSqlQuery query(m_db);
    query.prepare(statement);
    return query;
}

// Values are bound by position, in the order of the statement's placeholders; a failed exec ends
// the process with the driver's error text.
void TenantBrowserPortfolio::run(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        qFatal("%s", qPrintable(query.lastError().text()));
}
