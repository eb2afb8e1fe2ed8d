// The program's side of the kill test (kill_during_complex_save.sh): writes
// complex contracts through the real contract editor, without end, on a data
// root of its own, so that the script can kill it at any moment; then checks
// what a kill left in the database.
//
//   complex_save_helper seed DIR   a data root with a property of many beds
//   complex_save_helper save DIR   writes and edits complex contracts until killed
//   complex_save_helper check DIR  the database after the kills; exit 0 when sound
//
// Every schedule row of tenant T carries the amount 1000 + T and a due date
// inside its contract, so a row on the wrong contract shows.

#include "common/money.h"
#include "common/serial_date.h"
#include "contracts/contract_record.h"
#include "contracts/edit_contract_dialog.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/data_root.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "platform/headless_platform.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>

#include <cstdio>
#include <memory>

namespace {

// Drives the real contract editor against a data root of its own. main fixes today at 15 June 2005
// on a headless platform and opens the main database before any mode runs. seed lays down the one
// unit that every contract goes on. save loops until killed: on two turns in three it creates a
// tenant and gives them a complex contract, and on every third it rewrites the schedule of a
// random contract. check then queries whatever the kills left. The modes share only the database,
// so seed must run before save, and ScheduleRows ties the rows the writer types to the count the
// checker demands.
constexpr int ScheduleRows = 12;
// The editor is prepared with the month before this date as the program start (see
// writeNewContract).
const QDate Begin(2005, 7, 1);
const QDate End(2006, 6, 30);

// In units, so tenant 7 gets 1007. check compares the stored RentAmount with (1000 + TenantID) *
// 10000, so tenant 7's rows must hold 10070000.
Money markerOf(qint64 tenantId) {
    return Money::fromUnits(1000 + tenantId);
}

// The data and config folders sit under DIR, so runs on different folders never share a database.
// A failed prepare aborts through qFatal, because no mode can work without the database.
void openDataRoot(const QString& folder) {
    DataRoot::configure(folder + QStringLiteral("/data"), folder + QStringLiteral("/config"));
    QString error;
    if (!DataRoot::prepare(&error))
        qFatal("%s", qPrintable(error));
    // Every later Sql call goes through Connections::main(), so this must come before seed, save
    // or check.
    Connections::openAlias(Schema::DatabaseKind::Main, Connections::MainConnection, Connections::MainAlias);
}

// One landlord, one building and one unit. The huge room and space counts keep the one unit from
// filling up however many contracts save piles onto it. No rents are set on the unit, and no
// tenants are made here; save creates those.
int seed() {
    const qint64 owner =
        Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                    {{QStringLiteral("TypeCode"), 2}, {QStringLiteral("LastName"), "Owner"}});
    const qint64 hall =
        Sql::insert(Connections::main(), QStringLiteral("Building"),
                    {{QStringLiteral("Name"), "Birch Hall"}, {QStringLiteral("LandlordID"), owner}});
    // The unit gets only single rooms, so every contract's bedroom is a single.
    Sql::insert(Connections::main(), QStringLiteral("Unit"),
                {{QStringLiteral("BuildingID"), hall},
                 {QStringLiteral("Name"), "1A"},
                 {QStringLiteral("SingleRooms"), 100000},
                 {QStringLiteral("NumberOfSpaces"), 100000}});
    return 0;
}

// Narrows the tenant dataset to this one tenant through a bound parameter, then positions on it so
// the contract dataset follows that tenant. Returns false when no row with that ID is found.
bool selectTenant(TenantDatasets& tenants, qint64 tenantId) {
    tenants.sqlTenant->setSql(
        QStringLiteral("SELECT Tenant.*, (COALESCE(FirstName, '') || ' ' || "
                       "COALESCE(LastName, '')) AS FullName FROM Tenant WHERE TenantID = :TenantID"));
    tenants.sqlTenant->setParam(QStringLiteral("TenantID"), tenantId);
    tenants.sqlTenant->open();
    return tenants.sqlTenant->locate(QStringLiteral("TenantID"), tenantId);
}

// Types the schedule of tenant T into the editor's grid: the begin month and
// the eleven after it, each with T's amount.
void typeSchedule(TfrmEditContract& editor, qint64 tenantId) {
    // Complex mode must be on before the grid and its buttons are used.
    editor.findChild<QRadioButton*>(QStringLiteral("rdoComplex"))->click();
    auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("grdComplexRent"));
    auto* insert = editor.findChild<QPushButton*>(QStringLiteral("btnInsertRent"));
    // A new contract starts with an empty grid and gets twelve rows here. An edited one has eleven
    // left after the delete in editContract, so one click restores the twelfth.
    while (grid->rowCount() < ScheduleRows)
        insert->click();
    // Every row gets the marker, including rows kept from an earlier save. Grid edits reach the
    // database at once, so a kill can land between any two of these writes.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->item(row, 1)->setText(markerOf(tenantId).toDecimalString());
}

// Clicking OK runs the editor's checks and its write; saved() reports whether the contract was
// actually written.
bool pressOK(TfrmEditContract& editor) {
    editor.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return editor.saved();
}

// Each new contract gets a fresh tenant, so the editor's same-tenant clash check has nothing to
// find. The tenant's last name is the serial; serials that are multiples of 3 go to edits, so
// those numbers never appear as names.
bool writeNewContract(TfrmData& data, TenantDatasets& tenants, int serial) {
    const qint64 tenantId = Sql::insert(
        Connections::main(), QStringLiteral("Tenant"),
        {{QStringLiteral("FirstName"), "Tenant"}, {QStringLiteral("LastName"), QString::number(serial)}});
    // The tenant must be selected before the append, so that the new contract row belongs to that
    // tenant's contract dataset.
    if (!selectTenant(tenants, tenantId))
        return false;
    // Reloads the property list so the editor sees the seeded building and unit.
    data.sqlBuildingWithUnit->refresh();
    tenants.tblContract->append();
    TfrmEditContract editor(TfrmEditContract::Mode::New, *tenants.tblContract, *data.sqlBuildingWithUnit,
                            *data.sqlBuildingUnit, tenantId, QStringLiteral("Tenant"));
    // Begin.addMonths(-1) is 1 June 2005; the editor derives its default dates from this program
    // start.
    editor.prepareNew(Begin.addMonths(-1));
    typeSchedule(editor, tenantId);
    return pressOK(editor);
}

// Rewrites the schedule of a written contract: its last row goes and comes again.
bool editContract(TfrmData& data, TenantDatasets& tenants) {
    // Any contract in the database, chosen at random, so edits hit contracts from earlier runs as
    // well as this one.
    QSqlQuery any = Sql::exec(Connections::main(), QStringLiteral("SELECT ContractID, TenantID FROM Contract "
                                                                  "ORDER BY RANDOM() LIMIT 1"));
    // With no contracts yet there is nothing to edit, and the turn counts as saved.
    if (!any.next())
        return true;
    const qint64 contractId = any.value(0).toLongLong();
    const qint64 tenantId = any.value(1).toLongLong();
    // Both the tenant and the contract must be found; otherwise the turn fails and save exits with
    // 2.
    if (!selectTenant(tenants, tenantId) ||
        !tenants.tblContract->locate(QStringLiteral("ContractID"), contractId))
        return false;
    data.sqlBuildingWithUnit->refresh();
    TfrmEditContract editor(TfrmEditContract::Mode::Edit, *tenants.tblContract, *data.sqlBuildingWithUnit,
                            *data.sqlBuildingUnit, tenantId, QStringLiteral("Tenant"));
    // The editor is filled from the located row first, and only then is the dataset put into edit
    // state. This is the same order editEditor uses in the editor tests.
    editor.loadContract(contractId, ContractRecord::fromRow(*tenants.tblContract));
    tenants.tblContract->edit();
    auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("grdComplexRent"));
    // Selecting a cell in the last row makes the delete button remove that row; typeSchedule then
    // inserts it again and rewrites every amount.
    grid->setCurrentCell(grid->rowCount() - 1, 0);
    editor.findChild<QPushButton*>(QStringLiteral("btnDeleteRent"))->click();
    typeSchedule(editor, tenantId);
    return pressOK(editor);
}

// Never returns while every save succeeds; the script ends it by killing the process. The first
// failure prints the serial and returns 2.
int save() {
    TfrmData data;
    TenantDatasets tenants;
    for (int serial = 1;; ++serial) {
        const bool saved =
            serial % 3 == 0 ? editContract(data, tenants) : writeNewContract(data, tenants, serial);
        if (!saved) {
            std::fprintf(stderr, "contract %d was not saved\n", serial);
            return 2;
        }
        // Flushed after each save, so a reader on a pipe sees every completed save before a kill
        // can discard the buffer.
        std::printf("saved\n");
        std::fflush(stdout);
    }
}

// Reads the first column of the first row of the statement as an int.
int count(const QString& statement) {
    return Sql::scalar(Connections::main(), statement).toInt();
}

int check() {
    int faults = 0;
    // Prints each finding as "ok" or "FAULT" and counts the faults; check exits 1 when any is
    // found, else 0.
    auto report = [&](bool sound, const QString& what) {
        std::printf("%s: %s\n", sound ? "ok" : "FAULT", qPrintable(what));
        faults += sound ? 0 : 1;
    };
    // SQLite's integrity check returns the single word "ok" when it finds no damage; any other
    // text is reported as it stands.
    const QString integrity =
        Sql::scalar(Connections::main(), QStringLiteral("PRAGMA integrity_check")).toString();
    report(integrity == QLatin1String("ok"), QStringLiteral("integrity check says ") + integrity);
    // Rows that were typed into a grid but never given a contract.
    const int unassigned =
        count(QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent WHERE ContractID IS NULL"));
    report(unassigned == 0,
           QString::number(unassigned) + QStringLiteral(" schedule rows without a contract"));
    // The LEFT JOIN keeps rows whose contract no longer exists, with NULL contract columns, and
    // counts them. It also counts rows whose amount is not their own tenant's marker, or whose due
    // date falls outside their contract's begin-to-end range.
    const int misplaced = count(
        QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent LEFT JOIN Contract "
                       "ON Contract.ContractID = ContractComplexRent.ContractID "
                       "WHERE ContractComplexRent.ContractID IS NOT NULL AND (Contract.ContractID IS NULL "
                       "OR ContractComplexRent.RentAmount <> (1000 + Contract.TenantID) * 10000 "
                       "OR ContractComplexRent.DueDate < Contract.BeginDate OR ContractComplexRent.DueDate > "
                       "Contract.EndDate)"));
    report(misplaced == 0,
           QString::number(misplaced) + QStringLiteral(" schedule rows on the wrong contract"));
    // Each contract must own exactly ScheduleRows schedule rows; a contract with fewer or more
    // counts once.
    const int incomplete = count(QStringLiteral("SELECT COUNT(*) FROM Contract WHERE (SELECT COUNT(*) FROM "
                                                "ContractComplexRent WHERE ContractComplexRent.ContractID = "
                                                "Contract.ContractID) <> %1")
                                     .arg(ScheduleRows));
    report(incomplete == 0,
           QString::number(incomplete) + QStringLiteral(" contracts without their whole schedule"));
    // Keeps check from passing on a database where save never wrote anything.
    const int contracts = count(QStringLiteral("SELECT COUNT(*) FROM Contract"));
    report(contracts > 0, QString::number(contracts) + QStringLiteral(" contracts written"));
    return faults == 0 ? 0 : 1;
}

} // namespace

// Expects exactly two arguments after the program name: the mode and DIR.
int main(int argc, char** argv) {
    prepareTestProcess();
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: complex_save_helper seed|save|check DIR\n");
        // 64 is the conventional exit code for a usage error.
        return 64;
    }
    // The fixed today keeps the editor's default dates, and so the due dates, the same from run to
    // run.
    HeadlessPlatform platform;
    platform.setToday(QDate(2005, 6, 15));
    setPlatform(&platform);
    // Opened before the mode is chosen, so an unknown mode still prepares the data root before
    // exiting with 64.
    openDataRoot(arguments[2]);
    const QString mode = arguments[1];
    if (mode == QLatin1String("seed"))
        return seed();
    if (mode == QLatin1String("save"))
        return save();
    if (mode == QLatin1String("check"))
        return check();
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return 64;
}
