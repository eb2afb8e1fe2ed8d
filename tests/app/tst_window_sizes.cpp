/*
 * Checks that each window and dialog of the program fits an 800 x 600 screen and shows its
 * captions, entries and headings whole. Each test builds a Program, which is a test environment, a
 * Portfolio of rows inserted into the main connection, and a program started on them. It then
 * opens one window over that Program and calls processEvents so Qt lays the window out before any
 * size is read. cutTexts walks the shown controls of that window and returns one line per control
 * that is too small, so an empty list means the window passes. The dialog cases are data rows:
 * each WindowFactory lambda inserts any extra rows it needs and then builds its window.
 */
#include "accounts/contract_month.h"
#include "accounts/deposit_window.h"
#include "accounts/edit_account_entry_dialog.h"
#include "accounts/edit_rent_dialog.h"
#include "accounts/partial_rent_payment_dialog.h"
#include "accounts/payment_messages.h"
#include "accounts/rent_due_window.h"
#include "app/about_window.h"
#include "app/help_window.h"
#include "app/initial_setup_window.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/product_page.h"
#include "app/splash_window.h"
#include "app/startup.h"
#include "common/widgets/collapsible_input_group.h"
#include "common/widgets/fitted_picture.h"
#include "common/widgets/link_label.h"
#include "contracts/assign_contract_id_window.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_comment_dialog.h"
#include "contracts/edit_contract_dialog.h"
#include "contracts/multiple_contracts_dialog.h"
#include "contracts/no_contract_dialog.h"
#include "contracts/occupancy_window.h"
#include "contracts/select_contract_dialog.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/tenant_datasets.h"
#include "dbconfig/database_connections_window.h"
#include "dbconfig/server_connection_dialog.h"
#include "ledger/ledger_entry_dialog.h"
#include "ledger/property_expenses_window.h"
#include "people/edit_note_dialog.h"
#include "people/landlord_window.h"
#include "people/management_agreement_window.h"
#include "people/owner_dialog.h"
#include "people/owner_rentals_window.h"
#include "people/secondary_contact_window.h"
#include "people/tenant_recycle_bin_window.h"
#include "people/tenant_window.h"
#include "property/for_sale_window.h"
#include "property/generate_vacancy_report_dialog.h"
#include "property/new_property_dialog.h"
#include "property/new_unit_dialog.h"
#include "property/notes_window.h"
#include "property/property_loan_window.h"
#include "property/unit_window.h"
#include "property/vacancy_window.h"
#include "qif/export_transactions_window.h"
#include "qif/qif_categories_window.h"
#include "qif/qif_export_history_window.h"
#include "reports/cash_flow_detail_dialog.h"
#include "reports/cash_flow_report.h"
#include "reports/cash_flow_window.h"
#include "reports/file_exists_dialog.h"
#include "reports/potential_income_dialog.h"
#include "support/running_program.h"
#include "support/test_environment.h"

// The utility's window builds into its own program, not into a library: the test compiles it in.
#include "dbconfig/database_connections_window.cpp"
#include "dbconfig/database_locations.cpp"
#include "dbconfig/server_connection_dialog.cpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// The screen every window must fit, less room for a title bar above a dialog.
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
// Dialogs and the contract assignment window are held to 600 - 30 = 570 pixels of height, which
// leaves room for their title bar. The main window is held to the full 600 and must open at
// exactly 800 x 600.
constexpr int TitleBarHeight = 30;

// A test's database with the values that need the most room: a tenant living
// in Springfield, a property with a unit of every bedroom type and a contract.
struct Portfolio {
    // Each id is the value Sql::insert returned for its row. The factories and tests use these ids
    // to point windows at the fixture.
    qint64 tenant = 0;
    qint64 property = 0;
    qint64 unit = 0;
    qint64 contract = 0;

    // The insert order follows the references between rows. The owner comes before the Building
    // that names it in LandlordID, the property before the Unit that names it in BuildingID, and
    // the tenant, property and unit before the Contract that names all three.
    Portfolio() {
        const QSqlDatabase db = Connections::main();
        const qint64 owner = Sql::insert(db, QStringLiteral("Landlord"),
                                         {{QStringLiteral("TypeCode"), 2},
                                          {QStringLiteral("FirstName"), QStringLiteral("Olive")},
                                          {QStringLiteral("LastName"), QStringLiteral("Owner")},
                                          {QStringLiteral("City"), QStringLiteral("Springfield")}});
        // The row with TypeCode 3 carries the longest address, with state and ZIP. Its id is not
        // kept. landlordCityShowsWhole later finds its city in the landlord window's txtCity
        // field.
        Sql::insert(db, QStringLiteral("Landlord"),
                    {{QStringLiteral("TypeCode"), 3},
                     {QStringLiteral("FirstName"), QStringLiteral("Mia")},
                     {QStringLiteral("LastName"), QStringLiteral("Manager")},
                     {QStringLiteral("City"), QStringLiteral("Springfield")},
                     {QStringLiteral("State"), QStringLiteral("IL")},
                     {QStringLiteral("Zip"), QStringLiteral("62701-1234")}});
        property = Sql::insert(db, QStringLiteral("Building"),
                               {{QStringLiteral("Name"), QStringLiteral("Elm House")},
                                {QStringLiteral("LandlordID"), owner},
                                {QStringLiteral("City"), QStringLiteral("Springfield")}});
        // The unit has one room of each of the three sizes, so any window that lists rooms or
        // bedroom types has its fullest content to lay out.
        unit = Sql::insert(db, QStringLiteral("Unit"),
                           {{QStringLiteral("BuildingID"), property},
                            {QStringLiteral("Name"), QStringLiteral("Apt 1")},
                            {QStringLiteral("SingleRooms"), 1},
                            {QStringLiteral("DoubleRooms"), 1},
                            {QStringLiteral("TripleRooms"), 1},
                            {QStringLiteral("NumberOfSpaces"), 6}});
        tenant = Sql::insert(db, QStringLiteral("Tenant"),
                             {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                              {QStringLiteral("LastName"), QStringLiteral("Archer")},
                              {QStringLiteral("StudentID"), QStringLiteral("S1")},
                              {QStringLiteral("City"), QStringLiteral("Springfield")},
                              {QStringLiteral("Deleted"), 0}});
        // Inserted last because it refers to the tenant, property and unit rows above. The date
        // and rent columns receive the stored numeric values exactly as written here.
        contract = Sql::insert(db, QStringLiteral("Contract"),
                               {{QStringLiteral("TenantID"), tenant},
                                {QStringLiteral("BuildingID"), property},
                                {QStringLiteral("UnitID"), unit},
                                {QStringLiteral("BedroomType"), 1},
                                {QStringLiteral("BeginDate"), 38353.0},
                                {QStringLiteral("EndDate"), 38717.0},
                                {QStringLiteral("SSRent"), 6500000},
                                {QStringLiteral("FWRent"), 6500000},
                                {QStringLiteral("RentDueDay"), 1}});
    }
};

// The program started on that database; every window is opened over it.
struct Program {
    // The members are built in declaration order. The environment comes first, so the database
    // exists when Portfolio inserts into it.
    TestEnvironment env;
    // Portfolio is built after the environment and before startup, so the program starts on a
    // database that already holds the fixture rows.
    Portfolio portfolio;
    // Starts the program last. A test checks that this pointer is non-null before calling main(),
    // data() or tenants(), because each of them dereferences it.
    std::unique_ptr<Startup> startup = startOnFilledDatabase(env);

    // The program's main window, which the factories pass as the parent of most dialogs.
    TfrmMain* main() const { return startup->mainWindow(); }
    TfrmData& data() const { return *startup->dataModule(); }
    // Reaches the tenant datasets through the main window; the contract, tenant and note cursors
    // come from here.
    TenantDatasets& tenants() const { return *main()->tenants(); }
};

using WindowFactory = std::function<std::unique_ptr<QWidget>(Program&)>;

// Removes each & that is not followed by another &, so text is measured the way Qt draws it. For
// example, "&Save" becomes "Save". In "A&&B" only the second & matches, which leaves "A&B", the
// literal ampersand that Qt shows.
QString withoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Shown in the window under test (not in one of its own hidden windows).
bool shown(const QWidget* widget, const QWidget* window) {
    // A control counts only if its top-level window is the one under test, it would be visible
    // once that window is visible, and it has some width. This excludes popups and other top-level
    // windows that the window owns.
    return widget->window() == window && widget->isVisibleTo(window) && widget->width() > 0;
}

// What is cut off, one line per control; empty when everything shows whole.
QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    // Labels each report line with the object name, or with the class name when the object has no
    // name.
    auto name = [](const QObject* object) {
        return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                              : object->objectName();
    };
    // A drop-down as wide as its longest entry needs (what the list would ask for by itself).
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        // Empty drop-downs are skipped, because a probe with no items has no entry width to
        // compare against.
        if (!shown(list, window) || list->count() == 0)
            continue;
        // A throwaway, never-shown combo box with the same font, style, editability and items.
        // With AdjustToContents its sizeHint covers the longest entry, which is the width the real
        // list would need. The probe is destroyed at the end of each loop pass.
        QComboBox probe;
        probe.setFont(list->font());
        probe.setStyle(list->style());
        probe.setEditable(list->isEditable());
        for (int item = 0; item < list->count(); ++item)
            probe.addItem(list->itemText(item));
        probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (list->width() < probe.sizeHint().width())
            cut << QStringLiteral("%1 is %2 wide, its entries need %3")
                       .arg(name(list))
                       .arg(list->width())
                       .arg(probe.sizeHint().width());
    }
    // Every tab caption whole and within its bar.
    for (const QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!shown(bar, window))
            continue;
        // Tabs hidden with setTabVisible are skipped. They have no rect worth checking.
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (!bar->isTabVisible(tab))
                continue;
            const QRect place = bar->tabRect(tab);
            const int needed = bar->fontMetrics().horizontalAdvance(withoutMnemonic(bar->tabText(tab)));
            // A tab fails when its rect is narrower than the caption plus 4 pixels of margin, or
            // when it ends past the bar's right edge. For example, a caption measuring 60 pixels
            // needs a tab at least 64 wide.
            if (place.width() < needed + 4 || place.right() > bar->width())
                cut << QStringLiteral("tab \"%1\" of %2").arg(bar->tabText(tab), name(bar));
        }
    }
    // One-line labels as wide as their text.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Skipped here are wrapped labels (checked in the next loop), empty labels, labels showing
        // a picture, labels whose width policy is Ignored, and rich text. For rich text, measuring
        // the raw markup would not match what is drawn.
        if (!shown(label, window) || label->wordWrap() || label->text().isEmpty() ||
            label->pixmap().toImage().width() > 0 ||
            label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored ||
            Qt::mightBeRichText(label->text()))
            continue;
        // Only the first line of a multi-line text is measured against the width.
        const int needed =
            label->fontMetrics().horizontalAdvance(label->text().split(QLatin1Char('\n')).first());
        // contentsRect leaves out the frame and margins, so the text must fit the space the label
        // actually draws in.
        if (label->contentsRect().width() < needed)
            cut << QStringLiteral("label \"%1\" (%2)").arg(label->text(), name(label));
    }
    // Wrapped labels with room for every line.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!shown(label, window) || !label->wordWrap() || label->text().isEmpty())
            continue;
        // The height the label needs to show every wrapped line at its current width.
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed)
            cut << QStringLiteral("label \"%1\" (%2) is %3 high, needs %4")
                       .arg(label->text().left(40), name(label))
                       .arg(label->height())
                       .arg(needed);
    }
    // Buttons, check boxes and radio buttons with their whole caption.
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Tool buttons are left out of this check. Buttons with no caption have nothing to cut.
        if (!shown(button, window) || button->text().isEmpty() || button->inherits("QToolButton"))
            continue;
        // A push button draws its caption inside a frame and a little padding (a flat link, less).
        const auto* push = qobject_cast<const QPushButton*>(button);
        // Padding added to the caption width: 8 pixels for a framed push button, 4 for a flat one,
        // and none for check boxes and radio buttons. For example, "&Save" measuring 30 pixels
        // needs a framed push button at least 38 wide.
        const int frame = push ? (push->isFlat() ? 4 : 8) : 0;
        const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) + frame;
        if (button->width() < needed)
            cut << QStringLiteral("button \"%1\" (%2)").arg(button->text(), name(button));
    }
    // Panels that fit their width: no sideways scrolling (grids are checked below).
    for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        // Item views are skipped here. The grid loop below judges them by their column widths
        // instead of by their scroll bar.
        if (!shown(area, window) || area->inherits("QAbstractItemView"))
            continue;
        // A horizontal scroll bar that is visible means the panel's contents are wider than the
        // panel.
        if (area->horizontalScrollBar()->isVisible())
            cut << QStringLiteral("%1 scrolls sideways").arg(name(area));
    }
    // Grids whose columns all show, each as wide as its heading.
    for (const QTableView* grid : window->findChildren<QTableView*>()) {
        // A grid with no model has no columns or headings to check.
        if (!shown(grid, window) || !grid->model())
            continue;
        const QHeaderView* header = grid->horizontalHeader();
        // Sum of the widths of the visible columns, compared with the viewport once the loop ends.
        int total = 0;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            total += header->sectionSize(column);
            // When the header stretches its last section, that column's heading is not checked.
            // Its width comes from the leftover space, not from its own needs.
            if (!header->stretchLastSection() || column != grid->model()->columnCount() - 1) {
                const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
                // A heading fails when its section is narrower than the heading text drawn in the
                // header's font.
                if (header->sectionSize(column) < header->fontMetrics().horizontalAdvance(heading))
                    cut << QStringLiteral("heading \"%1\" of %2").arg(heading, name(grid));
            }
        }
        // One pixel of slack for rounding. With a viewport 500 wide, columns totalling 501 pass
        // and 502 fail.
        if (total > grid->viewport()->width() + 1)
            cut << QStringLiteral("%1 needs %2 pixels for its columns, shows %3")
                       .arg(name(grid))
                       .arg(total)
                       .arg(grid->viewport()->width());
    }
    // The grid lines start with the grid's name followed by " needs".
    // contractAssignmentFitsTheScreen relies on this wording to filter them.
    return cut;
}

// Saves what the window shows when MARVANE_WINDOW_SHOTS names a folder.
void saveShot(QWidget* window, const QString& caption) {
    // With the variable unset or empty, no picture is taken and nothing is written.
    const QString folder = qEnvironmentVariable("MARVANE_WINDOW_SHOTS");
    if (folder.isEmpty())
        return;
    // mkpath creates any missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(folder);
    // The caption becomes the file name, so each data tag gives its own picture. grab renders the
    // widget as it is currently laid out.
    window->grab().save(folder + QLatin1Char('/') + caption + QStringLiteral(".png"));
}

} // namespace

// Registers the std::function type with Qt's metatype system, so QTest::addColumn<WindowFactory>
// and QFETCH can store and read it per row.
Q_DECLARE_METATYPE(WindowFactory)

// Every window of the program fits an 800 x 600 screen and cuts no caption,
// entry or heading short at that size.
class TestWindowSizes : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each _data slot before its test. Every row the slot adds runs the matching test
    // once, with that row's values.
    void dialogFitsTheScreen_data();
    void dialogFitsTheScreen();
    void mainWindowFitsTheScreenWithEveryPage_data();
    void mainWindowFitsTheScreenWithEveryPage();
    void productPageShowsLogosAndNoTenantTextWhole_data();
    void productPageShowsLogosAndNoTenantTextWhole();
    void contractAssignmentFitsTheScreen_data();
    void contractAssignmentFitsTheScreen();
    void landlordCityShowsWhole();
    void rentMonthListShowsEveryMonthWhole();
};

// One row per dialog. The caption is the row tag in failure messages and the file name of the
// saved picture.
void TestWindowSizes::dialogFitsTheScreen_data() {
    QTest::addColumn<WindowFactory>("factory");
    // Wraps each generic lambda in a WindowFactory, so all rows share the single column type.
    auto add = [](const char* caption, auto build) { QTest::newRow(caption) << WindowFactory(build); };
    add("About", [](Program& p) { return std::make_unique<TfrmAbout>(p.main()); });
    add("Help", [](Program& p) { return std::make_unique<TfrmHelp>(p.main()); });
    // The splash window is built without a parent and without the program's data.
    add("Splash", [](Program&) { return std::make_unique<TfrmSplash>(); });
    add("Preferences", [](Program& p) { return std::make_unique<TfrmPreferences>(p.main()); });
    add("Initial setup", [](Program& p) { return std::make_unique<TfrmInitialSetup>(p.data(), p.main()); });
    // Built from the utility sources compiled into this test. It takes nothing from the Program.
    add("Database connections", [](Program&) { return std::make_unique<TfrmDatabaseConnections>(); });
    // A server location with every field filled, so the connection dialog shows all its server
    // inputs with text in them.
    add("Database on a server", [](Program&) {
        DatabaseLocation server;
        server.engine = DatabaseLocation::Engine::PostgreSQL;
        server.host = QStringLiteral("books.office.example");
        server.database = QStringLiteral("marvane");
        server.user = QStringLiteral("ann");
        return std::make_unique<TfrmServerConnection>(server);
    });
    add("QIF categories", [](Program& p) { return std::make_unique<TfrmQIFCategories>(p.main()); });
    // Inserts an owner whose long name flows into the window's texts. The cash flow report covers
    // that owner for month 9 of 2005.
    add("Export financial transactions", [](Program& p) {
        // A long owner name on the window's texts.
        const qint64 owner = Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                                         {{QStringLiteral("TypeCode"), 2},
                                          {QStringLiteral("FirstName"), QStringLiteral("Bartholomew")},
                                          {QStringLiteral("MiddleName"), QStringLiteral("Alexander")},
                                          {QStringLiteral("LastName"), QStringLiteral("Featherstonehaugh")}});
        // The window is given a raw pointer to the report, so the report is created on the heap
        // and must outlive the window.
        auto* report = new CashFlowReport(CashFlowReport::compute(
            CashFlowSelection::ofMonth(CashFlowSelection::Filter::ByOwner, owner, 9, 2005)));
        auto window = std::make_unique<TfrmExportTransactions>(report, p.main());
        // Frees the report when the window is destroyed, which happens when the test's unique_ptr
        // goes out of scope.
        QObject::connect(window.get(), &QObject::destroyed, [report] { delete report; });
        return window;
    });
    add("QIF export history", [](Program& p) { return std::make_unique<TfrmQIFExportHistory>(p.main()); });
    add("Rentals", [](Program& p) { return std::make_unique<TfrmUnit>(p.data(), p.main()); });
    // The notes window edits through the data module's unit cursor.
    add("Unit notes", [](Program& p) { return std::make_unique<TfrmNotes>(*p.data().tblUnit, p.main()); });
    add("Property loan",
        [](Program& p) { return std::make_unique<TfrmPropertyLoan>(*p.data().tblBuilding, p.main()); });
    add("New unit", [](Program& p) { return std::make_unique<TfrmNewUnit>(p.data(), p.main()); });
    add("New property", [](Program& p) { return std::make_unique<TfrmNewProperty>(p.data(), p.main()); });
    add("File exists", [](Program& p) {
        return std::make_unique<TfrmFileExists>(QStringLiteral("/home/ann/reports/Tenant Statement.rtf"),
                                                p.main());
    });
    add("Contract chart", [](Program& p) {
        ContractChartInput input;
        input.mode = ContractChartInput::Mode::Tenant;
        input.tenantId = p.portfolio.tenant;
        input.tenantName = QStringLiteral("Ann Archer");
        return std::make_unique<TfrmContractChart>(input, p.main());
    });
    // Opens the contract cursor if it is closed, because append needs an open cursor. It then
    // appends a blank record, so the editor works on a new contract rather than the fixture one.
    add("Contract editor", [](Program& p) {
        TableCursor& contracts = *p.tenants().tblContract;
        if (!contracts.isOpen())
            contracts.open();
        contracts.append();
        auto editor = std::make_unique<TfrmEditContract>(
            TfrmEditContract::Mode::Edit, contracts, *p.data().sqlBuildingWithUnit, *p.data().sqlBuildingUnit,
            p.portfolio.tenant, QStringLiteral("Ann Archer"), p.main());
        // prepareNew is called before the window is returned, so the editor is filled for a new
        // contract with 15 June 2005 as its date before it is shown and measured.
        editor->prepareNew(QDate(2005, 6, 15));
        return editor;
    });
    add("Contract comment", [](Program& p) {
        return std::make_unique<TfrmContractComment>(QStringLiteral("Until May"), p.main());
    });
    add("Tenant recycle bin", [](Program& p) { return std::make_unique<TfrmTenantRecycleBin>(p.main()); });
    add("Management agreement",
        [](Program& p) { return std::make_unique<TfrmManagementAgreement>(p.data(), p.main()); });
    add("Edit note",
        [](Program& p) { return std::make_unique<TfrmEditNote>(*p.tenants().tblTenantNote, p.main()); });
    add("Landlord information",
        [](Program& p) { return std::make_unique<TfrmLandlord>(p.data(), p.main()); });
    add("Secondary contact",
        [](Program& p) { return std::make_unique<TfrmSecondaryContact>(p.data(), p.main()); });
    add("Tenant", [](Program& p) { return std::make_unique<TfrmTenant>(*p.tenants().tblTenant, p.main()); });
    add("Owner rentals",
        [](Program& p) { return std::make_unique<TfrmOwnerProperties>(p.data(), p.main()); });
    add("Owner", [](Program& p) { return std::make_unique<TfrmOwner>(p.data(), p.main()); });
    // A new-entry window filled with an excess payment on the fixture contract. The amount and
    // date give its fields real values to lay out.
    add("Edit account entry", [](Program& p) {
        auto window = std::make_unique<TfrmEditAccountEntry>(p.portfolio.tenant,
                                                             TfrmEditAccountEntry::Mode::NewEntry, p.main());
        window->setEntry(AccountEntry::excessPayment(p.portfolio.tenant, 2005, 9, p.portfolio.contract,
                                                     Money::fromUnits(12500), QDate(2005, 9, 30)));
        return window;
    });
    // The payment row is inserted first, with a long payment type and an NSF comment. openPayment
    // then loads it by the returned id.
    add("Edit rent", [](Program& p) {
        const qint64 payment =
            Sql::insert(Connections::main(), QStringLiteral("Payment"),
                        {{QStringLiteral("TenantID"), p.portfolio.tenant},
                         {QStringLiteral("ContractID"), p.portfolio.contract},
                         {QStringLiteral("MonthID"), 9},
                         {QStringLiteral("Year"), 2005},
                         {QStringLiteral("PaymentTypeString"), QStringLiteral("Money order")},
                         {QStringLiteral("RentAmount"), Money::fromUnits(12500).toDb()},
                         {QStringLiteral("Comments"),
                          PaymentMessages::nsfComment(QDate(2005, 12, 31), Money::fromUnits(12500))}});
        auto window = std::make_unique<TfrmEditRent>(p.main());
        window->openPayment(payment);
        return window;
    });
    // The three amounts give the window filled figures to lay out.
    add("Partial rent payment", [](Program& p) {
        auto window = std::make_unique<TfrmPartialRentPayment>(p.main());
        window->setAmounts(Money::fromUnits(12500), Money::fromUnits(10000), Money::fromCents(1));
        return window;
    });
    // The window reads a month object its caller keeps. The static variable keeps that object
    // alive after the lambda returns, and each run replaces it. By then the previous row's window
    // has already been destroyed at the end of its test.
    add("Multiple contracts", [](Program& p) {
        // The window reads the month its caller keeps.
        static std::unique_ptr<TContractMonth> month;
        month = std::make_unique<TContractMonth>();
        // The settings are applied and the tenant, month and year set before Calculate runs. The
        // window is built only after the month is calculated.
        month->applySettings();
        month->setTenantID(p.portfolio.tenant);
        month->setMonth(9);
        month->setYear(2005);
        month->Calculate();
        auto window = std::make_unique<TfrmMultipleContracts>(*month, p.main());
        // The header text is set before SetupData fills the window.
        window->setHeader(
            PaymentMessages::reassignContractHeader(QStringLiteral("Ann"), QStringLiteral("Archer"), 9, 2005,
                                                    QStringLiteral("1/1/2005 - 12/31/2005 in Elm House")));
        window->SetupData();
        return window;
    });
    // A long tenant name and two source lists, so both rows of the window have content.
    add("Tenants with no contracts", [](Program& p) {
        return std::make_unique<TfrmNoContract>(
            QList<NoContractTenant>{
                {1, QStringLiteral("Wolfeschlegelstein, Maximiliana"), QStringLiteral("Recycle Bin")},
                {2, QStringLiteral("Archer, Ann"), QStringLiteral("Tenant List")}},
            p.main());
    });
    add("Deposit", [](Program& p) {
        // Reads the contract id back from the database by tenant. The fixture gives this tenant
        // one contract, so it is the same row as portfolio.contract.
        const qint64 contract =
            Sql::scalar(Connections::main(),
                        QStringLiteral("SELECT ContractID FROM Contract WHERE TenantID = ?"),
                        {p.portfolio.tenant})
                .toLongLong();
        return std::make_unique<TfrmDeposit>(contract, *p.tenants().tblContract, &p.data(), p.main());
    });
    add("Occupancy", [](Program& p) { return std::make_unique<TfrmOccupancy>(p.data(), p.main()); });
    add("Monthly vacancies",
        [](Program& p) { return std::make_unique<TfrmVacancy>(p.data(), true, p.main()); });
    add("Vacancy progress",
        [](Program& p) { return std::make_unique<TfrmGenerateVacancyReport>(p.data(), p.main()); });
    add("Contracts for sale", [](Program& p) { return std::make_unique<TfrmForSale>(p.main()); });
    add("Property expenses",
        [](Program& p) { return std::make_unique<TfrmPropertyExpenses>(p.data(), p.main()); });
    add("Expense", [](Program& p) {
        // The main window is the cursor's parent, so the cursor lives as long as the program's
        // window. The cursor is opened and then appended, so the ledger window edits a blank
        // expense record.
        auto* expenses = new TableCursor(Connections::MainConnection, QStringLiteral("Expense"),
                                         QStringLiteral("ExpenseID"), p.main());
        expenses->open();
        expenses->append();
        PropertyLedger::Entry entry;
        entry.date = QDate(2005, 6, 15);
        entry.categoryId = 5;
        return std::make_unique<TfrmLedgerEntry>(PropertyLedger(PropertyLedger::Kind::Expense), *expenses, 1,
                                                 entry, p.main());
    });
    // Empty callbacks, because nothing runs when the window's actions fire during this test.
    add("Cash flows", [](Program& p) {
        return std::make_unique<TfrmCashFlow>(
            p.data(), [] {}, p.main());
    });
    // Two pages share one set of columns and a single sample row. Its empty last cell leaves the
    // Comments column with only its heading.
    add("Rent cash flow detail", [](Program& p) {
        const QStringList columns = {QStringLiteral("Tenant Name"), QStringLiteral("Unit"),
                                     QStringLiteral("Date"),        QStringLiteral("Period"),
                                     QStringLiteral("Expected"),    QStringLiteral("Adjustments"),
                                     QStringLiteral("Rent Paid"),   QStringLiteral("Utils Pd"),
                                     QStringLiteral("Chk #"),       QStringLiteral("Comments")};
        const QStringList row = {QStringLiteral("Ann Archer"), QStringLiteral("1A"),
                                 QStringLiteral("12/28/2005"), QStringLiteral("Dec-2005"),
                                 QStringLiteral("$1,500.00"),  QStringLiteral("($1,500.00)"),
                                 QStringLiteral("$1,500.00"),  QStringLiteral("$150.00"),
                                 QStringLiteral("Check"),      QString()};
        return std::make_unique<CashFlowDetailDialog>(
            QStringLiteral("frmRentCashFlowDetail"),
            QStringLiteral("Expected, Adjustments, Rent, & Utilities Detail"),
            QList<CashFlowDetailDialog::Page>{
                {QStringLiteral("Total"), QStringLiteral("grdReceived"), columns, {row}, {4}},
                {QStringLiteral("Remitted to Owner"), QStringLiteral("grdRemitted"), columns, {row}, {4}}},
            true, p.main());
    });
    add("Potential income", [](Program& p) {
        // The report for June 2005 across all properties. The window is given its potential income
        // and three fixed figure strings.
        const CashFlowReport report = CashFlowReport::compute(
            CashFlowSelection::ofMonth(CashFlowSelection::Filter::AllProperties, 0, 6, 2005));
        return std::make_unique<TfrmPotentialIncome>(
            report.potentialIncome(),
            TfrmPotentialIncome::Figures{QStringLiteral("$12,345.00"), QStringLiteral("$10,000.00"),
                                         QStringLiteral("$2,345.00")},
            [] {}, p.main());
    });
    add("Rent due",
        [](Program& p) { return std::make_unique<TfrmRentDue>(p.main()->tenantContext(), p.main()); });
    // GenerateInfo fills the window for the fixture tenant before it is shown and measured.
    add("Select contract", [](Program& p) {
        auto window = std::make_unique<TfrmSelectContract>(p.main());
        window->GenerateInfo(p.portfolio.tenant);
        return window;
    });
}

// Each row gets a fresh Program. The window is declared after program, so it is destroyed first,
// while the datasets and cursors it refers to still exist.
void TestWindowSizes::dialogFitsTheScreen() {
    QFETCH(WindowFactory, factory);
    Program program;
    QVERIFY(program.startup);
    std::unique_ptr<QWidget> window = factory(program);
    window->show();
    // Lets Qt process the show and layout events, so the sizes read below are the laid-out ones.
    QApplication::processEvents();
    saveShot(window.get(), QString::fromLatin1(QTest::currentDataTag()));
    // The larger of the explicit minimum and the layout's minimum hint, in each direction. For
    // example, 300 x 200 and 420 x 150 give 420 x 200.
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
    // The window must be able to shrink to fit, and it must also open at a size that fits. These
    // are two separate checks.
    QVERIFY2(minimum.width() <= ScreenWidth && minimum.height() <= ScreenHeight - TitleBarHeight,
             qPrintable(QStringLiteral("needs at least %1 x %2").arg(minimum.width()).arg(minimum.height())));
    QVERIFY2(window->width() <= ScreenWidth && window->height() <= ScreenHeight - TitleBarHeight,
             qPrintable(QStringLiteral("opens %1 x %2").arg(window->width()).arg(window->height())));
    const QStringList cut = cutTexts(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // Closed before the unique_ptr deletes it at the end of the test.
    window->close();
}

// One row per main window page, identified by the page's TfrmMain constant.
void TestWindowSizes::mainWindowFitsTheScreenWithEveryPage_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Marvane") << int(TfrmMain::ProductTab);
    QTest::newRow("Tenant") << int(TfrmMain::TenantTab);
    QTest::newRow("Contract") << int(TfrmMain::ContractTab);
    QTest::newRow("Rent") << int(TfrmMain::RentTab);
    QTest::newRow("Account") << int(TfrmMain::AccountTab);
    QTest::newRow("Notes") << int(TfrmMain::NotesTab);
}

// At its default size, on every page, with every input group open.
void TestWindowSizes::mainWindowFitsTheScreenWithEveryPage() {
    // Each page is measured with every collapsible input group expanded, which gives that page its
    // tallest layout.
    QFETCH(int, page);
    Program program;
    QVERIFY(program.startup);
    TfrmMain* main = program.main();
    main->show();
    // The default size is restored after show, and the QCOMPARE below requires it to be exactly
    // 800 x 600.
    main->RestoreDefaultWindowSize();
    main->showPage(TfrmMain::Page(page));
    // Every collapsible input group in the main window is expanded before layout is measured.
    for (CollapsibleInputGroup* group : main->findChildren<CollapsibleInputGroup*>())
        group->setExpandedAtOnce(true);
    QApplication::processEvents();
    saveShot(main, QStringLiteral("Main window - ") + QString::fromLatin1(QTest::currentDataTag()));
    const QSize minimum = main->minimumSize().expandedTo(main->minimumSizeHint());
    QVERIFY2(minimum.width() <= ScreenWidth && minimum.height() <= ScreenHeight,
             qPrintable(QStringLiteral("needs at least %1 x %2").arg(minimum.width()).arg(minimum.height())));
    QCOMPARE(main->size(), QSize(ScreenWidth, ScreenHeight));
    const QStringList cut = cutTexts(main);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// School edition on and off, with or without tenants entered. The case without the school edition
// has only a row where tenants exist.
void TestWindowSizes::productPageShowsLogosAndNoTenantTextWhole_data() {
    QTest::addColumn<bool>("school");
    QTest::addColumn<bool>("tenantsExist");
    QTest::newRow("criteria exclude all tenants") << false << true;
    QTest::newRow("school edition, criteria exclude all tenants") << true << true;
    QTest::newRow("school edition, no tenants entered") << true << false;
}

// At 800 x 600 the product page shows each logo and the no-tenant text whole:
// a picture as large as the room for it allows, every line of the text.
void TestWindowSizes::productPageShowsLogosAndNoTenantTextWhole() {
    QFETCH(bool, school);
    QFETCH(bool, tenantsExist);
    Program program;
    QVERIFY(program.startup);
    TfrmMain* main = program.main();
    main->show();
    main->RestoreDefaultWindowSize();
    main->showPage(TfrmMain::ProductTab);
    // The first activation puts the edition of the settings on the page.
    QApplication::processEvents();
    ProductPage* page = main->productPage();
    page->setSchoolEdition(school);
    // The flag from the data row decides which form of the no-tenant panel is shown.
    page->showNoTenantPanel(tenantsExist);
    QApplication::processEvents();
    saveShot(main, QStringLiteral("Product page - ") + QString::fromLatin1(QTest::currentDataTag()));

    // The school logo is checked only in the school edition.
    QList<QLabel*> pictures{page->imgMarvane, page->imgHestrum};
    if (school)
        pictures << page->imgSchool;
    for (const QLabel* picture : pictures) {
        QVERIFY2(picture->isVisible(), qPrintable(picture->objectName()));
        // The part of the picture that lies inside the page. It equals the picture's size only
        // when the page clips nothing.
        const QRect shownPart =
            QRect(picture->mapTo(page, QPoint(0, 0)), picture->size()).intersected(page->rect());
        const auto* fitted = qobject_cast<const FittedPicture*>(picture);
        // A FittedPicture reports the size it scaled its picture to. A plain label draws its
        // pixmap at the pixmap's own size.
        const QSize drawn = fitted ? fitted->drawnSize() : picture->pixmap().deviceIndependentSize().toSize();
        QVERIFY2(shownPart.size() == picture->size(),
                 qPrintable(picture->objectName() + " is cut by the page"));
        QVERIFY2(drawn.width() <= picture->contentsRect().width() &&
                     drawn.height() <= picture->contentsRect().height(),
                 qPrintable(picture->objectName()));
        // Smaller than its picture only where the page has no room for it.
        QVERIFY2(drawn.height() >= 40, qPrintable(picture->objectName() + " is drawn too small"));
    }
    for (const QLabel* text : page->pnlNoTenant->findChildren<QLabel*>()) {
        if (!text->isVisible() || text->text().isEmpty())
            continue;
        // A wrapped text needs enough height for every line at its width. A one-line text needs
        // the height of one line of its font.
        const int needed = text->wordWrap() ? text->heightForWidth(text->contentsRect().width())
                                            : text->fontMetrics().height();
        QVERIFY2(text->contentsRect().height() >= needed, qPrintable(QStringLiteral("%1 is %2 high, needs %3")
                                                                         .arg(text->objectName())
                                                                         .arg(text->contentsRect().height())
                                                                         .arg(needed)));
        const QRect place(text->mapTo(page, QPoint(0, 0)), text->size());
        // The whole label must lie inside the page, not just the part that shows.
        QVERIFY2(page->rect().contains(place), qPrintable(text->objectName() + " is outside the page"));
    }
    const QStringList cut = cutTexts(main);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The window is opened once over the payment table and once over the fee table.
void TestWindowSizes::contractAssignmentFitsTheScreen_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("rent payments") << int(ContractAssignment::Table::Payment);
    QTest::newRow("account entries") << int(ContractAssignment::Table::Fee);
}

// "Rent Receipt Contract Assignment" shows every field of the table it checks:
// its rows grid scrolls sideways through them, every heading whole; all else
// fits as in every other window.
void TestWindowSizes::contractAssignmentFitsTheScreen() {
    QFETCH(int, table);
    Program program;
    QVERIFY(program.startup);
    // A fee row for the fixture tenant, so the account entries table has a row for the grid to
    // show.
    Sql::insert(Connections::main(), QStringLiteral("Fee"),
                {{QStringLiteral("TenantID"), program.portfolio.tenant},
                 {QStringLiteral("Description"), QStringLiteral("Key")}});
    TfrmAssignContractID window(ContractAssignment::Table(table), program.main());
    // The toolbar is made visible so the window is measured with it, as the utilities show it.
    window.tlbTools->setVisible(true); // as the database utilities show it, without running it
    // Refresh is called before show, so the grid is filled and its columns sized when layout runs.
    window.btnRefreshClick();
    window.show();
    QApplication::processEvents();
    saveShot(&window, QStringLiteral("Rent receipt contract assignment - ") +
                          QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window.width() <= ScreenWidth && window.height() <= ScreenHeight - TitleBarHeight);
    QStringList cut = cutTexts(&window);
    // This grid is meant to scroll sideways through every field. Only its total-width line is
    // dropped, so its cut headings and every other control still fail the test.
    cut.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("grdRows needs")); });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The manager's city in the landlord window: "Springfield" shows whole.
void TestWindowSizes::landlordCityShowsWhole() {
    Program program;
    QVERIFY(program.startup);
    // Opened over the fixture landlord rows. The test expects txtCity to hold the manager's city.
    TfrmLandlord window(program.data(), program.main());
    window.show();
    QApplication::processEvents();
    const auto* city = window.findChild<QLineEdit*>(QStringLiteral("txtCity"));
    QVERIFY(city);
    QCOMPARE(city->text(), QStringLiteral("Springfield"));
    // The field needs the text's width plus 8 pixels for its frame and padding.
    QVERIFY(city->width() >= city->fontMetrics().horizontalAdvance(city->text()) + 8);
}

// The open month list of the Rent page: all twelve months, none cut short.
void TestWindowSizes::rentMonthListShowsEveryMonthWhole() {
    Program program;
    QVERIFY(program.startup);
    TfrmMain* main = program.main();
    main->show();
    main->RestoreDefaultWindowSize();
    main->showPage(TfrmMain::RentTab);
    auto* months = main->findChild<QComboBox*>(QStringLiteral("cboMonth"));
    QVERIFY(months);
    // Opens the month list for real, so its popup view is laid out at the size the user would see.
    months->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = months->view();
    QVERIFY(list->isVisible());
    // No vertical scroll bar means every month fits in the open list without scrolling.
    QVERIFY(!list->verticalScrollBar()->isVisible());
    for (int row = 0; row < months->count(); ++row) {
        const QRect place = list->visualRect(list->model()->index(row, 0));
        // Each month name plus 8 pixels of padding must fit the viewport's width.
        const int needed = list->fontMetrics().horizontalAdvance(months->itemText(row)) + 8;
        QVERIFY2(needed <= list->viewport()->width(), qPrintable(months->itemText(row)));
        // Each row's rect must lie fully inside the viewport, from its top edge to its bottom
        // edge.
        QVERIFY2(place.top() >= 0 && place.bottom() < list->viewport()->height(),
                 qPrintable(months->itemText(row)));
    }
    // The popup is a top-level window of its own, so the picture is taken of the list's window,
    // not of the main window.
    saveShot(list->window(), QStringLiteral("Rent month list"));
    months->hidePopup();
}

// The test class is declared in this .cpp, so the moc output included after this line supplies its
// meta-object code.
MARVANE_TEST_MAIN(TestWindowSizes)
#include "tst_window_sizes.moc"
