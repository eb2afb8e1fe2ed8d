/*
 * Starts the whole program through RunningProgram and checks TfrmMain end to end: startup objects,
 * menus and tool bar, window placement, stored settings, the collapsible input groups, and the
 * page actions. Most tests build a TestEnvironment and a RunningProgram, then read back widget
 * state, or read the INI files named by SettingsStore (application, shared, school and maker
 * files). writeSettings seeds those files before a start to reproduce what an earlier run left
 * behind. Stored placement and state are applied on the first activation, so tests call showActive
 * or FormActivate before checking them. Dialogs and questions are answered by callbacks scripted
 * on env.platform before the action that raises them.
 */
#include "accounts/account_page.h"
#include "accounts/rent_page.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/product_page.h"
#include "app/splash_window.h"
#include "app/startup.h"
#include "app/tenant_grid.h"
#include "app/tenant_pane.h"
#include "common/widgets/collapsible_input_group.h"
#include "common/widgets/link_label.h"
#include "common/widgets/main_operations.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/settings_store.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/notes_page.h"
#include "people/tenant_page.h"
#include "support/running_program.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Besides the QTest slots, three static helpers are shared by the slots: seeding INI files,
// looking up a record tab, and bringing the window up active.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startupCreatesTheLongLivedObjects();
    void databaseThatCannotBeOpenedEndsStartup_data();
    void databaseThatCannotBeOpenedEndsStartup();
    void menuHasEveryItemWithAccessKeys();
    void toolBarButtons();
    void firstPlacement_data();
    void firstPlacement();
    void closedMinimisedReopensMaximised();
    void exitWritesEveryKeyAndTheNextStartReadsThem();
    void unreadableSettingsStartWithFirstEntriesAndCollapsedGroups();
    void failedWriteIsReportedAndClosingGoesOn();
    void splitterRule_data();
    void splitterRule();
    void restoreDefaultWindowSize_data();
    void restoreDefaultWindowSize();
    void inputGroupsStepByFivePixels_data();
    void inputGroupsStepByFivePixels();
    void actionsLeadToTheirPages_data();
    void actionsLeadToTheirPages();
    void schoolEdition_data();
    void schoolEdition();
    void missingPostSoundIsReportedOnce();
    void splashShowsTheSchoolLogoOnlyInTheSchoolEdition_data();
    void splashShowsTheSchoolLogoOnlyInTheSchoolEdition();
    void logosOfTheProductPage();
    void firstRunWithoutNamedPropertyEndsTheProgram();
    void firstRunLeadsFromTheSetupToTheTenantQuestion();
    void administratorKeyOpensTheSetupWindow();

private:
    static void writeSettings(const QString& file, const QVariantMap& values);
    static RecordPage* recordPage(TfrmMain* main, int page);
    static void showActive(TfrmMain* main);
};

// Runs once before any test. inputGroupsStepByFivePixels reads the full list of heightStepped
// signals straight after a click, without waiting.
void TestMainWindow::initTestCase() {
    CollapsibleInputGroup::setStepDelay(0);
}

// Keys are "Group/Key" paths in INI format. sync() forces the values onto disk before a
// RunningProgram opens the same file.
void TestMainWindow::writeSettings(const QString& file, const QVariantMap& values) {
    QSettings store(file, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
}

// qobject_cast returns null when the tab at that index is not a RecordPage.
RecordPage* TestMainWindow::recordPage(TfrmMain* main, int page) {
    return qobject_cast<RecordPage*>(main->pageControl()->widget(page));
}

// setActiveWindow only queues the activation. QTRY_VERIFY keeps running the event loop until
// TfrmMain has handled its first activation, which is when the stored placement is applied.
void TestMainWindow::showActive(TfrmMain* main) {
    main->show();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(!main->isFirstActivation());
}

void TestMainWindow::startupCreatesTheLongLivedObjects() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY2(program.started, qPrintable(program.error));

    // Six progress values, rising by 18 from 10 to 100. The splash singleton is gone once startup
    // ends, while the main window, data module and preferences singletons match the objects
    // startup kept.
    QCOMPARE(program.startup.splashProgress(), (QList<int>{10, 28, 46, 64, 82, 100}));
    QVERIFY(!TfrmSplash::instance());
    QCOMPARE(TfrmMain::instance(), program.main());
    QCOMPARE(TfrmData::instance(), program.startup.dataModule());
    QCOMPARE(TfrmPreferences::instance(), program.startup.preferences());
    QVERIFY(program.startup.rentals());

    TfrmMain* main = program.main();
    QCOMPARE(main->windowTitle(), QStringLiteral("Marvane"));
    QVERIFY(main->minimumHeight() >= 530);
    QTabWidget* pages = main->pageControl();
    QCOMPARE(pages->objectName(), QStringLiteral("PageControl1"));
    QStringList captions;
    for (int page = 0; page < pages->count(); ++page)
        captions << pages->tabText(page);
    // Six tabs in this order; the product tab is the current page at start.
    QCOMPARE(captions, (QStringList{"Marvane", "Tenant", "Contract", "Rent", "Account", "Notes"}));
    QCOMPARE(pages->currentIndex(), int(TfrmMain::ProductTab));
    QVERIFY(main->findChild<QWidget*>(QStringLiteral("pnlMarvane")));
    QVERIFY(main->findChild<QWidget*>(QStringLiteral("pnlNoTenant")));
    QVERIFY(main->findChild<QWidget*>(QStringLiteral("imgHestrum")));
    QCOMPARE(main->tenantPane()->objectName(), QStringLiteral("pnlMain"));

    // The rent year list runs from 2000 to two years after today (2005-06-15).
    QComboBox* years = child<QComboBox>(main->rentPage(), "cboYear");
    QCOMPARE(years->count(), 8);
    QCOMPARE(years->itemText(7), QStringLiteral("2007"));
    QCOMPARE(main->rentPage()->selectedYear(), 2005);
    QCOMPARE(main->rentPage()->selectedMonth(), 6);
    // The month list always holds twelve entries starting at January; the note date defaults to
    // today.
    QCOMPARE(child<QComboBox>(main->rentPage(), "cboMonth")->count(), 12);
    QCOMPARE(child<QComboBox>(main->rentPage(), "cboMonth")->itemText(0), QStringLiteral("January"));
    QCOMPARE(child<QDateEdit>(main->notesPage(), "dtpNoteDate")->date(), QDate(2005, 6, 15));
    // One month on, keeping the day of the month.
    QCOMPARE(main->sameDayNextMonth(), QDate(2005, 7, 15));
}

void TestMainWindow::databaseThatCannotBeOpenedEndsStartup_data() {
    QTest::addColumn<QString>("alias");
    QTest::newRow("main database") << Connections::MainAlias;
    QTest::newRow("information database") << Connections::InfoAlias;
}

void TestMainWindow::databaseThatCannotBeOpenedEndsStartup() {
    QFETCH(QString, alias);
    TestEnvironment env(false);
    // Overwriting the database file with plain text makes it fail the database check below, while
    // the file still exists.
    const QString file = Connections::GetDBName(alias);
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("This is not a database, only a letter to the landlord.");
    broken.close();
    QString engineMessage;
    // The engine's message is captured here so the program's startup error can be compared to it
    // word for word.
    QVERIFY(!Connections::isMarvaneDatabase(alias == Connections::MainAlias ? Schema::DatabaseKind::Main
                                                                            : Schema::DatabaseKind::Info,
                                            file, &engineMessage));

    {
        RunningProgram program;
        QVERIFY(!program.started);
        QCOMPARE(program.error, engineMessage);
        QVERIFY(!program.main());
        QVERIFY(!TfrmMain::instance());
        QVERIFY(!TfrmSplash::instance());
    }
    // A failed start must leave none of these three settings files behind.
    for (const QString& store :
         {SettingsStore::applicationFile(), SettingsStore::sharedFile(), SettingsStore::makerFile()})
        QVERIFY2(!QFileInfo::exists(store), qPrintable(store));
    // The main connection must also be removed, not left registered but closed.
    QVERIFY(!QSqlDatabase::contains(Connections::MainConnection));
}

void TestMainWindow::menuHasEveryItemWithAccessKeys() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const QMenuBar* bar = program.main()->menuBar();
    QStringList menus;
    QMap<QString, QStringList> items;
    // Walks the top-level menus in order; separators are skipped, so only the item texts with
    // their & access keys are compared.
    for (QAction* menuAction : bar->actions()) {
        menus << menuAction->text();
        for (QAction* item : menuAction->menu()->actions()) {
            if (!item->isSeparator())
                items[menuAction->text()] << item->text();
        }
    }
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Reports", "&Information", "&Help"}));
    QCOMPARE(items["&File"], (QStringList{"&Tenant Recycle Bin", "&Backup Database",
                                          "&Restore Backup Database", "&Database Utilities...", "E&xit"}));
    QCOMPARE(items["&Edit"], (QStringList{"&Landlord Information", "&Rentals", "&Income/Expenses",
                                          "&Batch Entries", "&Preferences..."}));
    QCOMPARE(items["&Reports"],
             (QStringList{"&Rent Due Report", "&Account Status", "&Cash Flows", "&Income Statement",
                          "&Occupancy Data", "&Vacancy Data", "Contracts &For Sale"}));
    QCOMPARE(items["&Help"], (QStringList{"&Contents", "&Index", "&About..."}));
    // The two Help items are told apart by the int stored in their action data.
    QCOMPARE(program.main()->commands()->Contents1->data().toInt(), 1);
    QCOMPARE(program.main()->commands()->Index2->data().toInt(), 2);

    // The commands whose windows come later are disabled; every other shown command works,
    // except editing and deleting a tenant while no tenant is listed. (A hidden action, such
    // as the school items of the standard edition, never counts as enabled.)
    const MainCommands& c = *program.main()->commands();
    // These actions stay disabled until their windows exist. Every other visible action must be
    // enabled, except the two tenant actions, which need a listed tenant.
    const QList<QAction*> pending = {
        c.IncomeExpenses1, c.BatchEntries1,    c.RentDue1, c.AccountStatus1,
        c.IncomeStatement1, c.IncomeStatement2, c.HOA1};
    const QList<QAction*> needTenant = {c.EditTenant1, c.DeleteTenant1};
    for (QAction* action : c.allActions()) {
        // A hidden action passes only when it is disabled, so invisible school items cannot count
        // as working.
        const bool working = !pending.contains(action) && !needTenant.contains(action) && action->isVisible();
        QVERIFY2(action->isEnabled() == working, qPrintable(action->objectName()));
    }
}

void TestMainWindow::toolBarButtons() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const QToolBar* bar = program.main()->commands()->ToolBar1;
    QStringList captions;
    QStringList hints;
    // Separators are recorded as "|" so the grouping is checked too. Hints are collected only for
    // real buttons, so the hint list has no gaps.
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            captions << QStringLiteral("|");
            continue;
        }
        captions << action->iconText();
        hints << action->toolTip();
        QVERIFY2(!action->icon().isNull(), qPrintable(action->iconText()));
    }
    QCOMPARE(captions, (QStringList{"New", "Edit", "Delete", "|", "Landlord", "Rentals", "Inc/Exp", "Batch",
                                    "|", "Rent Due", "Status", "$ Flows", "Income", "|", "Occpncy", "Vacancy",
                                    "For Sale", "|", "HOA"}));
    // Only the first 14 hints are compared; the HOA button's tooltip is not checked.
    QCOMPARE(hints.mid(0, 14),
             (QStringList{"Enter a New Tenant", "Edit the Selected Tenant", "Delete the Selected Tenant",
                          "Edit Landlord Information", "Edit Rentals",
                          "Edit Property Expenses and Miscellaneous Income", "Process Batch Entries",
                          "Rent Due Report", "Account Status Report", "Cash Flows Report", "Income Statement",
                          "Occupancy Data", "Vacancy Data", "Contracts For Sale"}));
    // The Rentals button is a tool button found by object name; it must show its text under the
    // icon and use the Rentals1 action.
    auto* rentals = program.main()->findChild<QToolButton*>(QStringLiteral("tlbtnRentals"));
    QVERIFY(rentals);
    QCOMPARE(rentals->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(rentals->defaultAction(), program.main()->commands()->Rentals1);
}

void TestMainWindow::firstPlacement_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("geometry");
    // With no stored values, an 800 x 600 window is centred: (1280 − 800) / 2 = 240 and (1024 −
    // 600) / 2 = 212. On an 800-pixel-wide screen the window is maximised instead.
    QTest::newRow("wide screen: 800 x 600 centred")
        << QSize(1280, 1024) << QVariantMap() << false << QRect(240, 212, 800, 600);
    QTest::newRow("800-pixel screen: maximised") << QSize(800, 600) << QVariantMap() << true << QRect();
    // A stored state of 0 overrides the small-screen rule, and the stored geometry is used exactly
    // as written.
    QTest::newRow("800-pixel screen with stored state 0: stored geometry")
        << QSize(800, 600)
        << QVariantMap{{"Startup Params/Window State", 0},
                       {"Startup Params/Window Left", 5},
                       {"Startup Params/Window Top", 6},
                       {"Startup Params/Window Width", 780},
                       {"Startup Params/Window Height", 560}}
        << false << QRect(5, 6, 780, 560);
    // A stored state of 1 maximises even on a wide screen.
    QTest::newRow("wide screen with stored state 1: maximised")
        << QSize(1280, 1024) << QVariantMap{{"Startup Params/Window State", 1}} << true << QRect();
    // A stored size without a position is centred: (1280 − 1000) / 2 = 140 and (1024 − 700) / 2 =
    // 162.
    QTest::newRow("stored size without position: centred")
        << QSize(1280, 1024)
        << QVariantMap{{"Startup Params/Window Width", 1000}, {"Startup Params/Window Height", 700}} << false
        << QRect(140, 162, 1000, 700);
    // Positions off the screen are pulled back onto it: left −30000 becomes 0, and top 50000
    // becomes 1024 − 600 = 424 with the default size.
    QTest::newRow("position far off the screen: moved onto it")
        << QSize(1280, 1024)
        << QVariantMap{{"Startup Params/Window State", 0},
                       {"Startup Params/Window Left", -30000},
                       {"Startup Params/Window Top", 50000}}
        << false << QRect(0, 424, 800, 600);
    // A width of 9000 is cut to the screen width of 1024, which forces the left edge from 2000 to
    // 0. The top of 10 and the height of 700 fit within 768, so both are kept.
    QTest::newRow("size beyond the screen: fitted to it")
        << QSize(1024, 768)
        << QVariantMap{{"Startup Params/Window State", 0},
                       {"Startup Params/Window Left", 2000},
                       {"Startup Params/Window Top", 10},
                       {"Startup Params/Window Width", 9000},
                       {"Startup Params/Window Height", 700}}
        << false << QRect(0, 10, 1024, 700);
}

void TestMainWindow::firstPlacement() {
    QFETCH(QSize, screen);
    QFETCH(QVariantMap, stored);
    QFETCH(bool, maximised);
    QFETCH(QRect, geometry);
    TestEnvironment env(false);
    writeSettings(SettingsStore::applicationFile(), stored);
    RunningProgram program(screen);
    QVERIFY(program.started);
    TfrmMain* main = program.main();

    // FormActivate is called directly, so placement is checked without a real window system event.
    main->FormActivate();
    QVERIFY(!main->isFirstActivation());
    QCOMPARE(main->isMaximized(), maximised);
    if (!maximised) {
        QCOMPARE(main->pos(), geometry.topLeft());
        QCOMPARE(main->size(), geometry.size());
    }
    // Later activations leave the window where the user put it.
    main->move(33, 44);
    main->FormActivate();
    QCOMPARE(main->pos(), QPoint(33, 44));
}

void TestMainWindow::closedMinimisedReopensMaximised() {
    TestEnvironment env(false);
    {
        RunningProgram program;
        QVERIFY(program.started);
        showActive(program.main());
        // The window is minimised before exit to check what a minimised close stores.
        program.main()->showMinimized();
        QTRY_VERIFY(program.main()->isMinimized());
        program.main()->commands()->Exit1->trigger();
        QVERIFY(!program.main()->isVisible());
    }
    const QSettings application(SettingsStore::applicationFile(), QSettings::IniFormat);
    // A minimised close is stored as state 1 with no position keys, and the next start opens
    // maximised.
    QCOMPARE(application.value(QStringLiteral("Startup Params/Window State")).toInt(), 1);
    QVERIFY(!application.contains(QStringLiteral("Startup Params/Window Left")));

    RunningProgram again;
    QVERIFY(again.started);
    again.main()->FormActivate();
    QVERIFY(again.main()->isMaximized());
}

void TestMainWindow::exitWritesEveryKeyAndTheNextStartReadsThem() {
    TestEnvironment env(false);
    {
        RunningProgram program;
        QVERIFY(program.started);
        TfrmMain* main = program.main();
        showActive(main);
        // A building with one unit gives the rental list a real entry at index 1 to select and
        // restore.
        const qint64 building = Sql::insert(Connections::main(), QStringLiteral("Building"),
                                            {{QStringLiteral("Name"), QStringLiteral("Birch Hall")}});
        Sql::insert(
            Connections::main(), QStringLiteral("Unit"),
            {{QStringLiteral("BuildingID"), building}, {QStringLiteral("Name"), QStringLiteral("1A")}});
        main->tenantPane()->PopulateRentalComboBox();
        main->tenantPane()->cboRental->setCurrentIndex(1);
        main->tenantPane()->cboTenantList->setCurrentIndex(5);
        // The note and account inputs are expanded, while the rent inputs stay collapsed, so
        // restoring both states can be told apart.
        main->notesPage()->inputGroup()->showButton()->click();
        main->accountPage()->newButton()->click();
        main->move(50, 60);
        main->resize(1000, 700);
        main->setTenantPaneWidth(450);
        // DisplayDays 30 reappears after the restart in the tenant-list entry at index 5, as "Next
        // 30 Days".
        programSettings().DisplayDays = 30;
        programSettings().RentBeginDay = 10;
        programSettings().Browser = QStringLiteral("/usr/bin/firefox");
        programSettings().RentCategory = QStringLiteral("Income:Rent");
        programSettings().LatestYear = 2007;
        main->commands()->Exit1->trigger();
    }

    // The application file is checked only for the presence of each key written at exit, not for
    // the values.
    const QSettings application(SettingsStore::applicationFile(), QSettings::IniFormat);
    const QStringList applicationKeys = application.allKeys();
    const QStringList closingList = {"Startup Params/Tenant View",
                                     "Startup Params/Rental View",
                                     "Startup Params/Show New Note",
                                     "Startup Params/Show New Rent",
                                     "Startup Params/Show New Fee",
                                     "Startup Params/Window State",
                                     "Startup Params/Window Width",
                                     "Startup Params/Window Height",
                                     "Startup Params/Window Left",
                                     "Startup Params/Window Top",
                                     "Startup Params/Divider Location",
                                     "Startup Params/Display Days",
                                     "QIF/Rent Category",
                                     "QIF/Utilities Category",
                                     "QIF/Other Receipts Category",
                                     "QIF/Deposits Category",
                                     "QIF/Expense Category",
                                     "QIF/Management Fees Category",
                                     "Settings/Title Phrase",
                                     "Settings/Template Directory",
                                     "Settings/Report Directory",
                                     "Settings/Report Extension",
                                     "Settings/Default SS Begin Month",
                                     "Settings/Default FW Begin Month",
                                     "Settings/Rent Begin Day",
                                     "Settings/Contact Name",
                                     "Settings/Contact Address",
                                     "Settings/Contact Phone",
                                     "Settings/Round Rent",
                                     "Settings/Hide Net Zero Fees",
                                     "Settings/Prompt on Late Payment",
                                     "Settings/Remit Rent As Received",
                                     "Settings/Show Potential Income"};
    for (const QString& key : closingList)
        QVERIFY2(applicationKeys.contains(key), qPrintable(key));
    const QSettings shared(SettingsStore::sharedFile(), QSettings::IniFormat);
    // Program paths and the delimiter go to the shared file instead of the application file.
    for (const QString& key : {"External Programs/RTFEditor", "External Programs/Browser",
                               "External Programs/Spreadsheet", "External Programs/Spreadsheet Extensions",
                               "External Programs/Tab Delimited File Extension", "Settings/Delimiter"})
        QVERIFY2(shared.contains(key), qPrintable(key));
    // LatestYear is written to the school file, not the application file.
    QCOMPARE(
        QSettings(SettingsStore::schoolFile(), QSettings::IniFormat).value("Contract/Latest Year").toInt(),
        2007);
    const QSettings maker(SettingsStore::makerFile(), QSettings::IniFormat);
    // The maker file records the data root of this environment as the program's directory.
    QCOMPARE(maker.value(QStringLiteral("Marvane/Directory")).toString(), env.dataRoot());

    // The in-memory settings are reset so that every value checked after the restart must come
    // from the files.
    programSettings() = ProgramSettings();
    RunningProgram again;
    QVERIFY(again.started);
    TfrmMain* main = again.main();
    showActive(main);
    QCOMPARE(main->pos(), QPoint(50, 60));
    QCOMPARE(main->size(), QSize(1000, 700));
    QCOMPARE(main->tenantPaneWidth(), 450);
    QCOMPARE(main->tenantPane()->cboTenantList->currentIndex(), 5);
    QCOMPARE(main->tenantPane()->cboTenantList->itemText(5),
             QStringLiteral("Tenants with Contracts that End in the Next 30 Days"));
    QCOMPARE(main->tenantPane()->cboRental->currentIndex(), 1);
    QCOMPARE(main->tenantPane()->cboRental->currentText(), QStringLiteral("Birch Hall:  1A"));
    QVERIFY(main->notesPage()->inputGroup()->isExpanded());
    QVERIFY(!main->rentPage()->inputGroup()->isExpanded());
    QVERIFY(main->accountPage()->inputGroup()->isExpanded());
    QCOMPARE(programSettings().RentBeginDay, 10);
    QCOMPARE(programSettings().Browser, QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(programSettings().RentCategory, QStringLiteral("Income:Rent"));
    QCOMPARE(programSettings().LatestYear, 2007);
}

void TestMainWindow::unreadableSettingsStartWithFirstEntriesAndCollapsedGroups() {
    TestEnvironment env(false);
    // Window State holds text where a number is expected. The test expects the first entries,
    // collapsed groups and default values afterwards, even though the file holds Tenant View 3 and
    // true flags.
    writeSettings(SettingsStore::applicationFile(), {{"Startup Params/Tenant View", 3},
                                                     {"Startup Params/Show New Note", true},
                                                     {"Startup Params/Show New Rent", true},
                                                     {"Startup Params/Show New Fee", true},
                                                     {"Startup Params/Window State", "wide"}});
    RunningProgram program;
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    QCOMPARE(main->tenantPane()->cboTenantList->currentIndex(), 0);
    QCOMPARE(main->tenantPane()->cboRental->currentIndex(), 0);
    for (RecordPage* page :
         {static_cast<RecordPage*>(main->notesPage()), static_cast<RecordPage*>(main->rentPage()),
          static_cast<RecordPage*>(main->accountPage())})
        QVERIFY(!page->inputGroup()->isExpanded());
    // A RentBeginDay of 1 is the default, since the file never set it.
    QCOMPARE(programSettings().RentBeginDay, 1);
    // The user is told which value could not be read; the settings after it keep their defaults.
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY2(
        env.platform.messages[0].text.contains(QStringLiteral("Startup Params/Window State")) &&
            env.platform.messages[0].text.contains(QStringLiteral("\"wide\", which is not a valid value")),
        qPrintable(env.platform.messages[0].text));
    QCOMPARE(programSettings().WindowWidth, 800);
    QCOMPARE(programSettings().DisplayDays, 60);
    QCOMPARE(programSettings().RoundRent, true);
}

void TestMainWindow::failedWriteIsReportedAndClosingGoesOn() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    // mkpath creates a directory at the application file's path, so the INI file cannot be written
    // there at exit.
    QVERIFY(QDir().mkpath(SettingsStore::applicationFile()));
    programSettings().LatestYear = 2008;
    program.main()->show();
    program.main()->commands()->Exit1->trigger();

    QVERIFY(!program.main()->isVisible());
    QCOMPARE(env.platform.messageTexts(), QStringList{"Unable to write to registry or initialization file"});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    // After the failed write, the shared file is not created and the school file keeps 2000 rather
    // than the 2008 set above.
    QVERIFY(!QFileInfo::exists(SettingsStore::sharedFile()));
    QCOMPARE(
        QSettings(SettingsStore::schoolFile(), QSettings::IniFormat).value("Contract/Latest Year").toInt(),
        2000);
    // The published folders are written all the same.
    QVERIFY(QSettings(SettingsStore::makerFile(), QSettings::IniFormat).contains("Marvane/Directory"));
}

void TestMainWindow::splitterRule_data() {
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<int>("selectorWidth");
    // The expected widths fit max(330, paneWidth − 64): 393 and 394 both give 330, and 450 gives
    // 386.
    QTest::newRow("narrow pane") << 250 << 330;
    QTest::newRow("just below the default") << 393 << 330;
    QTest::newRow("default width") << 394 << 330;
    QTest::newRow("wide pane") << 450 << 386;
}

void TestMainWindow::splitterRule() {
    QFETCH(int, paneWidth);
    QFETCH(int, selectorWidth);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    showActive(main);

    main->setTenantPaneWidth(paneWidth);
    QCOMPARE(main->tenantPaneWidth(), paneWidth);
    // The splitter signal is emitted by hand; the selector widths are checked only after it.
    emit main->splitter()->splitterMoved(paneWidth, 1);
    QCOMPARE(main->tenantPane()->cboTenantList->width(), selectorWidth);
    QCOMPARE(main->tenantPane()->cboRental->width(), selectorWidth);
    QCOMPARE(main->splitter()->objectName(), QStringLiteral("Splitter1"));
    QCOMPARE(main->splitter()->handleWidth(), 6);
}

void TestMainWindow::restoreDefaultWindowSize_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("wide screen") << QSize(1024, 768) << false;
    QTest::newRow("800-pixel screen") << QSize(800, 600) << true;
}

void TestMainWindow::restoreDefaultWindowSize() {
    QFETCH(QSize, screen);
    QFETCH(bool, maximised);
    TestEnvironment env(false);
    // The stored geometry is smaller than the default, and the divider differs from the default of
    // 394, so the restore visibly changes both.
    writeSettings(SettingsStore::applicationFile(), {{"Startup Params/Window State", 0},
                                                     {"Startup Params/Window Left", 3},
                                                     {"Startup Params/Window Top", 4},
                                                     {"Startup Params/Window Width", 700},
                                                     {"Startup Params/Window Height", 550},
                                                     {"Startup Params/Divider Location", 300}});
    RunningProgram program(screen);
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    showActive(main);
    QCOMPARE(main->tenantPaneWidth(), 300);

    // F11 reaches the window whichever control has the focus.
    QTest::keyClick(main->tenantPane()->cboTenantList, Qt::Key_F11);
    QCOMPARE(main->isMaximized(), maximised);
    if (!maximised) {
        // The default 800 x 600 size is centred on 1024 x 768 at ((1024 − 800) / 2, (768 − 600) /
        // 2) = (112, 84). On an 800-pixel screen the window is maximised instead.
        QCOMPARE(main->size(), QSize(800, 600));
        QCOMPARE(main->pos(), QPoint(112, 84));
    }
    // Restoring also resets the divider to 394 on both screens.
    QCOMPARE(main->tenantPaneWidth(), 394);

    // The Preferences button does the same; F10 maximises.
    main->resize(700, 550);
    emit program.startup.preferences()->restoreDefaultWindowRequested();
    QCOMPARE(main->isMaximized(), maximised);
    QTest::keyClick(child<QLineEdit>(main->notesPage(), "txtNoteSubject"), Qt::Key_F10);
    QVERIFY(main->isMaximized());
}

void TestMainWindow::inputGroupsStepByFivePixels_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("fullHeight");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("firstInput");
    // The expanded heights are multiples of 5, so the notes group's 185 pixels take 37 steps.
    QTest::newRow("notes") << int(TfrmMain::NotesTab) << 185 << "Note"
                           << "dtpNoteDate";
    QTest::newRow("rent") << int(TfrmMain::RentTab) << 250 << "Rent"
                          << "cboMonth";
    QTest::newRow("account entries") << int(TfrmMain::AccountTab) << 225 << "Account Entry"
                                     << "dtpFeesDate";
}

void TestMainWindow::inputGroupsStepByFivePixels() {
    QFETCH(int, page);
    QFETCH(int, fullHeight);
    QFETCH(QString, noun);
    QFETCH(QString, firstInput);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    showActive(main);
    main->showPage(TfrmMain::Page(page));
    RecordPage* target = recordPage(main, page);
    CollapsibleInputGroup* group = target->inputGroup();
    QVERIFY(!group->isExpanded()); // the flags are false in a new store
    QCOMPARE(group->showButton()->toolTip(), QStringLiteral("Display New %1 Inputs").arg(noun));
    QCOMPARE(group->hideButton()->toolTip(), QStringLiteral("Hide New %1 Inputs").arg(noun));
    QVERIFY(group->showButton()->isVisible());
    QVERIFY(!target->newButton()->isChecked());

    // The expected heights are 5, 10, … up to fullHeight, one per step.
    QList<int> growing;
    for (int height = 5; height <= fullHeight; height += 5)
        growing << height;
    QCOMPARE(growing.size(), fullHeight / 5);
    // The spy records the height argument of every heightStepped signal, in order.
    QSignalSpy steps(group, &CollapsibleInputGroup::heightStepped);
    group->showButton()->click();
    QList<int> seen;
    for (const QList<QVariant>& step : steps)
        seen << step.first().toInt();
    QCOMPARE(seen, growing);
    QVERIFY(group->isExpanded());
    QCOMPARE(group->group()->height(), fullHeight);
    QVERIFY(!group->showButton()->isVisible());
    QVERIFY(target->newButton()->isChecked());
    // After expanding, focus moves to the first input of the group.
    QCOMPARE(QApplication::focusWidget(), main->findChild<QWidget*>(firstInput));

    steps.clear();
    group->hideButton()->click();
    seen.clear();
    for (const QList<QVariant>& step : steps)
        seen << step.first().toInt();
    // Collapsing reports the same heights in reverse, from fullHeight down to 5, then hides the
    // group.
    std::reverse(growing.begin(), growing.end());
    QCOMPARE(seen, growing);
    QVERIFY(!group->isExpanded());
    QVERIFY(!group->group()->isVisible());
    QVERIFY(!target->newButton()->isChecked());

    // The "New" button toggles as well, and the flag is stored at close.
    target->newButton()->click();
    QVERIFY(group->isExpanded());
    // Closing the window writes the expanded flag under the Show New key for that tab.
    main->close();
    const QSettings application(SettingsStore::applicationFile(), QSettings::IniFormat);
    const QString key = page == TfrmMain::NotesTab  ? QStringLiteral("Show New Note")
                        : page == TfrmMain::RentTab ? QStringLiteral("Show New Rent")
                                                    : QStringLiteral("Show New Fee");
    QCOMPARE(application.value(QStringLiteral("Startup Params/") + key).toBool(), true);
}

void TestMainWindow::actionsLeadToTheirPages_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("alreadyThere");
    QTest::addColumn<QString>("firstInput");
    QTest::addColumn<QString>("hint");
    // Each hint separates its two sentences with two carriage returns.
    const QString notes =
        "You are already on the Notes tab.\r\rFill in the appropriate information and click "
        "\"Record New Note.\"";
    const QString rent = "You are already on the Rent tab.\r\rFill in the appropriate information and click "
                         "\"Enter New Rent Payment.\"";
    const QString account = "You are already on the Account tab.\r\rFill in the appropriate information and "
                            "click \"Record New Account Entry.\"";
    // From the Tenant page, the button moves to the target page without a message. When that page
    // is already showing, an information hint is shown instead. Either way, the group ends
    // expanded and focused.
    QTest::newRow("Make a Note from the Tenant page")
        << "btnMakeANote" << int(TfrmMain::NotesTab) << false << "dtpNoteDate"
        << "";
    QTest::newRow("Make a Note on the Notes page")
        << "btnMakeANote" << int(TfrmMain::NotesTab) << true << "dtpNoteDate" << notes;
    QTest::newRow("Enter a Rent Payment on the Rent page")
        << "btnEnterARentPayment" << int(TfrmMain::RentTab) << true << "cboMonth" << rent;
    QTest::newRow("Make an Account Entry from the Tenant page")
        << "btnMakeAnAccountEntry" << int(TfrmMain::AccountTab) << false << "dtpFeesDate"
        << "";
    QTest::newRow("Make an Account Entry on the Account page")
        << "btnMakeAnAccountEntry" << int(TfrmMain::AccountTab) << true << "dtpFeesDate" << account;
}

void TestMainWindow::actionsLeadToTheirPages() {
    QFETCH(QString, action);
    QFETCH(int, page);
    QFETCH(bool, alreadyThere);
    QFETCH(QString, firstInput);
    QFETCH(QString, hint);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    showActive(main);
    // The starting page decides whether the hint appears.
    main->showPage(alreadyThere ? TfrmMain::Page(page) : TfrmMain::TenantTab);
    QVERIFY(!recordPage(main, page)->inputGroup()->isExpanded());

    // The action is pressed where the user finds it (the Tenant page, or the command that leads there).
    main->tenantPage()->findChild<QPushButton*>(action)->click();

    // The message list must be empty when the row has no hint, so an extra message fails the test.
    QCOMPARE(env.platform.messageTexts(), hint.isEmpty() ? QStringList() : QStringList{hint});
    if (!hint.isEmpty())
        QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
    QCOMPARE(main->pageControl()->currentIndex(), page);
    QVERIFY(recordPage(main, page)->inputGroup()->isExpanded());
    QCOMPARE(QApplication::focusWidget(), main->findChild<QWidget*>(firstInput));
}

void TestMainWindow::schoolEdition_data() {
    QTest::addColumn<QVariantMap>("school");
    QTest::addColumn<bool>("schoolLogo");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<bool>("housingSite");
    QTest::newRow("standard edition") << QVariantMap() << false << false << false;
    // A version code, a calendar flag and a school URL make every school item visible. The menu
    // texts come from the version code and the school name.
    QTest::newRow("school edition") << QVariantMap{{"Version/Version Code", "VIZ"},
                                                   {"School/Calendar", true},
                                                   {"School/CalendarURL", "https://viz.example/calendar"},
                                                   {"School/URL", "https://viz.example/housing"},
                                                   {"School/Name", "VIZ Off-Campus Housing"}}
                                    << true << true << true;
    // A school URL alone shows the housing item and the Information menu, but neither the logo nor
    // the calendar.
    QTest::newRow("housing site only")
        << QVariantMap{{"School/URL", "https://viz.example/housing"}, {"School/Name", "Housing"}} << false
        << false << true;
}

void TestMainWindow::schoolEdition() {
    QFETCH(QVariantMap, school);
    QFETCH(bool, schoolLogo);
    QFETCH(bool, calendar);
    QFETCH(bool, housingSite);
    TestEnvironment env(false);
    writeSettings(SettingsStore::schoolFile(), school);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    main->FormActivate();

    QCOMPARE(main->productPage()->imgSchool->isVisibleTo(main->productPage()), schoolLogo);
    const MainCommands& c = *main->commands();
    QCOMPARE(c.Schedule1->isVisible(), calendar);
    QCOMPARE(c.VIZOffCampusHousing1->isVisible(), housingSite);
    // The Information menu is shown when at least one of its items is.
    QCOMPARE(c.Information1->menuAction()->isVisible(), calendar || housingSite);
    // With no version code, the calendar item's text is just " Calendar".
    QCOMPARE(c.Schedule1->text(),
             school.value("Version/Version Code").toString() + QStringLiteral(" Calendar"));
    QCOMPARE(c.VIZOffCampusHousing1->text(), school.value("School/Name").toString());
    QCOMPARE(main->editionCode(), school.value("Version/Version Code").toString());
    QCOMPARE(main->productPage()->imgHestrum->toolTip(), QStringLiteral("Hestrum Digital"));
}

void TestMainWindow::missingPostSoundIsReportedOnce() {
    TestEnvironment env(false);
    // The platform is told the sound cannot be loaded before the program starts.
    env.platform.soundLoads = false;
    RunningProgram program;
    QVERIFY(program.started);
    // The failure is reported once during startup; later plays are silent, play nothing and add no
    // messages.
    QCOMPARE(env.platform.messageTexts(), QStringList{"Sound file \"Post.wav\" not found."});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    MainOperations::PlayPostSound();
    MainOperations::PlayPostSound();
    QCOMPARE(env.platform.soundsPlayed, 0);
    QCOMPARE(env.platform.messages.size(), 1);
}

void TestMainWindow::splashShowsTheSchoolLogoOnlyInTheSchoolEdition_data() {
    QTest::addColumn<QString>("versionCode");
    QTest::addColumn<bool>("schoolLogo");
    QTest::newRow("standard edition") << "" << false;
    QTest::newRow("school edition") << "VIZ" << true;
}

void TestMainWindow::splashShowsTheSchoolLogoOnlyInTheSchoolEdition() {
    QFETCH(QString, versionCode);
    QFETCH(bool, schoolLogo);
    TestEnvironment env(false);
    writeSettings(SettingsStore::schoolFile(), {{"Version/Version Code", versionCode}});
    TfrmSplash splash;
    // The splash screen has a fixed size and no frame. It becomes the splash singleton for as long
    // as it exists.
    QCOMPARE(splash.size(), QSize(358, 211));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.imgSchool->isVisibleTo(&splash), schoolLogo);
    QVERIFY(!splash.imgMarvane->pixmap().isNull());
    QCOMPARE(TfrmSplash::instance(), &splash);
    // stepCurrent advances the current splash by 18, from 10 to 28, the same step as the startup
    // progress list.
    splash.setProgress(10);
    TfrmSplash::stepCurrent();
    QCOMPARE(splash.progress(), 28);
}

void TestMainWindow::logosOfTheProductPage() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmMain* main = program.main();
    showActive(main);
    programSettings().Browser = QStringLiteral("/usr/bin/firefox");

    // The imgHestrum logo opens the maker's site in the browser, passed in double quotes.
    QTest::mouseClick(main->productPage()->imgHestrum, Qt::LeftButton);
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.launches.first().argument,
             QStringLiteral("\"https://www.hestrum-digital.example/\""));

    // Without a tenant in the list the product logo keeps the product page.
    QTest::mouseClick(main->productPage()->imgMarvane, Qt::LeftButton);
    QCOMPARE(main->pageControl()->currentIndex(), int(TfrmMain::ProductTab));
    const qint64 tenant = Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                                      {{QStringLiteral("LastName"), QStringLiteral("Lee")}});
    // The tenant dataset is reopened so that it lists the inserted row; only then does the product
    // logo lead to the Tenant tab.
    main->tenants()->sqlTenant->setSql(QStringLiteral("SELECT TenantID, LastName FROM Tenant"));
    main->tenants()->sqlTenant->open();
    QVERIFY(tenant > 0);
    QTest::mouseClick(main->productPage()->imgMarvane, Qt::LeftButton);
    QCOMPARE(main->pageControl()->currentIndex(), int(TfrmMain::TenantTab));
}

void TestMainWindow::firstRunWithoutNamedPropertyEndsTheProgram() {
    TestEnvironment env(false);
    // With false as the second argument, showing the window brings up frmInitialSetup.
    RunningProgram program(QSize(1280, 1024), false);
    QString shown;
    // Rejecting the setup window leaves no named property, and the program closes its main window.
    env.platform.expectModal([&](QDialog* window) {
        shown = window->objectName();
        return int(QDialog::Rejected);
    });
    TfrmMain* main = program.main();
    showActive(main);
    QCOMPARE(shown, QStringLiteral("frmInitialSetup"));
    // The window is hidden only after the event loop runs, so the check polls.
    QTRY_VERIFY(!main->isVisible());
    QVERIFY(env.platform.scriptDone());
}

void TestMainWindow::firstRunLeadsFromTheSetupToTheTenantQuestion() {
    TestEnvironment env(false);
    RunningProgram program(QSize(1280, 1024), false);
    // The callback inserts an owner, a building and one unit, as the setup window would, then
    // accepts.
    env.platform.expectModal([](QDialog*) {
        // The user sets up a property with one unit in the wizard.
        const qint64 owner = Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                                         {{QStringLiteral("TypeCode"), 2},
                                          {QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                          {QStringLiteral("LastName"), QStringLiteral("Ames")}});
        const qint64 property = Sql::insert(
            Connections::main(), QStringLiteral("Building"),
            {{QStringLiteral("Name"), QStringLiteral("Oak Court")}, {QStringLiteral("LandlordID"), owner}});
        Sql::insert(
            Connections::main(), QStringLiteral("Unit"),
            {{QStringLiteral("BuildingID"), property}, {QStringLiteral("Name"), QStringLiteral("A")}});
        // The data module's building and unit tables are refreshed so that they include the rows
        // just inserted.
        TfrmData::instance()->tblBuilding->refresh();
        TfrmData::instance()->tblUnit->refresh();
        return int(QDialog::Accepted);
    });
    // An accepted setup leads to this question; answering No keeps the program running without
    // opening tenant entry.
    env.platform.expectQuestion(
        QStringLiteral("The next step is to enter your tenants.  Would you like to add a "
                       "tenant now?"),
        Platform::No);
    TfrmMain* main = program.main();
    showActive(main);
    QVERIFY(env.platform.scriptDone());
    QVERIFY(main->isVisible());
    // The wizard's property is in the rental filter at once.
    QCOMPARE(main->tenantPane()->cboRental->count(), 2);
    QCOMPARE(main->tenantPane()->cboRental->itemText(1), QStringLiteral("Oak Court:  A"));
}

void TestMainWindow::administratorKeyOpensTheSetupWindow() {
    TestEnvironment env(false);
    RunningProgram program;
    TfrmMain* main = program.main();
    showActive(main);
    QString shown;
    env.platform.expectModal([&](QDialog* window) {
        shown = window->objectName();
        return int(QDialog::Accepted);
    });
    // Ctrl+Shift+F12 pressed on the tenant grid reaches the window and opens frmInitialSetup;
    // accepting it leaves the program running.
    QTest::keyClick(main->tenantPane()->grdTenant, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown, QStringLiteral("frmInitialSetup"));
    QVERIFY(main->isVisible());
}

MARVANE_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
