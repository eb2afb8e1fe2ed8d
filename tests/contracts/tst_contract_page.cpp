/*
 * Starts the whole program on a filled database through the small Program holder and checks the
 * Contract page by widget object names. It covers the tab chosen for the date, the hints on each
 * tab, the cover panel for a tenant without contracts, and writing, deleting, charting and
 * refusing contracts. SelectContractTab is also tested on its own with plain date periods, and the
 * startup cleanup of orphaned schedule rows is checked. Fixture rows must be added before
 * Program::start, because the program reads the database as it starts. Dialogs and questions are
 * answered through the environment's scripted platform.
 */
#include "contract_fixture.h"

#include "app/main_window.h"
#include "app/startup.h"
#include "common/widgets/collapsible_input_group.h"
#include "common/widgets/link_label.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_commands_ui.h"
#include "contracts/contract_page.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_tab_rule.h"
#include "contracts/edit_contract_dialog.h"
#include "people/tenant_page.h"
#include "support/running_program.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <QWidget>
#include <memory>

using namespace ContractFixture;

// The Contract page of the running program: the tabs and the contract in
// force, the cover panel, and writing, deleting and charting contracts from it.
class TestContractPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabRule_data();
    void tabRule();
    void pageSelectsTheContractInForce_data();
    void pageSelectsTheContractInForce();
    void contractWrittenThroughTheEditorAppearsOnThePage();
    void scheduleRowsWithoutAContractGoAtStart();
    void deleteAsksAndKeepsTheOtherContracts();
    void graphShowsTheTenantsContracts();
    void inactivePropertyRefusesEditAndGraph();
};

namespace {

// env is declared first, so it outlives startup when the holder is destroyed.
struct Program {
    TestEnvironment env;
    std::unique_ptr<Startup> startup;

    // Opens the program on whatever the fixture has written so far; false if startup could not be
    // created.
    bool start() {
        startup = startOnFilledDatabase(env);
        return startup != nullptr;
    }
    // main() and page() dereference startup, so they are only valid after start() returned true.
    TfrmMain* main() const { return startup->mainWindow(); }
    ContractPage* page() const { return main()->contractPage(); }
    // Tab texts in display order, read from the page's tabContracts bar.
    QStringList tabs() const {
        QStringList labels;
        for (int i = 0; i < child<QTabBar>(page(), "tabContracts")->count(); ++i)
            labels << child<QTabBar>(page(), "tabContracts")->tabText(i);
        return labels;
    }
};

} // namespace

void TestContractPage::initTestCase() {
    // Collapsible groups change with no step delay, so widgets reach their final state without
    // waiting.
    CollapsibleInputGroup::setStepDelay(0);
}

// The periods are 2003, then 2004 up to December 15, then 2005. A date inside a period gives its
// index. December 20, 2004 falls in a gap and gives the next period, 2. Before all gives 0, after
// all gives the last, and December 31, 2003 shows that an end date counts as inside its period.
void TestContractPage::tabRule_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("expected");
    QTest::newRow("a day in 2004") << QDate(2004, 3, 10) << 1;
    QTest::newRow("between 2004 and 2005") << QDate(2004, 12, 20) << 2;
    QTest::newRow("before all") << QDate(2002, 5, 1) << 0;
    QTest::newRow("after all") << QDate(2006, 3, 1) << 2;
    QTest::newRow("last day of 2003's") << QDate(2003, 12, 31) << 0;
}

void TestContractPage::tabRule() {
    QFETCH(QDate, today);
    QFETCH(int, expected);
    const QList<QPair<QDate, QDate>> periods{{QDate(2003, 1, 1), QDate(2003, 12, 31)},
                                             {QDate(2004, 1, 1), QDate(2004, 12, 15)},
                                             {QDate(2005, 1, 1), QDate(2005, 12, 31)}};
    QCOMPARE(SelectContractTab(periods, today), expected);
    // With no periods there is no tab to select, so the result is -1.
    QCOMPARE(SelectContractTab({}, today), -1);
}

void TestContractPage::pageSelectsTheContractInForce_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("expected");
    QTest::newRow("a day in 2004") << QDate(2004, 6, 15) << 1;
    QTest::newRow("after all") << QDate(2006, 6, 15) << 2;
}

void TestContractPage::pageSelectsTheContractInForce() {
    QFETCH(QDate, today);
    QFETCH(int, expected);
    Program program;
    // A fixed "today" makes the tab chosen at start depend on the row's date.
    program.env.platform.fixedToday = today;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    // Written out of order: the tabs follow the begin dates.
    addContract(tenant, unit, 1, QDate(2005, 1, 1), QDate(2005, 12, 31));
    // Marks this contract as transferred from another tenant; it appears as the transfer hint on
    // its tab.
    addContract(tenant, unit, 1, QDate(2003, 1, 1), QDate(2003, 12, 31),
                {{QStringLiteral("TransferredFromTenantID"),
                  addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"))}});
    // ForSale with a comment appears as a checked box whose tooltip is the comment.
    addContract(
        tenant, unit, 1, QDate(2004, 1, 1), QDate(2004, 12, 31),
        {{QStringLiteral("ForSale"), 1}, {QStringLiteral("ForSaleComment"), QStringLiteral("Ask Ann")}});
    QVERIFY(program.start());
    ContractPage* page = program.page();
    // The contracts were added in the order 2005, 2003, 2004, yet the tabs come out sorted by
    // begin date.
    QCOMPARE(program.tabs(),
             (QStringList{"1/1/2003 - 12/31/2003", "1/1/2004 - 12/31/2004", "1/1/2005 - 12/31/2005"}));
    QCOMPARE(child<QTabBar>(page, "tabContracts")->currentIndex(), expected);
    // The begin-date label equals the part of the selected tab's text before " - ".
    QCOMPARE(child<QLabel>(page, "lblBeginDate")->text(),
             program.tabs()[expected].section(QStringLiteral(" - "), 0, 0));
    QCOMPARE(child<QStackedWidget>(page, "pnlContractStack")->currentWidget(),
             child<QWidget>(page, "pnlContract"));
    QVERIFY(!child<QWidget>(page, "pnlContractNavigation")->isHidden());
    QCOMPARE(child<QLabel>(page, "lblContractCount")->text(), QStringLiteral("Ann Archer has 3 contracts"));
    QVERIFY(child<QPushButton>(page, "btnEditContract")->isEnabled());
    QVERIFY(child<QPushButton>(page, "btnGraphContract")->isEnabled());
    QVERIFY(child<QPushButton>(page, "btnExportContract")->isEnabled());
    QVERIFY(!child<QPushButton>(page, "btnTransferContract")->isEnabled());
    QVERIFY(child<QPushButton>(page, "btnDepositContract")->isEnabled());

    // Choosing a tab shows that contract with its hints.
    child<QTabBar>(page, "tabContracts")->setCurrentIndex(1);
    QVERIFY(child<QCheckBox>(page, "chkForSale")->isChecked());
    QCOMPARE(child<QCheckBox>(page, "chkForSale")->toolTip(), QStringLiteral("Ask Ann"));
    QVERIFY(child<LinkLabel>(page, "imgTransfer")->isHidden());
    child<QTabBar>(page, "tabContracts")->setCurrentIndex(0);
    QVERIFY(!child<LinkLabel>(page, "imgTransfer")->isHidden());
    QCOMPARE(child<LinkLabel>(page, "imgTransfer")->toolTip(),
             QStringLiteral("This contract was transferred from Bea Baker"));
    // Selecting tab 0 also moves the tenants module's contract record to that contract, as its
    // begin date shows.
    QCOMPARE(program.main()->tenants()->sqlContract->date(QStringLiteral("BeginDate")), QDate(2003, 1, 1));
}

void TestContractPage::contractWrittenThroughTheEditorAppearsOnThePage() {
    Program program;
    addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 0, 1, 0);
    QVERIFY(program.start());
    ContractPage* page = program.page();
    // With no contract, the stack shows the cover panel, and edit and delete are disabled.
    QCOMPARE(child<QStackedWidget>(page, "pnlContractStack")->currentWidget(),
             child<QWidget>(page, "pnlNoContract"));
    QCOMPARE(child<QLabel>(page, "lblNoContract")->text(), QStringLiteral("Ann Archer has no contract."));
    QVERIFY(!child<QPushButton>(page, "btnEditContract")->isEnabled());
    QVERIFY(!child<QPushButton>(page, "btnDeleteContract")->isEnabled());

    // Cancelled: nothing written, the cover stays.
    program.env.platform.expectModal([](QDialog* dialog) {
        child<QPushButton>(dialog, "btnCancel")->click();
        return int(QDialog::Rejected);
    });
    child<QPushButton>(page, "btnWriteContract")->click();
    QCOMPARE(child<QStackedWidget>(page, "pnlContractStack")->currentWidget(),
             child<QWidget>(page, "pnlNoContract"));

    QString caption;
    // Second scripted editor: accepted with its defaults, capturing the window title before it
    // closes.
    program.env.platform.expectModal([&](QDialog* dialog) {
        auto* editor = qobject_cast<TfrmEditContract*>(dialog);
        caption = editor->windowTitle();
        child<QPushButton>(editor, "btnOK")->click();
        return int(QDialog::Accepted);
    });
    // Opened from the tenant page's button, which leads to the same editor as the Contract page's
    // button.
    child<QPushButton>(program.main()->tenantPage(), "btnWriteAContract")->click();
    QVERIFY(program.env.platform.scriptDone());
    QCOMPARE(caption, QStringLiteral("Contract with Ann Archer"));
    QCOMPARE(child<QStackedWidget>(page, "pnlContractStack")->currentWidget(),
             child<QWidget>(page, "pnlContract"));
    // A single contract hides the navigation panel.
    QCOMPARE(program.tabs(), QStringList{"7/1/2005 - 6/30/2006"});
    QVERIFY(child<QWidget>(page, "pnlContractNavigation")->isHidden());
    QCOMPARE(child<QLabel>(page, "lblProperty")->text(), QStringLiteral("Birch Hall"));
    QCOMPARE(child<QLabel>(page, "lblUnit")->text(), QStringLiteral("1A"));
    QCOMPARE(child<QLabel>(page, "lblBedroom")->text(), QStringLiteral("Double Room (2 beds)"));
    QCOMPARE(child<QLabel>(page, "lblSSRent")->text(), QStringLiteral("$200.00"));
    QVERIFY(child<QPushButton>(page, "btnEditContract")->isEnabled());
    // Writing the contract also switches the main window to the Contract tab.
    QCOMPARE(program.main()->pageControl()->currentIndex(), int(TfrmMain::ContractTab));
}

// Rows typed for a contract that was never written, left by a program that
// stopped, are removed when the program starts; written contracts keep theirs.
void TestContractPage::scheduleRowsWithoutAContractGoAtStart() {
    Program program;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    const qint64 contract = addContract(tenant, unit, 1, QDate(2005, 1, 1), QDate(2005, 12, 31),
                                        {{QStringLiteral("Complex"), 1}});
    // One schedule row belongs to the written contract; the two rows inserted below have a NULL
    // ContractID.
    ContractSchedule::addRow(contract, QDate(2005, 1, 1), Money::fromUnits(450));
    for (int month = 1; month <= 2; ++month)
        Sql::exec(Connections::main(),
                  QStringLiteral("INSERT INTO ContractComplexRent (ContractID, DueDate, RentAmount) "
                                 "VALUES (NULL, ?, ?)"),
                  {SerialDate::toDb(QDate(2005, month, 1)), Money::fromUnits(700).toDb()});
    // Two orphaned rows before start and none after, while the written contract keeps its own row.
    QCOMPARE(ContractSchedule::unassignedRowCount(), 2);
    QVERIFY(program.start());
    QCOMPARE(ContractSchedule::unassignedRowCount(), 0);
    QCOMPARE(ContractSchedule::rows(contract),
             (QList<ContractSchedule::Row>{{QDate(2005, 1, 1), Money::fromUnits(450)}}));
}

void TestContractPage::deleteAsksAndKeepsTheOtherContracts() {
    Program program;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    addContract(tenant, unit, 1, QDate(2004, 7, 1), QDate(2005, 6, 30));
    const qint64 current = addContract(tenant, unit, 1, QDate(2005, 6, 1), QDate(2006, 6, 30));
    Q_UNUSED(current);
    QVERIFY(program.start());
    ContractPage* page = program.page();
    QCOMPARE(child<QTabBar>(page, "tabContracts")->count(), 2);

    // The first delete acts on the contract selected at start. It is answered No, so both
    // contracts remain.
    program.env.platform.expectQuestion(QStringLiteral("A contract should be deleted only"), Platform::No);
    child<QPushButton>(page, "btnDeleteContract")->click();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 2);

    // After moving to tab 0, the question is answered Yes and that contract is removed.
    child<QTabBar>(page, "tabContracts")->setCurrentIndex(0);
    program.env.platform.expectQuestion(QStringLiteral("This action cannot be reversed."), Platform::Yes);
    child<QPushButton>(page, "btnDeleteContract")->click();
    QVERIFY(program.env.platform.scriptDone());
    // The last message shown is the full delete question.
    QCOMPARE(program.env.platform.messageTexts().last(), ContractCommands::deleteQuestion());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 1);
    // Only the later contract is left, and with a single tab the navigation panel is hidden.
    QCOMPARE(program.tabs(), QStringList{"6/1/2005 - 6/30/2006"});
    QVERIFY(child<QWidget>(page, "pnlContractNavigation")->isHidden());
}

void TestContractPage::graphShowsTheTenantsContracts() {
    Program program;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    addContract(tenant, unit, 1, QDate(2004, 7, 1), QDate(2005, 6, 30));
    addContract(tenant, unit, 1, QDate(2005, 7, 1), QDate(2006, 6, 30));
    QVERIFY(program.start());
    ContractChartData shown;
    program.env.platform.expectModal([&](QDialog* dialog) {
        // The chart data is copied while the dialog is still open.
        shown = qobject_cast<TfrmContractChart*>(dialog)->chartData();
        return int(QDialog::Accepted);
    });
    child<QPushButton>(program.page(), "btnGraphContract")->click();
    QVERIFY(program.env.platform.scriptDone());
    QCOMPARE(shown.windowCaption, QStringLiteral("Contracts with Ann Archer"));
    QCOMPARE(shown.bars.size(), 2);
    QCOMPARE(shown.bars[0].begin, QDate(2005, 7, 1)); // the latest at the bottom
    QCOMPARE(shown.bars[0].colour, ContractChartData::Colour::Navy);
}

void TestContractPage::inactivePropertyRefusesEditAndGraph() {
    Program program;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // The property is marked Unactive. Each button shows only the inactive-property message; the
    // messages are cleared before each click so that every button is checked on its own.
    const qint64 unit = addUnit(addProperty(QStringLiteral("Old Mill"), 0, {{QStringLiteral("Unactive"), 1}}),
                                QStringLiteral("1A"), 2, 0, 0);
    addContract(tenant, unit, 1, QDate(2004, 7, 1), QDate(2005, 6, 30));
    QVERIFY(program.start());
    for (QPushButton* button : {child<QPushButton>(program.page(), "btnEditContract"),
                                child<QPushButton>(program.page(), "btnGraphContract")}) {
        program.env.platform.messages.clear();
        button->click();
        QCOMPARE(program.env.platform.messageTexts(),
                 QStringList{ContractCommands::inactivePropertyMessage()});
    }
}

MARVANE_TEST_MAIN(TestContractPage)
#include "tst_contract_page.moc"
