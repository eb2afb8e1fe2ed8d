/*
 * Drives the running program's tenant browser and checks what the user sees and what the browser
 * emits. Every test builds a Fixture, inserts rows through Portfolio straight into the main
 * connection, and only then starts the program; rows inserted later become visible only after an
 * explicit reset or refresh. Tests then change the pane's view and rental combo boxes, move the
 * grid's current index, click links or double-click labels. They then compare the tenant list
 * dataset, the grid model's order, captions, visible tabs and signal counts from QSignalSpy. The
 * test platform's records (busyDepth, opened documents, launches, messages, scripted modal
 * dialogs) stand in for what the desktop would do.
 */
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/product_page.h"
#include "app/startup.h"
#include "app/tenant_browser.h"
#include "app/tenant_grid.h"
#include "app/tenant_grid_model.h"
#include "app/tenant_pane.h"
#include "common/serial_date.h"
#include "common/text_helpers.h"
#include "common/widgets/collapsible_input_group.h"
#include "common/widgets/link_label.h"
#include "contracts/contract_page.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/notes_page.h"
#include "people/tenant_page.h"
#include "support/running_program.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The tenant browser of the running program: the no-tenant panel and its
// links, the views and the rental filter, the grid's order and type-ahead,
// the refresh of the Tenant page and the captions after a selection, the
// e-mail link and the map button, and rebuilding the list around the selected
// tenant.
class TestTenantBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noTenantPanel_data();
    void noTenantPanel();
    void tenantsLinkShowsAllTenants();
    void rentalLinkShowsAllRentals();
    void addTenantLinkAsksForANewTenant();
    void viewsAndRentalsListTheirTenants_data();
    void viewsAndRentalsListTheirTenants();
    void gridShowsFourColumnsSortedByLastName();
    void typeAheadJumpsToALastName_data();
    void typeAheadJumpsToALastName();
    void selectingARowRefreshesThePages();
    void tenantWithoutContractHidesTheContractLines();
    void transferredContractNamesTheFormerTenant();
    void doubleClicksAskForTheEditorAndTheRentals();
    void eMailLinkOpensMailto_data();
    void eMailLinkOpensMailto();
    void mapButtonOpensTheShownAddress_data();
    void mapButtonOpensTheShownAddress();
    void displayDaysRelabelsAndRefilters();
    void resetAllTenantInfoKeepsTheSelectedTenant();
    void showAllAndSelectRebuildsOnce();
    void viewSwitchOpensEachPageDatasetOnce();
    void savedTenantIsReadAgainAlone_data();
    void savedTenantIsReadAgainAlone();
    void tenantLeavingTheViewAfterASave();
    void failingRefreshStopsAndResetsTheCursor();
};

namespace {

// Portfolio converts this date to the serial day number that every contract offset is counted
// from.
const QDate Today(2005, 6, 15);

// Rows written straight into the database before the program starts.
struct Portfolio {
    // Serial day of Today; contract dates are this plus an offset in days, so 350 gives 5/31/2006
    // (June 15 + 350 days).
    int today = SerialDate::fromDate(Today);

    // Every helper writes through this connection; the ids returned by Sql::insert are passed to
    // later helpers as foreign keys.
    static QSqlDatabase db() { return Connections::main(); }
    qint64 building(const QString& name) {
        return Sql::insert(db(), "Building", {{"Name", name}, {"Unactive", 0}});
    }
    // Each unit gets the same street, city, state, zip and phone; only AddressLine2 differs, so
    // tests can expect "12 Elm St" and "Lawrence, KS 66044" for any unit.
    qint64 unit(qint64 buildingId, const QString& name) {
        return Sql::insert(db(), "Unit",
                           {{"BuildingID", buildingId},
                            {"Name", name},
                            {"AddressLine1", "12 Elm St"},
                            {"AddressLine2", "Apt " + name},
                            {"City", "Lawrence"},
                            {"State", "KS"},
                            {"Zip", "66044"},
                            {"PhoneNumber", "785-555-0101"}});
    }
    // StudentID is "S-" plus the first three letters of the last name, for example "Adams" gives
    // "S-Ada". deleted sets Deleted to 1, the flag the recycle-bin rows use.
    qint64 tenant(const QString& lastName, const QString& firstName = "Pat", bool deleted = false) {
        return Sql::insert(db(), "Tenant",
                           {{"FirstName", firstName},
                            {"LastName", lastName},
                            {"StudentID", "S-" + lastName.left(3)},
                            {"Deleted", deleted ? 1 : 0},
                            {"AddressLine1", "9 Home Rd"},
                            {"City", "Topeka"},
                            {"State", "KS"},
                            {"Zip", "66601"},
                            {"EMail", "pat@example.com"},
                            {"PhoneNumber", "785-555-0199"},
                            {"WorkPhone", "785-555-0123"},
                            {"OtherPhone", "785-555-0124"},
                            {"CellPhone", "785-555-0125"}});
    }
    // A contract from today + beginOffset to today + endOffset, $450.00 S/S and $500.00 F/W.
    qint64 contract(qint64 tenantId, qint64 unitId, int beginOffset, int endOffset,
                    const QVariant& transferredFrom = QVariant()) {
        // The contract's BuildingID is read from its unit so that the two never disagree.
        const QVariant buildingId =
            Sql::scalar(db(), "SELECT BuildingID FROM Unit WHERE UnitID = ?", {unitId});
        return Sql::insert(db(), "Contract",
                           {{"TenantID", tenantId},
                            {"UnitID", unitId},
                            {"BuildingID", buildingId},
                            {"BeginDate", today + beginOffset},
                            {"EndDate", today + endOffset},
                            {"SSRent", 4500000},
                            {"FWRent", 5000000},
                            {"TransferredFromTenantID", transferredFrom}});
    }
};

// A test's database, filled first, and then the program started on it as
// main() starts it.
struct Fixture {
    // Declared first, so it is built before portfolio and startup and destroyed after them, in
    // reverse order of declaration.
    TestEnvironment env;
    Portfolio portfolio;
    // Null until start() runs; the accessors below dereference it, so they may only be used after
    // start() returned true.
    std::unique_ptr<Startup> startup;

    // Must be called after the portfolio rows are inserted, because the program reads the database
    // as it starts.
    bool start() {
        startup = startOnFilledDatabase(env);
        return startup != nullptr;
    }
    // Each accessor below walks from the main window; none of them caches a pointer.
    TfrmMain* main() const { return startup->mainWindow(); }
    TenantBrowser* browser() const { return main()->tenantBrowser(); }
    TenantPane* pane() const { return main()->tenantPane(); }
    TenantPage* page() const { return main()->tenantPage(); }
    ProductPage* product() const { return main()->productPage(); }
    TenantGrid* grid() const { return pane()->grdTenant; }
    // The dataset behind the grid; its current row is the selected tenant, which can differ from
    // the grid's visual order.
    Dataset* list() const { return main()->tenants()->sqlTenant; }

    // Last names in the order of the grid.
    QStringList gridNames() const {
        QStringList names;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            names << grid()->model()->index(row, TenantGridModel::LastName).data().toString();
        return names;
    }
    // Reads the dataset's current row, while currentGridLastName reads the grid's current index;
    // tests compare both to prove the two agree.
    QString selectedLastName() const { return list()->text("LastName"); }
    QString currentGridLastName() const {
        return grid()->currentIndex().siblingAtColumn(TenantGridModel::LastName).data().toString();
    }
    // Moves the grid's current row as the keyboard or a click does.
    void chooseGridRow(const QString& lastName) const {
        // A name missing from the grid fails the check and returns from this helper without moving
        // anything.
        const int row = gridNames().indexOf(lastName);
        QVERIFY2(row >= 0, qPrintable(lastName));
        // Targets the FirstName column and selects the whole row, as a click on that cell does.
        grid()->selectionModel()->setCurrentIndex(grid()->model()->index(row, TenantGridModel::FirstName),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    }
    // One flag per tab of the page control, compared with AllTabs or ProductTabOnly below.
    QList<bool> visibleTabs() const {
        QList<bool> tabs;
        for (int tab = 0; tab < main()->pageControl()->count(); ++tab)
            tabs << main()->pageControl()->isTabVisible(tab);
        return tabs;
    }
    // Shown as far as the browser decides: not hidden itself (the page it is on
    // may be another than the current one).
    bool shown(QWidget* widget) const { return !widget->isHidden(); }
};

// Clicks a link of the window. The window is not shown (showing it would run
// the first-run check), so a link that was never laid out gets its own size.
void click(LinkLabel* link) {
    // An empty rect means the label was never laid out; without a size the click would land
    // outside it.
    if (link->rect().isEmpty())
        link->resize(link->sizeHint());
    QTest::mouseClick(link, Qt::LeftButton);
}

// Six tabs; in ProductTabOnly only the first one, the product tab, stays visible.
const QList<bool> AllTabs{true, true, true, true, true, true};
const QList<bool> ProductTabOnly{true, false, false, false, false, false};

} // namespace

void TestTenantBrowser::initTestCase() {
    // Runs once before any test starts the program, so every collapsible group works with a zero
    // step delay.
    CollapsibleInputGroup::setStepDelay(0);
}

void TestTenantBrowser::noTenantPanel_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("binned");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("criteriaText");
    // View 0 lists all tenants, so an empty list means nobody was entered and the add-tenant text
    // shows.
    QTest::newRow("empty database") << QStringList{} << QStringList{} << 0 << false;
    // Tenants in the recycle bin do not count as entered: "Tenants" and
    // "Rental" could not bring them back.
    QTest::newRow("every tenant in the recycle bin") << QStringList{} << QStringList{"Binned"} << 0 << false;
    // View 1 lists current contracts; Ames has no contract, so the view empties the list and the
    // criteria text with its two links shows instead.
    QTest::newRow("excluded by the view") << QStringList{"Ames"} << QStringList{} << 1 << true;
}

void TestTenantBrowser::noTenantPanel() {
    QFETCH(QStringList, listed);
    QFETCH(QStringList, binned);
    QFETCH(int, view);
    QFETCH(bool, criteriaText);
    Fixture f;
    for (const QString& name : listed)
        f.portfolio.tenant(name);
    for (const QString& name : binned)
        f.portfolio.tenant(name, "Pat", true);
    QVERIFY(f.start());
    // Changed after start; for index 0 this leaves the view as it was.
    f.pane()->cboTenantList->setCurrentIndex(view);

    QVERIFY(f.list()->isEmpty());
    QCOMPARE(f.visibleTabs(), ProductTabOnly);
    QCOMPARE(f.main()->pageControl()->currentIndex(), int(TfrmMain::ProductTab));
    ProductPage* product = f.product();
    QVERIFY(f.shown(product->pnlNoTenant));
    QCOMPARE(product->lblNoTenant->text(), QStringLiteral("No tenant is selected."));
    QVERIFY(f.shown(product->lblNoTenant));
    QCOMPARE(f.shown(product->lblCriteriaExcludeTenants), criteriaText);
    QCOMPARE(f.shown(product->lnkTenants), criteriaText);
    QCOMPARE(f.shown(product->lnkRental), criteriaText);
    QCOMPARE(f.shown(product->lblNoTenantsEntered), !criteriaText);
    QCOMPARE(f.shown(product->lnkAddTenantNow), !criteriaText);
    // The texts are checked whether or not their label is shown.
    QCOMPARE(product->lblCriteriaExcludeTenants->text(),
             QStringLiteral("The criteria you selected in either the Tenants or the Rental drop-down list "
                            "excludes all tenants."));
    QCOMPARE(product->lblNoTenantsEntered->text(),
             QStringLiteral("No tenants have been entered into Marvane."));
    QCOMPARE(product->lnkAddTenantNow->text(), QStringLiteral("Add a tenant now."));
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane"));
    // With no tenant, the edit command and the page's delete button are disabled and the contract
    // group keeps its bare title.
    QVERIFY(!f.main()->commands()->EditTenant1->isEnabled());
    QVERIFY(!child<QPushButton>(f.page(), "btnPageDeleteTenant")->isEnabled());
    QCOMPARE(child<QGroupBox>(f.main()->contractPage(), "grpContract")->title(), QStringLiteral("Contract"));
    // The platform's busy counter is back at zero, so every busy state entered while filtering was
    // left again.
    QCOMPARE(f.env.platform.busyDepth, 0);
}

void TestTenantBrowser::tenantsLinkShowsAllTenants() {
    Fixture f;
    f.portfolio.tenant("Ames"); // no contract: listed only under "All Tenants"
    QVERIFY(f.start());
    // Past contracts excludes a tenant without any contract, so the list empties and the Tenants
    // link shows.
    f.pane()->cboTenantList->setCurrentIndex(TenantViews::PastContracts);
    QVERIFY(f.shown(f.product()->lnkTenants));

    click(f.product()->lnkTenants);
    // The link switches the view back to All Tenants and puts the focus on that combo box; Ames is
    // then listed and selected, so every tab returns.
    QCOMPARE(f.pane()->cboTenantList->currentIndex(), int(TenantViews::AllTenants));
    QCOMPARE(f.main()->focusWidget(), f.pane()->cboTenantList);
    QCOMPARE(f.gridNames(), QStringList{"Ames"});
    QCOMPARE(f.visibleTabs(), AllTabs);
    QVERIFY(!f.shown(f.product()->pnlNoTenant));
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane - Pat Ames"));
}

void TestTenantBrowser::rentalLinkShowsAllRentals() {
    Fixture f;
    const qint64 building = f.portfolio.building("Oak");
    const qint64 lived = f.portfolio.unit(building, "1A");
    f.portfolio.unit(building, "2B"); // nobody ever lived here
    f.portfolio.contract(f.portfolio.tenant("Ames"), lived, -10, 100);
    QVERIFY(f.start());
    // Index 0 of the rental box takes in every rental and index 1 is unit 1A, so 2B is index 2;
    // the text holds two spaces after the colon.
    QCOMPARE(f.pane()->cboRental->itemText(2), QStringLiteral("Oak:  2B"));
    f.pane()->cboRental->setCurrentIndex(2);
    QVERIFY(f.list()->isEmpty());
    QVERIFY(f.shown(f.product()->lnkRental));

    click(f.product()->lnkRental);
    // The Rental link resets the rental box to index 0 and focuses it, which lists Ames again.
    QCOMPARE(f.pane()->cboRental->currentIndex(), 0);
    QCOMPARE(f.main()->focusWidget(), f.pane()->cboRental);
    QCOMPARE(f.gridNames(), QStringList{"Ames"});
    QCOMPARE(f.visibleTabs(), AllTabs);
}

void TestTenantBrowser::addTenantLinkAsksForANewTenant() {
    Fixture f;
    QVERIFY(f.start());
    // Only the request is this test's business, not the tenant window that answers it.
    QObject::disconnect(f.browser(), &TenantBrowser::addTenantRequested, nullptr, nullptr);
    QSignalSpy requests(f.browser(), &TenantBrowser::addTenantRequested);
    click(f.product()->lnkAddTenantNow);
    QCOMPARE(requests.size(), 1);
}

void TestTenantBrowser::viewsAndRentalsListTheirTenants_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("rental");
    QTest::addColumn<QStringList>("names");
    // Ames lives in Oak 1A now, Baker lived in Oak 2B, Cole moves into 1A later, Dunn has no contract.
    QTest::newRow("all tenants") << 0 << 0 << QStringList{"Ames", "Baker", "Cole", "Dunn"};
    // Ames (-10 to 20 days) is current, Cole (30 to 300) future, Baker (-300 to -100) past and
    // Dunn has none; views 1 to 3 each list one of them.
    QTest::newRow("current contracts") << 1 << 0 << QStringList{"Ames"};
    QTest::newRow("future contracts") << 2 << 0 << QStringList{"Cole"};
    QTest::newRow("past contracts") << 3 << 0 << QStringList{"Baker"};
    QTest::newRow("all tenants of 1A") << 0 << 1 << QStringList{"Ames", "Cole"};
    QTest::newRow("current contracts of 2B") << 1 << 2 << QStringList{};
}

void TestTenantBrowser::viewsAndRentalsListTheirTenants() {
    QFETCH(int, view);
    QFETCH(int, rental);
    QFETCH(QStringList, names);
    Fixture f;
    const qint64 building = f.portfolio.building("Oak");
    const qint64 first = f.portfolio.unit(building, "1A");
    const qint64 second = f.portfolio.unit(building, "2B");
    // Tenants are inserted in the order Dunn, Cole, Baker, Ames, the reverse of the expected
    // lists, so the rows also check sorting.
    f.portfolio.tenant("Dunn");
    f.portfolio.contract(f.portfolio.tenant("Cole"), first, 30, 300);
    f.portfolio.contract(f.portfolio.tenant("Baker"), second, -300, -100);
    f.portfolio.contract(f.portfolio.tenant("Ames"), first, -10, 20);
    QVERIFY(f.start());

    f.pane()->cboTenantList->setCurrentIndex(view);
    f.pane()->cboRental->setCurrentIndex(rental);
    QCOMPARE(f.gridNames(), names);
    // An empty list leaves only the product tab; any listed tenant brings all six back.
    QCOMPARE(f.visibleTabs(), names.isEmpty() ? ProductTabOnly : AllTabs);
    // The first tenant of the grid is the selected one.
    QCOMPARE(f.selectedLastName(), names.value(0));
    // names.value(0) is an empty QString for an empty list, so both the dataset and the grid then
    // report no last name.
    QCOMPARE(f.currentGridLastName(), names.value(0));
}

void TestTenantBrowser::gridShowsFourColumnsSortedByLastName() {
    // The names mix lower case, an accent, an apostrophe and braces, all of which sorting and
    // type-ahead must handle.
    Fixture f;
    for (const QString& name : {"Zeller", "de Souza", "Ólafsson", "O'Brien {Jr}", "Adams", "Nash"})
        f.portfolio.tenant(name);
    QVERIFY(f.start());
    TenantGrid* grid = f.grid();
    QStringList headings;
    QList<int> widths;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        headings << grid->model()->headerData(column, Qt::Horizontal).toString();
        widths << grid->columnWidth(column);
    }
    QCOMPARE(headings, (QStringList{"Last Name", "First Name", "Middle Name", "Student ID"}));
    // Widths are pixels: three name columns of 125 and the Student ID column of 100.
    QCOMPARE(widths, (QList<int>{125, 125, 125, 100}));
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    // Row 0 is Adams after sorting, so its Student ID is "S-Ada".
    QCOMPARE(grid->model()->index(0, TenantGridModel::StudentID).data().toString(), QStringLiteral("S-Ada"));
    // In the user's language: lower case and accents sort among their letters.
    QCOMPARE(f.gridNames(), (QStringList{"Adams", "de Souza", "Nash", "O'Brien {Jr}", "Ólafsson", "Zeller"}));
    QCOMPARE(f.selectedLastName(), QStringLiteral("Adams"));
    QCOMPARE(f.currentGridLastName(), QStringLiteral("Adams"));
}

void TestTenantBrowser::typeAheadJumpsToALastName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lastName");
    // A single letter is enough when only one last name starts with it.
    QTest::newRow("first letter") << "z"
                                  << "Zeller";
    // "o" alone would fit both O'Brien and Ólafsson; the apostrophe decides.
    QTest::newRow("apostrophe") << "o'b"
                                << "O'Brien {Jr}";
    QTest::newRow("accent typed") << "Ól"
                                  << "Ólafsson";
    // Without the accent "ola" still finds "Ólafsson", so matching ignores accents.
    QTest::newRow("accent left out") << "ola"
                                     << "Ólafsson";
    // Upper-case "DE" finds "de Souza", so matching ignores case.
    QTest::newRow("lower-case name") << "DE"
                                     << "de Souza";
}

void TestTenantBrowser::typeAheadJumpsToALastName() {
    QFETCH(QString, typed);
    QFETCH(QString, lastName);
    // Every tenant is given the first name "Zoe", so a typed letter can only find a tenant through
    // the last name.
    Fixture f;
    for (const QString& name : {"Zeller", "de Souza", "Ólafsson", "O'Brien {Jr}", "Adams"})
        f.portfolio.tenant(name, "Zoe"); // the first names never match what is typed
    QVERIFY(f.start());
    // The user clicked the "First Name" cell of the first row; typing still searches last names.
    f.chooseGridRow("Adams");
    f.grid()->keyboardSearch(QString()); // a new search starts
    // Each character goes to the grid as a key press, extending the search started just before.
    QTest::keyClicks(f.grid(), typed);
    QCOMPARE(f.currentGridLastName(), lastName);
    QCOMPARE(f.selectedLastName(), lastName);
    QCOMPARE(f.env.platform.busyDepth, 0);
}

void TestTenantBrowser::selectingARowRefreshesThePages() {
    Fixture f;
    const qint64 unit = f.portfolio.unit(f.portfolio.building("Oak"), "1A");
    f.portfolio.tenant("Adams");
    // The first name holds an accent and double quotes, which must reach every caption unchanged.
    const qint64 bo = f.portfolio.tenant("O'Brien {Jr}", "José \"Bo\"");
    f.portfolio.contract(bo, unit, -100, 350); // ends 5/31/2006
    f.portfolio.tenant("Zeller");
    QVERIFY(f.start());
    // Created after start, so the initial selection of Adams is not counted.
    QSignalSpy refreshed(f.browser(), &TenantBrowser::tenantRefreshed);

    f.chooseGridRow("O'Brien {Jr}");
    QCOMPARE(f.browser()->currentTenantId(), bo);
    // One row change gives exactly one refresh, carrying the new tenant's id.
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(refreshed.first().first().toLongLong(), bo);
    // The full name is the first name, a space and the last name, copied into the title and the
    // captions of four pages.
    const QString name = QStringLiteral("José \"Bo\" O'Brien {Jr}");
    QCOMPARE(f.browser()->currentTenantName(), name);
    QCOMPARE(f.main()->windowTitle(), "Marvane - " + name);
    QCOMPARE(child<QGroupBox>(f.page(), "grpTenantInformation")->title(), "Information on " + name);
    QCOMPARE(f.main()->notesPage()->inputGroup()->group()->title(), "New note on " + name);
    QCOMPARE(f.main()->notesPage()->historyGroup()->title(), "Notes on " + name);
    QCOMPARE(child<QGroupBox>(f.main()->contractPage(), "grpContract")->title(), "Contract with " + name);
    TenantPage* page = f.page();
    // The rental is named as building, a colon and one space, then the unit.
    QCOMPARE(child<QLabel>(page, "lblTenantLivesIn")->text(), name + " is living in - Oak: 1A");
    QCOMPARE(child<QLabel>(page, "lblSSRent")->text(), QStringLiteral("$450.00"));
    QCOMPARE(child<QLabel>(page, "lblFWRent")->text(), QStringLiteral("$500.00"));
    QCOMPARE(child<QLabel>(page, "lblExpireDate")->text(), QStringLiteral("5/31/2006"));
    // A current contract shows the living-in, rent and expiry lines with the first three bullets.
    for (QWidget* line :
         QList<QWidget*>{child<QLabel>(page, "lblTenantLivesIn"), child<QLabel>(page, "lblRent"),
                         child<QLabel>(page, "lblSS"), child<QLabel>(page, "lblFW"),
                         child<QLabel>(page, "lblContractExpires"), child<QLabel>(page, "imgBullet1"),
                         child<QLabel>(page, "imgBullet2"), child<QLabel>(page, "imgBullet3")})
        QVERIFY2(f.shown(line), qPrintable(line->objectName()));
    // No TransferredFromTenantID was given, so the transfer note stays hidden.
    QVERIFY(!f.shown(child<QLabel>(page, "lblTransferNote")));
    QCOMPARE(child<QLabel>(page, "lblRentalAddressLine1")->text(), QStringLiteral("12 Elm St"));
    QCOMPARE(child<QLabel>(page, "lblRentalCityStateZip")->text(), QStringLiteral("Lawrence, KS 66044"));
    QCOMPARE(child<QLabel>(page, "lblRentalPhoneNumber")->text(), QStringLiteral("785-555-0101"));
    QCOMPARE(child<QLabel>(page, "lblAddressLine1")->text(), QStringLiteral("9 Home Rd"));
    QCOMPARE(child<QLabel>(page, "lblCityStateZip")->text(), QStringLiteral("Topeka, KS 66601"));
    QCOMPARE(child<QLabel>(page, "lblPhoneNumber")->text(), QStringLiteral("785-555-0199"));
    QCOMPARE(child<QLabel>(page, "lblWorkPhone")->text(), QStringLiteral("785-555-0123"));
    QCOMPARE(child<QLabel>(page, "lblOtherPhone")->text(), QStringLiteral("785-555-0124"));
    QCOMPARE(child<QLabel>(page, "lblCellPhone")->text(), QStringLiteral("785-555-0125"));
    QCOMPARE(child<LinkLabel>(page, "lnkEMail")->text(), QStringLiteral("pat@example.com"));
    for (QAction* command : {f.main()->commands()->EditTenant1, f.main()->commands()->DeleteTenant1})
        QVERIFY(command->isEnabled());
    for (QPushButton* button :
         {f.pane()->btnEditTenant, f.pane()->btnDeleteTenant, child<QPushButton>(page, "btnPageEditTenant"),
          child<QPushButton>(page, "btnPageDeleteTenant"),
          child<QPushButton>(page, "btnEditTenantInformation")})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QCOMPARE(f.env.platform.busyDepth, 0);

    // The keyboard moves on to the next row of the grid.
    QTest::keyClick(f.grid(), Qt::Key_Down);
    // Key_Down moves from O'Brien to Zeller, the next row in sort order; Zeller has no contract,
    // so the living-in line is hidden again.
    QCOMPARE(f.selectedLastName(), QStringLiteral("Zeller"));
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane - Pat Zeller"));
    QVERIFY(!f.shown(child<QLabel>(page, "lblTenantLivesIn")));
}

void TestTenantBrowser::tenantWithoutContractHidesTheContractLines() {
    Fixture f;
    const qint64 unit = f.portfolio.unit(f.portfolio.building("Oak"), "1A");
    // The contract ended yesterday (offset -1), so Ames has no current rental.
    f.portfolio.contract(f.portfolio.tenant("Ames"), unit, -300, -1); // ended yesterday
    QVERIFY(f.start());
    TenantPage* page = f.page();
    for (QWidget* line : QList<QWidget*>{
             child<QLabel>(page, "lblTenantLivesIn"), child<QLabel>(page, "lblRent"),
             child<QLabel>(page, "lblSS"), child<QLabel>(page, "lblSSRent"), child<QLabel>(page, "lblFW"),
             child<QLabel>(page, "lblFWRent"), child<QLabel>(page, "lblContractExpires"),
             child<QLabel>(page, "lblExpireDate"), child<QLabel>(page, "imgBullet1"),
             child<QLabel>(page, "imgBullet2"), child<QLabel>(page, "imgBullet3"),
             child<QLabel>(page, "imgBullet4"), child<QLabel>(page, "lblTransferNote")})
        QVERIFY2(!f.shown(line), qPrintable(line->objectName()));
    // Without a current contract the rental address is cleared, while the permanent address below
    // still shows.
    QCOMPARE(child<QLabel>(page, "lblRentalAddressLine1")->text(), QString());
    QCOMPARE(child<QLabel>(page, "lblAddressLine1")->text(), QStringLiteral("9 Home Rd"));
}

void TestTenantBrowser::transferredContractNamesTheFormerTenant() {
    Fixture f;
    const qint64 unit = f.portfolio.unit(f.portfolio.building("Oak"), "1A");
    const qint64 former = f.portfolio.tenant("Zeller", "Ann");
    // The contract names Ann Zeller as the former tenant; the note uses her first and last name.
    f.portfolio.contract(f.portfolio.tenant("Ames"), unit, -10, 100, former);
    QVERIFY(f.start());
    // Ames sorts before Zeller, so Ames is the tenant selected when the program starts.
    QCOMPARE(f.selectedLastName(), QStringLiteral("Ames"));
    QCOMPARE(child<QLabel>(f.page(), "lblTransferNote")->text(),
             QStringLiteral("This contract was transferred from Ann Zeller"));
    QVERIFY(f.shown(child<QLabel>(f.page(), "lblTransferNote")));
    QVERIFY(f.shown(child<QLabel>(f.page(), "imgBullet4")));
}

void TestTenantBrowser::doubleClicksAskForTheEditorAndTheRentals() {
    Fixture f;
    f.portfolio.tenant("Ames");
    QVERIFY(f.start());
    // Only the requests are this test's business, not the windows that answer them.
    QObject::disconnect(f.browser(), &TenantBrowser::editTenantRequested, nullptr, nullptr);
    QObject::disconnect(f.browser(), &TenantBrowser::rentalsWindowRequested, nullptr, nullptr);
    QSignalSpy edits(f.browser(), &TenantBrowser::editTenantRequested);
    QSignalSpy rentals(f.browser(), &TenantBrowser::rentalsWindowRequested);

    // Emitting doubleClicked directly stands for a double-click on the grid's first cell.
    emit f.grid()->doubleClicked(f.grid()->model()->index(0, 0));
    QTest::mouseDClick(child<QLabel>(f.page(), "lblWorkPhone"), Qt::LeftButton);
    QTest::mouseDClick(child<QLabel>(f.page(), "lblAddressLine1"), Qt::LeftButton);
    // The grid and the work-phone and address labels each ask once for the editor: three requests.
    QCOMPARE(edits.size(), 3);
    // The rental phone label asks for the rentals window instead, leaving the editor count at
    // three.
    QTest::mouseDClick(child<QLabel>(f.page(), "lblRentalPhone"), Qt::LeftButton);
    QCOMPARE(rentals.size(), 1);
    QCOMPARE(edits.size(), 3);
}

void TestTenantBrowser::eMailLinkOpensMailto_data() {
    QTest::addColumn<QString>("eMail");
    QTest::addColumn<QStringList>("opened");
    // Spaces around the address are trimmed before "mailto:" is prefixed; a blank address opens
    // nothing at all.
    QTest::newRow("address") << " bo.obrien@example.com  " << QStringList{"mailto:bo.obrien@example.com"};
    QTest::newRow("blank") << "   " << QStringList{};
}

void TestTenantBrowser::eMailLinkOpensMailto() {
    QFETCH(QString, eMail);
    QFETCH(QStringList, opened);
    Fixture f;
    const qint64 tenant = f.portfolio.tenant("O'Brien");
    // Overwrites the e-mail before start, raw spaces included, so the page must trim what it
    // reads.
    Sql::exec(Portfolio::db(), "UPDATE Tenant SET EMail = ? WHERE TenantID = ?", {eMail, tenant});
    QVERIFY(f.start());
    click(child<LinkLabel>(f.page(), "lnkEMail"));
    QStringList documents;
    // The platform records each document the program asked the desktop to open instead of opening
    // it.
    for (const QUrl& url : f.env.platform.openedDocuments)
        documents << url.toString();
    QCOMPARE(documents, opened);
}

void TestTenantBrowser::mapButtonOpensTheShownAddress_data() {
    QTest::addColumn<int>("subPage");
    QTest::addColumn<QStringList>("address");
    // Sub page 0 maps the rental address; sub pages 1 and 2 both map the permanent home address.
    QTest::newRow("rental address") << 0 << QStringList{"12 Elm St", "Lawrence", "KS", "66044"};
    QTest::newRow("permanent address") << 1 << QStringList{"9 Home Rd", "Topeka", "KS", "66601"};
    QTest::newRow("other contact information") << 2 << QStringList{"9 Home Rd", "Topeka", "KS", "66601"};
}

void TestTenantBrowser::mapButtonOpensTheShownAddress() {
    QFETCH(int, subPage);
    QFETCH(QStringList, address);
    Fixture f;
    f.portfolio.contract(f.portfolio.tenant("Ames"), f.portfolio.unit(f.portfolio.building("Oak"), "1A"), -10,
                         100);
    QVERIFY(f.start());
    // Set after start; the map button reads the browser setting when it is clicked.
    programSettings().Browser = QStringLiteral("/usr/bin/firefox");
    child<QTabWidget>(f.page(), "pgcAddress")->setCurrentIndex(subPage);
    QTest::mouseClick(child<QPushButton>(f.page(), "btnMap"), Qt::LeftButton);
    QCOMPARE(f.env.platform.launches.size(), 1);
    QCOMPARE(f.env.platform.launches.first().program, QStringLiteral("/usr/bin/firefox"));
    // The expected URL is built with the same helper from the row's street, city, state and zip.
    const QString url = TextHelpers::mapQuery(programSettings().MapServiceUrl, address[0], address[1],
                                              address[2], address[3]);
    QVERIFY(url.startsWith(programSettings().MapServiceUrl));
    // The launch passes the whole URL as one argument wrapped in double quotes.
    QCOMPARE(f.env.platform.launches.first().argument, "\"" + url + "\"");
}

void TestTenantBrowser::displayDaysRelabelsAndRefilters() {
    // The contract begins in 45 days; before the setting changes the view still lists it.
    Fixture f;
    f.portfolio.contract(f.portfolio.tenant("Ames"), f.portfolio.unit(f.portfolio.building("Oak"), "1A"), 45,
                         300);
    QVERIFY(f.start());
    QComboBox* views = f.pane()->cboTenantList;
    views->setCurrentIndex(TenantViews::BeginInNextDays);
    QCOMPARE(f.gridNames(), QStringList{"Ames"});

    // The preferences window's signal is emitted by hand after changing the setting, as saving the
    // preferences would.
    programSettings().DisplayDays = 30;
    emit f.startup->preferences()->displayDaysChanged();
    // The selected view keeps its index while items 4 to 7 are relabelled with the new day count;
    // item 3 has none and keeps its text.
    QCOMPARE(views->currentIndex(), int(TenantViews::BeginInNextDays));
    QCOMPARE(views->itemText(4), QStringLiteral("Tenants with Contracts that Begin in the Next 30 Days"));
    QCOMPARE(views->itemText(5), QStringLiteral("Tenants with Contracts that End in the Next 30 Days"));
    QCOMPARE(views->itemText(6), QStringLiteral("Tenants with Contracts that Began in the Last 30 Days"));
    QCOMPARE(views->itemText(7), QStringLiteral("Tenants with Contracts that Ended in the Last 30 Days"));
    QCOMPARE(views->itemText(3), QStringLiteral("Tenants with Past Contracts"));
    // Filtered again at once: the contract begins in 45 days.
    QVERIFY(f.gridNames().isEmpty());
    QVERIFY(f.shown(f.product()->lnkTenants));

    // Another activation with the same day count does not rebuild the list.
    views->setCurrentIndex(TenantViews::AllTenants);
    // Created after the switch to All Tenants, so that switch's own reopening is not counted.
    QSignalSpy opened(f.list(), &Dataset::afterOpen);
    f.pane()->PopulateTenantComboBox();
    // The day count did not change, so repopulating leaves the list dataset closed to reopening.
    QCOMPARE(opened.size(), 0);
}

void TestTenantBrowser::resetAllTenantInfoKeepsTheSelectedTenant() {
    Fixture f;
    for (const QString& name : {"Adams", "Baker", "Cole"})
        f.portfolio.tenant(name);
    QVERIFY(f.start());
    f.chooseGridRow("Baker");
    const qint64 baker = f.browser()->currentTenantId();
    // Inserted after start, so the grid does not show Aaron until the reset reads the list again.
    f.portfolio.tenant("Aaron"); // sorts before Baker and moves its row

    // Baker's grid row moves from 1 to 2, but the reset selects the same tenant id again, so the
    // title still names Baker.
    f.browser()->ResetAllTenantInfo();
    QCOMPARE(f.gridNames(), (QStringList{"Aaron", "Adams", "Baker", "Cole"}));
    QCOMPARE(f.browser()->currentTenantId(), baker);
    QCOMPARE(f.currentGridLastName(), QStringLiteral("Baker"));
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane - Pat Baker"));

    // A tenant no longer listed leaves the first tenant selected.
    Sql::exec(Portfolio::db(), "UPDATE Tenant SET Deleted = 1 WHERE TenantID = ?", {baker});
    // Baker is now in the recycle bin and not listed, so the reset falls back to the grid's first
    // tenant.
    f.browser()->ResetAllTenantInfo();
    QCOMPARE(f.selectedLastName(), QStringLiteral("Aaron"));
    QCOMPARE(f.currentGridLastName(), QStringLiteral("Aaron"));
    // selectTenant returns false for an id the list does not hold.
    QVERIFY(!f.browser()->selectTenant(baker));
    QCOMPARE(f.env.platform.busyDepth, 0);
}

void TestTenantBrowser::showAllAndSelectRebuildsOnce() {
    Fixture f;
    const qint64 unit = f.portfolio.unit(f.portfolio.building("Oak"), "1A");
    f.portfolio.contract(f.portfolio.tenant("Ames"), unit, -10, 100);
    // Cole has no contract, so the current-contracts view and the 1A rental filter both exclude
    // him.
    const qint64 cole = f.portfolio.tenant("Cole");
    QVERIFY(f.start());
    f.pane()->cboTenantList->setCurrentIndex(TenantViews::CurrentContracts);
    f.pane()->cboRental->setCurrentIndex(1);
    QCOMPARE(f.gridNames(), QStringList{"Ames"});

    // Created after both filters are set, so only the work of showAllAndSelect is counted.
    QSignalSpy opened(f.list(), &Dataset::afterOpen);
    QSignalSpy refreshed(f.browser(), &TenantBrowser::tenantRefreshed);
    f.browser()->showAllAndSelect(cole);
    // Resetting both combo boxes and selecting Cole opens the list once and refreshes once, not
    // once per step.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(f.pane()->cboTenantList->currentIndex(), 0);
    QCOMPARE(f.pane()->cboRental->currentIndex(), 0);
    QCOMPARE(f.gridNames(), (QStringList{"Ames", "Cole"}));
    QCOMPARE(f.browser()->currentTenantId(), cole);
    QCOMPARE(f.currentGridLastName(), QStringLiteral("Cole"));
}

void TestTenantBrowser::viewSwitchOpensEachPageDatasetOnce() {
    Fixture f;
    const qint64 unit = f.portfolio.unit(f.portfolio.building("Oak"), "1A");
    // The database lists "Zeller" before "de Souza"; the grid, in the user's
    // language, the other way round.
    for (const QString& name : {"Zeller", "de Souza"})
        f.portfolio.contract(f.portfolio.tenant(name), unit, -10, 100);
    QVERIFY(f.start());
    TenantDatasets& tenants = *f.main()->tenants();
    QList<std::shared_ptr<QSignalSpy>> opened;
    // The twelve datasets behind the pages; each must open once for the newly selected tenant.
    const QList<Dataset*> pageDatasets = {
        tenants.sqlSelectedTenant, tenants.sqlContract,      tenants.sqlContractLookup,
        tenants.sqlPayment,        tenants.sqlFee,           tenants.sqlTenantNote,
        tenants.sqlCurrentAddress, tenants.sqlFutureAddress, tenants.tblContract,
        tenants.tblPayment,        tenants.tblFee,           tenants.tblTenantNote};
    // QSignalSpy is not copyable, so each spy is held through a shared_ptr in the list.
    for (Dataset* dataset : pageDatasets)
        opened << std::make_shared<QSignalSpy>(dataset, &Dataset::afterOpen);

    // The view switch lists both tenants, and each page dataset opens exactly once, not again for
    // any row passed on the way.
    f.pane()->cboTenantList->setCurrentIndex(TenantViews::CurrentContracts);
    QCOMPARE(f.gridNames(), (QStringList{"de Souza", "Zeller"}));
    // The grid's first row is selected, so "de Souza" wins even though the database lists Zeller
    // first.
    QCOMPARE(f.selectedLastName(), QStringLiteral("de Souza"));
    for (int i = 0; i < pageDatasets.size(); ++i)
        QCOMPARE(opened[i]->size(), 1);
    // The contract dataset was opened for the selected tenant's id.
    QCOMPARE(tenants.sqlContract->param(QStringLiteral("TenantID")).toLongLong(),
             f.browser()->currentTenantId());
}

void TestTenantBrowser::savedTenantIsReadAgainAlone_data() {
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QStringList>("names");
    // Baker is renamed; the rows move his row down, up, nowhere, or beside a tenant with the same
    // last name.
    QTest::newRow("moves down") << "Young" << QStringList{"Adams", "Cole", "Dunn", "Young"};
    QTest::newRow("moves up") << "Aaron" << QStringList{"Aaron", "Adams", "Cole", "Dunn"};
    QTest::newRow("keeps its place") << "Bell" << QStringList{"Adams", "Bell", "Cole", "Dunn"};
    // Two rows then read "Cole"; the tenantRow check tells which one is current.
    QTest::newRow("same as another") << "Cole" << QStringList{"Adams", "Cole", "Cole", "Dunn"};
}

// "Edit" and "OK" on the selected tenant: only its row of the list is read
// again, the grid stays sorted and the tenant stays selected.
void TestTenantBrowser::savedTenantIsReadAgainAlone() {
    QFETCH(QString, lastName);
    QFETCH(QStringList, names);
    Fixture f;
    for (const QString& name : {"Adams", "Baker", "Cole", "Dunn"})
        f.portfolio.tenant(name);
    QVERIFY(f.start());
    // Reports through QtTest any inconsistent model change while the renamed row moves.
    QAbstractItemModelTester tester(f.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.chooseGridRow("Baker");
    const qint64 baker = f.browser()->currentTenantId();
    QSignalSpy listOpened(f.list(), &Dataset::afterOpen);
    QSignalSpy refreshed(f.browser(), &TenantBrowser::tenantRefreshed);

    // Runs when the edit dialog opens modally: it types the new last name, clicks OK and returns
    // the dialog's result.
    f.env.platform.expectModal([&lastName](QDialog* window) {
        window->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(lastName);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        return window->result();
    });
    f.main()->commands()->EditTenant1->trigger();
    // Fails unless the scripted modal dialog appeared and its script ran.
    QVERIFY(f.env.platform.scriptDone());

    QCOMPARE(
        Sql::scalar(Portfolio::db(), "SELECT LastName FROM Tenant WHERE TenantID = ?", {baker}).toString(),
        lastName);
    // The list dataset is not reopened: only the saved tenant's row is read again, with one
    // refresh.
    QCOMPARE(listOpened.size(), 0);
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(f.gridNames(), names);
    QCOMPARE(f.browser()->currentTenantId(), baker);
    // The grid's current row maps back to the dataset's current row, so the grid and the list
    // point at the same record.
    QCOMPARE(f.grid()->gridModel()->tenantRow(f.grid()->currentIndex().row()), f.list()->currentRow());
    QCOMPARE(f.currentGridLastName(), lastName);
    QCOMPARE(f.main()->windowTitle(), "Marvane - Pat " + lastName);
    QCOMPARE(f.page()->findChild<QGroupBox*>("grpTenantInformation")->title(), "Information on Pat " + lastName);
    QCOMPARE(f.env.platform.busyDepth, 0);
}

// A contract saved so that the tenant no longer belongs to the view: its row
// leaves the list and the first tenant of the grid is selected.
void TestTenantBrowser::tenantLeavingTheViewAfterASave() {
    Fixture f;
    // Three current contracts in unit 1A, inserted as Cole, Baker, Ames.
    const qint64 unit = f.portfolio.unit(f.portfolio.building("Oak"), "1A");
    for (const QString& name : {"Cole", "Baker", "Ames"})
        f.portfolio.contract(f.portfolio.tenant(name), unit, -10, 100);
    QVERIFY(f.start());
    f.pane()->cboTenantList->setCurrentIndex(TenantViews::CurrentContracts);
    f.chooseGridRow("Baker");
    const qint64 baker = f.browser()->currentTenantId();
    QSignalSpy listOpened(f.list(), &Dataset::afterOpen);

    // Ending the contract yesterday takes Baker out of the current-contracts view.
    Sql::exec(Portfolio::db(), "UPDATE Contract SET EndDate = ? WHERE TenantID = ?",
              {f.portfolio.today - 1, baker});
    // refreshTenant rereads Baker alone; his row leaves the list without a reopen and the grid's
    // first tenant, Ames, is selected.
    f.browser()->refreshTenant(baker);
    QCOMPARE(listOpened.size(), 0);
    QCOMPARE(f.gridNames(), (QStringList{"Ames", "Cole"}));
    QCOMPARE(f.selectedLastName(), QStringLiteral("Ames"));
    QCOMPARE(f.currentGridLastName(), QStringLiteral("Ames"));
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane - Pat Ames"));

    // The last one leaving empties the list: the no-tenant panel shows.
    for (const QString& name : {"Ames", "Cole"}) {
        // Ames is selected first and leaves, then Cole becomes the first and the selected one in
        // turn.
        const qint64 tenant = f.browser()->currentTenantId();
        Sql::exec(Portfolio::db(), "UPDATE Contract SET EndDate = ? WHERE TenantID = ?",
                  {f.portfolio.today - 1, tenant});
        f.browser()->refreshTenant(tenant);
        QVERIFY2(!f.gridNames().contains(name), qPrintable(name));
    }
    // After the last tenant leaves, the list is empty, only the product tab stays and the title
    // drops the name.
    QVERIFY(f.list()->isEmpty());
    QCOMPARE(f.visibleTabs(), ProductTabOnly);
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane"));
    QCOMPARE(f.env.platform.busyDepth, 0);
}

void TestTenantBrowser::failingRefreshStopsAndResetsTheCursor() {
    Fixture f;
    f.portfolio.tenant("Adams");
    f.portfolio.tenant("Baker");
    QVERIFY(f.start());
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane - Pat Adams"));
    // The handler throws a DbError on every refresh; the browser context ties the connection to
    // the browser's lifetime.
    QObject::connect(f.browser(), &TenantBrowser::tenantRefreshed, f.browser(),
                     [] { throw DbError(QStringLiteral("database disk image is malformed")); });
    f.chooseGridRow("Baker");
    // The error's text is shown once, as a message with the error icon.
    QCOMPARE(f.env.platform.messageTexts(), QStringList{"database disk image is malformed"});
    QCOMPARE(f.env.platform.messages.first().icon, Platform::Icon::Error);
    // The refresh stopped before the caption.
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Marvane - Pat Adams"));
    // The busy counter is back at zero even though the refresh ended with an exception.
    QCOMPARE(f.env.platform.busyDepth, 0);
}

MARVANE_TEST_MAIN(TestTenantBrowser)
#include "tst_tenant_browser.moc"
