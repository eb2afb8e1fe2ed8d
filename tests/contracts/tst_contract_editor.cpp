/*
 * Tests the contract editor as a user would drive it. Each test writes rows with the fixture in a
 * fresh TestEnvironment and opens a TfrmEditContract through newEditor or editEditor. Both follow
 * the same order: select the tenant, reload the property list, append or locate the contract,
 * build the editor, then call prepareNew or loadContract. The test works the controls by object
 * name through child<>. Questions and modal dialogs opened by the editor are answered by scripts
 * on the environment's platform (expectQuestion, expectModal), and the results are read back from
 * the editor and the database.
 */
#include "contract_fixture.h"

#include "common/regional.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/vorn_mask.h"
#include "contracts/contract_chart_widget.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_comment_dialog.h"
#include "contracts/contract_schedule.h"
#include "contracts/edit_contract_dialog.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace ContractFixture;

// The contract editor: the defaults of a new contract, the bedroom list, the
// date rules, the complex schedule, the comment, the checks with their charts
// and saving.
class TestContractEditor : public QObject {
    Q_OBJECT
private slots:
    void newContractDefaults_data();
    void newContractDefaults();
    void unitChoiceSetsBedroomsAndRents();
    void datePickersKeepTheOrder_data();
    void datePickersKeepTheOrder();
    void typedDateIsTakenAsTyped_data();
    void typedDateIsTakenAsTyped();
    void arrowKeysStillStepTheDate();
    void cancellingANewContractDropsItsScheduleRows();
    void savingGivesTheScheduleRowsTheContract();
    void clashWarningOpensTheTenantChartInRed();
    void fullUnitWarningOpensTheUnitChart();
    void placeMissingKeepsTheEditorOpen();
    void editingUnchangedSaves();
    void cancellingAnEditKeepsTheSchedule();
    void commentIsWrittenWithTheContract();

private:
    // The default program start equals the environment's today, which gives a new contract a begin
    // date of 1 July 2005.
    std::unique_ptr<TfrmEditContract> newEditor(TestEnvironment& env, qint64 tenant,
                                                const QDate& programStart = QDate(2005, 6, 15));
    // A new contract for Ann Archer in Birch Hall, shown and active; none when it cannot be activated.
    std::unique_ptr<TfrmEditContract> shownEditor(TestEnvironment& env);
    // The editor on an existing contract of the tenant; none when it cannot be selected.
    std::unique_ptr<TfrmEditContract> editEditor(TestEnvironment& env, qint64 tenant, qint64 contract);
};

namespace {

// Builds the "First Last" name the editor shows in its title.
QString name(qint64 tenant) {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT FirstName || ' ' || LastName FROM Tenant WHERE TenantID = ?"),
                       {tenant})
        .toString();
}

} // namespace

// The tenant is selected before the append, so the new contract row belongs to that tenant. The
// property list is reloaded so that units added after the environment was set up appear in the
// editor. The result of selectTenant is not checked here.
std::unique_ptr<TfrmEditContract> TestContractEditor::newEditor(TestEnvironment& env, qint64 tenant,
                                                                const QDate& programStart) {
    TenantDatasets& tenants = *env.tenants();
    selectTenant(tenants, tenant);
    env.data()->sqlBuildingWithUnit->refresh();
    tenants.tblContract->append();
    auto editor = std::make_unique<TfrmEditContract>(TfrmEditContract::Mode::New, *tenants.tblContract,
                                                     *env.data()->sqlBuildingWithUnit,
                                                     *env.data()->sqlBuildingUnit, tenant, name(tenant));
    editor->prepareNew(programStart);
    return editor;
}

// Returns null when the tenant is binned (selectTenant skips binned tenants) or when the contract
// is not among that tenant's contracts. loadContract reads the located row before the dataset
// enters edit state.
std::unique_ptr<TfrmEditContract> TestContractEditor::editEditor(TestEnvironment& env, qint64 tenant,
                                                                 qint64 contract) {
    TenantDatasets& tenants = *env.tenants();
    if (!selectTenant(tenants, tenant))
        return nullptr;
    env.data()->sqlBuildingWithUnit->refresh();
    if (!tenants.tblContract->locate(QStringLiteral("ContractID"), contract))
        return nullptr;
    auto editor = std::make_unique<TfrmEditContract>(TfrmEditContract::Mode::Edit, *tenants.tblContract,
                                                     *env.data()->sqlBuildingWithUnit,
                                                     *env.data()->sqlBuildingUnit, tenant, name(tenant));
    editor->loadContract(contract, ContractRecord::fromRow(*tenants.tblContract));
    tenants.tblContract->edit();
    return editor;
}

// Key and focus tests need an active window; when the platform cannot activate one, this returns
// null and the test's QVERIFY stops the test.
std::unique_ptr<TfrmEditContract> TestContractEditor::shownEditor(TestEnvironment& env) {
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    auto editor = newEditor(env, tenant);
    editor->show();
    QApplication::setActiveWindow(editor.get());
    if (!QTest::qWaitForWindowActive(editor.get()))
        return nullptr;
    return editor;
}

// The begin date is the rent begin day of the month after the program start, and the end date is a
// year later less a day. For example, 2 December 2004 with day 15 gives 15 January 2005 to 14
// January 2006, not 15 December 2004.
void TestContractEditor::newContractDefaults_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<QDate>("programStart");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::newRow("March 2004") << 1 << QDate(2004, 3, 20) << QDate(2004, 4, 1) << QDate(2005, 3, 31);
    QTest::newRow("December, day 15") << 15 << QDate(2004, 12, 2) << QDate(2005, 1, 15) << QDate(2006, 1, 14);
    QTest::newRow("June 2005") << 1 << QDate(2005, 6, 15) << QDate(2005, 7, 1) << QDate(2006, 6, 30);
}

void TestContractEditor::newContractDefaults() {
    QFETCH(int, rentBeginDay);
    QFETCH(QDate, programStart);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    TestEnvironment env;
    // Only prepareNew, run inside newEditor, uses the changed day here; it is set back to 1 right
    // after, and the checks below read what the editor already filled in.
    programSettings().RentBeginDay = rentBeginDay;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // One double room, so the bedroom list shows "Double Room (2 beds)" and the rents are the
    // fixture's 200 and 220. Gas and Internet are set on the unit and come through as ticked;
    // Water is not set and stays clear.
    addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 0, 1, 0,
            {{QStringLiteral("Gas"), 1},
             {QStringLiteral("Internet"), 1},
             {QStringLiteral("UtilitiesTenant"), 1}});
    auto editor = newEditor(env, tenant, programStart);
    programSettings().RentBeginDay = 1;

    QCOMPARE(editor->windowTitle(), QStringLiteral("Contract with Ann Archer"));
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpBeginDate")->date(), begin);
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpEndDate")->date(), end);
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpContractDate")->date(), env.platform.fixedToday);
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpDepositDate")->date(), env.platform.fixedToday);
    // A new contract hides the comment button and the for-sale box, starts in simple rent mode
    // with the complex panel hidden, and dates the contract and the deposit today.
    QVERIFY(child<QToolButton>(editor.get(), "btnComment")->isHidden());
    QVERIFY(child<QCheckBox>(editor.get(), "chkForSale")->isHidden());
    QCOMPARE(child<QComboBox>(editor.get(), "cboProperty")->currentText(), QStringLiteral("Birch Hall"));
    QCOMPARE(child<QComboBox>(editor.get(), "cboUnit")->currentText(), QStringLiteral("1A"));
    QCOMPARE(child<QComboBox>(editor.get(), "cboBedroom")->currentText(),
             QStringLiteral("Double Room (2 beds)"));
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskSSRent")->moneyValue(), Money::fromUnits(200));
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskFWRent")->moneyValue(), Money::fromUnits(220));
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskRentDueDay")->numericValue(), 1.0);
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskGracePeriod")->numericValue(), 5.0);
    QVERIFY(child<QCheckBox>(editor.get(), "chkGas")->isChecked());
    QVERIFY(child<QCheckBox>(editor.get(), "chkInternet")->isChecked());
    QVERIFY(!child<QCheckBox>(editor.get(), "chkWater")->isChecked());
    QVERIFY(child<QRadioButton>(editor.get(), "rdoTenant")->isChecked());
    QVERIFY(child<QRadioButton>(editor.get(), "rdoSimple")->isChecked());
    QVERIFY(child<QWidget>(editor.get(), "pnlComplex")->isHidden());
    QVERIFY(child<QToolButton>(editor.get(), "spdbtnCalendar")->isHidden());
}

// Unit 1A has 2 singles and 1 triple, so only types 1 and 3 are listed, and the first, the single,
// sets the rents to 100 and 110. Choosing index 1 picks the triple and sets 300 and 330.
void TestContractEditor::unitChoiceSetsBedroomsAndRents() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 hall = addProperty(QStringLiteral("Birch Hall"));
    addUnit(hall, QStringLiteral("1A"), 2, 0, 1);
    addUnit(hall, QStringLiteral("1B"), 0, 0, 0);
    addUnit(addProperty(QStringLiteral("Family Row"), 0, {{QStringLiteral("FamilyContract"), 1}}),
            QStringLiteral("House"), 1, 0, 0);
    auto editor = newEditor(env, tenant);

    QCOMPARE(child<QComboBox>(editor.get(), "cboBedroom")->count(), 2);
    QCOMPARE(editor->bedroomTypes(), (QList<int>{1, 3}));
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskSSRent")->moneyValue(), Money::fromUnits(100));
    child<QComboBox>(editor.get(), "cboBedroom")->setCurrentIndex(1);
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskSSRent")->moneyValue(), Money::fromUnits(300));
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskFWRent")->moneyValue(), Money::fromUnits(330));

    // A unit without bedrooms: the link to the rentals window, type 0, no rents.
    child<QComboBox>(editor.get(), "cboUnit")
        ->setCurrentIndex(child<QComboBox>(editor.get(), "cboUnit")->findText(QStringLiteral("1B")));
    QVERIFY(child<QComboBox>(editor.get(), "cboBedroom")->isHidden());
    QVERIFY(!child<QLabel>(editor.get(), "lblNoBedrooms")->isHidden());
    QVERIFY(child<QLabel>(editor.get(), "lblNoBedrooms")->text().contains(QStringLiteral(">bedrooms</a>")));
    QCOMPARE(editor->chosenBedroomType(), 0);
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskSSRent")->moneyValue(), Money());
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskGracePeriod")->minimumValue(), 5.0);

    // Another property: its first unit, and a family contract's grace period may be 0.
    child<QComboBox>(editor.get(), "cboProperty")
        ->setCurrentIndex(
            child<QComboBox>(editor.get(), "cboProperty")->findText(QStringLiteral("Family Row")));
    QCOMPARE(child<QComboBox>(editor.get(), "cboUnit")->currentText(), QStringLiteral("House"));
    QVERIFY(!child<QComboBox>(editor.get(), "cboBedroom")->isHidden());
    QCOMPARE(child<TVornMask>(editor.get(), "ntmskGracePeriod")->minimumValue(), 0.0);
    // A grace period of 0 then reaches the editor's record.
    child<TVornMask>(editor.get(), "ntmskGracePeriod")->setNumericValue(0);
    QCOMPARE(editor->record().gracePeriodDays, 0);
    child<QPushButton>(editor.get(), "btnCancel")->click();
}

// Leaving the End Date with an end on or before the begin date moves the begin date to the day
// before the end. For example, end 1 March 2005 against begin 1 July 2005 gives a begin of 28
// February 2005. Leaving the Begin Date with a begin on or after the end date moves the end date
// to the day after. Dates already in order stay as they are.
void TestContractEditor::datePickersKeepTheOrder_data() {
    QTest::addColumn<bool>("leavingEnd");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("expectedBegin");
    QTest::addColumn<QDate>("expectedEnd");
    QTest::newRow("end on the begin date")
        << true << QDate(2005, 7, 1) << QDate(2005, 7, 1) << QDate(2005, 6, 30) << QDate(2005, 7, 1);
    QTest::newRow("end before begin")
        << true << QDate(2005, 7, 1) << QDate(2005, 3, 1) << QDate(2005, 2, 28) << QDate(2005, 3, 1);
    QTest::newRow("begin on the end date")
        << false << QDate(2006, 6, 30) << QDate(2006, 6, 30) << QDate(2006, 6, 30) << QDate(2006, 7, 1);
    QTest::newRow("in order") << false << QDate(2005, 7, 1) << QDate(2005, 7, 2) << QDate(2005, 7, 1)
                              << QDate(2005, 7, 2);
}

void TestContractEditor::datePickersKeepTheOrder() {
    QFETCH(bool, leavingEnd);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QDate, expectedBegin);
    QFETCH(QDate, expectedEnd);
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    auto editor = newEditor(env, tenant);
    child<QDateEdit>(editor.get(), "dtpBeginDate")->setDate(begin);
    child<QDateEdit>(editor.get(), "dtpEndDate")->setDate(end);
    // Which control signals editingFinished decides which of the two dates is moved.
    emit(leavingEnd ? child<QDateEdit>(editor.get(), "dtpEndDate")
                    : child<QDateEdit>(editor.get(), "dtpBeginDate"))
        ->editingFinished();
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpBeginDate")->date(), expectedBegin);
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpEndDate")->date(), expectedEnd);
}

// Every format in the list gives 1 September 2026 or 15 December 2025; the two-digit year 26 is
// read as 2026. Text that is no date leaves the default begin date of 1 July 2005.
void TestContractEditor::typedDateIsTakenAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("begin");
    QTest::newRow("day, short month, year") << "1 Sep 2026" << QDate(2026, 9, 1);
    QTest::newRow("short date") << "9/1/2026" << QDate(2026, 9, 1);
    QTest::newRow("two-digit year") << "9/1/26" << QDate(2026, 9, 1);
    QTest::newRow("month name first") << "Sep 1, 2026" << QDate(2026, 9, 1);
    QTest::newRow("full month name") << "15 December 2025" << QDate(2025, 12, 15);
    QTest::newRow("no date keeps the date") << "soon" << QDate(2005, 7, 1);
}

// Typed over the selected Begin Date, then Tab: the date as typed, the focus
// on the End Date, which follows the begin date.
void TestContractEditor::typedDateIsTakenAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QDate, begin);
    TestEnvironment env;
    auto editor = shownEditor(env);
    QVERIFY(editor);
    auto* beginDate = child<QDateEdit>(editor.get(), "dtpBeginDate");
    auto* endDate = child<QDateEdit>(editor.get(), "dtpEndDate");
    QCOMPARE(beginDate->date(), QDate(2005, 7, 1));
    // Tab focus selects the whole date, so the keys typed next replace it.
    beginDate->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(beginDate, typed);
    QTest::keyClick(beginDate, Qt::Key_Tab);
    QCOMPARE(beginDate->date(), begin);
    // Whatever was typed, the field then shows the date in the regional short format.
    QCOMPARE(beginDate->text(), Regional::formatShortDate(begin));
    QWidget* focused = QApplication::focusWidget();
    // The focus may land on a child widget inside the End Date control, so a descendant of it
    // counts too.
    QVERIFY(focused == endDate || endDate->isAncestorOf(focused));
    // The end moves only when the new begin passes it. For example, 1 September 2026 pushes it to
    // 2 September 2026, while "soon" leaves it at 30 June 2006.
    QCOMPARE(endDate->date(), qMax(begin.addDays(1), QDate(2006, 6, 30)));
    editor->close();
}

// Tabbing into the date selects all of it; the arrow keys step its first part, the month.
void TestContractEditor::arrowKeysStillStepTheDate() {
    TestEnvironment env;
    auto editor = shownEditor(env);
    QVERIFY(editor);
    auto* beginDate = child<QDateEdit>(editor.get(), "dtpBeginDate");
    beginDate->setFocus(Qt::TabFocusReason);
    // With the whole date selected, Up steps the month, so 1 July 2005 becomes 1 August 2005.
    QTest::keyClick(beginDate, Qt::Key_Up);
    QCOMPARE(beginDate->date(), QDate(2005, 8, 1));
    editor->close();
}

void TestContractEditor::cancellingANewContractDropsItsScheduleRows() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Bea's contract and its one schedule row show that cancelling removes only rows that have no
    // contract.
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    const qint64 other = addContract(addTenant(QStringLiteral("Bea"), QStringLiteral("Baker")), unit, 1,
                                     QDate(2004, 1, 1), QDate(2004, 12, 31));
    ContractSchedule::addRow(other, QDate(2004, 2, 1), Money::fromUnits(10));
    auto editor = newEditor(env, tenant);
    child<QRadioButton>(editor.get(), "rdoComplex")->click();
    QVERIFY(!child<QWidget>(editor.get(), "pnlComplex")->isHidden());
    QVERIFY(child<QWidget>(editor.get(), "pnlRents")->isHidden());
    // Each insert adds the month after the last row, starting at the begin date: 7/1, 8/1 and 9/1
    // 2005.
    for (int i = 0; i < 3; ++i)
        child<QPushButton>(editor.get(), "btnInsertRent")->click();
    QCOMPARE(child<QTableWidget>(editor.get(), "grdComplexRent")->rowCount(), 3);
    QCOMPARE(child<QTableWidget>(editor.get(), "grdComplexRent")->item(0, 0)->text(),
             QStringLiteral("7/1/2005"));
    QCOMPARE(child<QTableWidget>(editor.get(), "grdComplexRent")->item(2, 0)->text(),
             QStringLiteral("9/1/2005"));
    // The three rows are already in the database, with no contract yet.
    QCOMPARE(ContractSchedule::unassignedRowCount(), 3);

    child<QPushButton>(editor.get(), "btnCancel")->click();
    QVERIFY(!editor->saved());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent WHERE ContractID IS NULL")), 0);
    QCOMPARE(ContractSchedule::rows(other).size(), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract WHERE TenantID = ?"), {tenant}), 0);
}

void TestContractEditor::savingGivesTheScheduleRowsTheContract() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    // Loads the sound that the editor plays on a successful save; the single sound counted below
    // is the proof of that save.
    MainOperations::LoadPostSound();
    auto editor = newEditor(env, tenant);
    child<QRadioButton>(editor.get(), "rdoComplex")->click();
    child<QPushButton>(editor.get(), "btnInsertRent")->click();
    child<QPushButton>(editor.get(), "btnInsertRent")->click();
    // Typed into the grid: stored at once, in the program's formats.
    child<QTableWidget>(editor.get(), "grdComplexRent")->item(1, 1)->setText(QStringLiteral("1,250.50"));
    child<QTableWidget>(editor.get(), "grdComplexRent")->item(0, 0)->setText(QStringLiteral("7/3/2005"));
    child<QTableWidget>(editor.get(), "grdComplexRent")->setCurrentCell(0, 0);
    child<QPushButton>(editor.get(), "btnDeleteRent")->click();
    child<QPushButton>(editor.get(), "btnInsertRent")->click();
    child<QPushButton>(editor.get(), "btnOK")->click();

    QVERIFY(editor->saved());
    QCOMPARE(env.platform.soundsPlayed, 1);
    const QList<ContractSchedule::Row> rows = ContractSchedule::rows(editor->contractId());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].dueDate, QDate(2005, 8, 1));
    // The amount typed as "1,250.50" reads back as 1250.5.
    QCOMPARE(rows[0].rentAmount, *Money::fromDecimalString(QStringLiteral("1250.5")));
    QCOMPARE(rows[1].dueDate, QDate(2005, 9, 1));
    QCOMPARE(ContractSchedule::unassignedRowCount(), 0);
    // A contract saved with a schedule is marked Complex.
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT Complex FROM Contract")).toInt(), 1);
}

// The new contract begins on the day the tenant's first one ends: the warning
// names the same day, "Yes" shows the tenant's contracts with the new one in
// red, and nothing is saved until the begin date moves a day.
void TestContractEditor::clashWarningOpensTheTenantChartInRed() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    // Ann's first contract ends on 1 July 2005, which is also the editor's default begin date.
    addContract(tenant, unit, 1, QDate(2004, 7, 1), QDate(2005, 7, 1));
    auto editor = newEditor(env, tenant);
    QCOMPARE(child<QDateEdit>(editor.get(), "dtpBeginDate")->date(), QDate(2005, 7, 1));

    env.platform.expectQuestion(
        QStringLiteral("The new contract cannot begin on the same day the old contract expires."),
        Platform::Yes);
    ContractChartData shown;
    QColor proposedColour;
    // The script reads the chart's data, samples a pixel near the top right of the first bar's
    // visible part to test its drawn colour, then closes the window with its own button.
    env.platform.expectModal([&](QDialog* dialog) {
        auto* chart = qobject_cast<TfrmContractChart*>(dialog);
        if (!chart)
            return int(QDialog::Rejected);
        shown = chart->chartData();
        const QRect bar = chart->chtContracts->barRect(0).intersected(chart->chtContracts->plotArea());
        proposedColour = chart->chtContracts->grab().toImage().pixelColor(bar.right() - 2, bar.top() + 1);
        chart->tlbtnClose->click();
        return int(QDialog::Accepted);
    });
    child<QPushButton>(editor.get(), "btnOK")->click();
    QVERIFY(env.platform.scriptDone());
    QVERIFY(!editor->saved());
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Warning);
    QCOMPARE(shown.windowCaption, QStringLiteral("Contracts with Ann Archer"));
    QCOMPARE(shown.bars.size(), 2);
    QCOMPARE(shown.bars[0].colour, ContractChartData::Colour::Red);
    QCOMPARE(shown.bars[0].label, QStringLiteral("Conflicting New Contract with Ann Archer"));
    QCOMPARE(shown.bars[1].colour, ContractChartData::Colour::Navy);
    QCOMPARE(proposedColour, QColor(Qt::red));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 1);

    // One day later the clash is gone, and the same editor saves the second contract.
    child<QDateEdit>(editor.get(), "dtpBeginDate")->setDate(QDate(2005, 7, 2));
    child<QPushButton>(editor.get(), "btnOK")->click();
    QVERIFY(editor->saved());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 2);
}

void TestContractEditor::fullUnitWarningOpensTheUnitChart() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // One single room, taken by Bea for all of 2005, which overlaps the default 1 July 2005 begin
    // date.
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    addContract(addTenant(QStringLiteral("Bea"), QStringLiteral("Baker")), unit, 1, QDate(2005, 1, 1),
                QDate(2005, 12, 31));
    auto editor = newEditor(env, tenant);
    env.platform.expectQuestion(
        QStringLiteral("All bedrooms of type \"Private Room (1 bed)\" in Birch Hall: 1A"), Platform::Yes);
    QString caption;
    QList<ContractChartData::Bar> bars;
    env.platform.expectModal([&](QDialog* dialog) {
        auto* chart = qobject_cast<TfrmContractChart*>(dialog);
        caption = dialog->windowTitle();
        if (chart)
            bars = chart->chartData().bars;
        return int(QDialog::Accepted);
    });
    child<QPushButton>(editor.get(), "btnOK")->click();
    QVERIFY(env.platform.scriptDone());
    QVERIFY(!editor->saved());
    // The unit chart shows the proposed contract first in red, then Bea's.
    QCOMPARE(caption, QStringLiteral("Contracts on Birch Hall: 1A (supports 1 tenant)"));
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[0].colour, ContractChartData::Colour::Red);
    QCOMPARE(bars[1].label, QStringLiteral("Bea Baker - Single"));

    // "No": the editor stays open and no chart is shown.
    env.platform.expectQuestion(QStringLiteral("All bedrooms of type"), Platform::No);
    child<QPushButton>(editor.get(), "btnOK")->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 1);
}

void TestContractEditor::placeMissingKeepsTheEditorOpen() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // With no property at all, nothing can be chosen, and OK stops with an information message
    // instead of writing.
    auto editor = newEditor(env, tenant); // no property at all
    child<QPushButton>(editor.get(), "btnOK")->click();
    QVERIFY(!editor->saved());
    QCOMPARE(
        env.platform.messageTexts().last(),
        QStringLiteral("Please select the property, the unit, and the bedroom before writing the contract"));
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Information);
}

void TestContractEditor::cancellingAnEditKeepsTheSchedule() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    const qint64 id = addContract(tenant, unit, 1, QDate(2005, 1, 1), QDate(2005, 12, 31),
                                  {{QStringLiteral("Complex"), 1}, {QStringLiteral("HasBeenViewed"), 1}});
    ContractSchedule::addRow(id, QDate(2005, 1, 1), Money::fromUnits(1200));
    ContractSchedule::addRow(id, QDate(2005, 7, 1), Money::fromUnits(1300));
    const auto opened = editEditor(env, tenant, id);
    QVERIFY(opened);
    TfrmEditContract& editor = *opened;
    // Each grid edit here reaches the database at once; cancelling must then put back both rows,
    // with their dates and amounts, as they were before.
    QCOMPARE(child<QTableWidget>(&editor, "grdComplexRent")->rowCount(), 2);
    // The grid writes at once: a changed amount, a deleted row and a new row.
    child<QTableWidget>(&editor, "grdComplexRent")->item(1, 1)->setText(QStringLiteral("99.00"));
    child<QTableWidget>(&editor, "grdComplexRent")->setCurrentCell(0, 0);
    child<QPushButton>(&editor, "btnDeleteRent")->click();
    child<QPushButton>(&editor, "btnInsertRent")->click();
    child<QPushButton>(&editor, "btnCancel")->click();

    QVERIFY(!editor.saved());
    const QList<ContractSchedule::Row> rows = ContractSchedule::rows(id);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].dueDate, QDate(2005, 1, 1));
    QCOMPARE(rows[0].rentAmount, Money::fromUnits(1200));
    QCOMPARE(rows[1].dueDate, QDate(2005, 7, 1));
    QCOMPARE(rows[1].rentAmount, Money::fromUnits(1300));
}

void TestContractEditor::editingUnchangedSaves() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // One double room holds 2 beds, so Bea's contract and Ann's can share it without the full-unit
    // warning.
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 0, 1, 0);
    addContract(addTenant(QStringLiteral("Bea"), QStringLiteral("Baker")), unit, 2, QDate(2005, 1, 1),
                QDate(2005, 12, 31));
    const qint64 id = addContract(tenant, unit, 2, QDate(2005, 1, 1), QDate(2005, 12, 31),
                                  {{QStringLiteral("HasBeenViewed"), 1},
                                   {QStringLiteral("GracePeriodDays"), 7},
                                   {QStringLiteral("Water"), 1},
                                   {QStringLiteral("DepositPaid"), Money::fromUnits(300).toDb()},
                                   {QStringLiteral("DepositCheckNumber"), QStringLiteral("1042")}});
    const auto opened = editEditor(env, tenant, id);
    QVERIFY(opened);
    TfrmEditContract& editor = *opened;
    QVERIFY(!child<QToolButton>(&editor, "btnComment")->isHidden());
    QCOMPARE(child<QComboBox>(&editor, "cboBedroom")->currentText(), QStringLiteral("Double Room (2 beds)"));
    QCOMPARE(child<TVornMask>(&editor, "ntmskSSRent")->moneyValue(), Money::fromUnits(400));
    QCOMPARE(child<TVornMask>(&editor, "ntmskGracePeriod")->numericValue(), 7.0);
    QCOMPARE(child<QLineEdit>(&editor, "txtCheckNumber")->text(), QStringLiteral("1042"));
    // An empty deposit date shows the begin date.
    QCOMPARE(child<QDateEdit>(&editor, "dtpDepositDate")->date(), QDate(2005, 1, 1));
    // Saving without a change keeps the same contract ID and adds no row; it clears HasBeenViewed
    // and keeps the stored columns.
    child<QPushButton>(&editor, "btnOK")->click();
    QVERIFY(editor.saved());
    QCOMPARE(editor.contractId(), id);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 2);
    QCOMPARE(count(QStringLiteral("SELECT HasBeenViewed FROM Contract WHERE ContractID = ?"), {id}), 0);
    QCOMPARE(count(QStringLiteral("SELECT Water FROM Contract WHERE ContractID = ?"), {id}), 1);
    // Money is stored at 10000 per unit, so the deposit of 300 reads back as 3000000.
    QCOMPARE(count(QStringLiteral("SELECT DepositPaid FROM Contract WHERE ContractID = ?"), {id}), 3000000);
}

void TestContractEditor::commentIsWrittenWithTheContract() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    const qint64 id = addContract(tenant, unit, 1, QDate(2005, 1, 1), QDate(2005, 12, 31),
                                  {{QStringLiteral("ForSaleComment"), QStringLiteral("Old note")}});
    const auto opened = editEditor(env, tenant, id);
    QVERIFY(opened);
    TfrmEditContract& editor = *opened;
    QString prefilled;
    // The comment dialog opens prefilled with the stored ForSaleComment; the script replaces the
    // text and accepts.
    env.platform.expectModal([&](QDialog* dialog) {
        auto* comment = qobject_cast<TfrmContractComment*>(dialog);
        prefilled = comment->txtComment->text();
        comment->txtComment->setText(QStringLiteral("Available from May; tenant moves home"));
        return int(QDialog::Accepted);
    });
    child<QToolButton>(&editor, "btnComment")->click();
    QCOMPARE(prefilled, QStringLiteral("Old note"));
    // The comment and the for-sale flag are written together when OK saves the contract.
    child<QCheckBox>(&editor, "chkForSale")->setChecked(true);
    child<QPushButton>(&editor, "btnOK")->click();
    QVERIFY(editor.saved());
    QCOMPARE(
        Sql::scalar(Connections::main(), QStringLiteral("SELECT ForSaleComment FROM Contract")).toString(),
        QStringLiteral("Available from May; tenant moves home"));
    QCOMPARE(count(QStringLiteral("SELECT ForSale FROM Contract")), 1);
}

MARVANE_TEST_MAIN(TestContractEditor)
#include "tst_contract_editor.moc"
