/*
 * Drives the monthly vacancy window through a scripted test platform. Each test seeds the
 * fixture's portfolio and sometimes prebuilds the stored vacancy table. It then scripts the
 * questions and modal dialogs it expects and calls OpenReport, which does not return until the
 * window's modal loop ends. Checks made inside the scripted handler see the live window. Checks
 * made afterwards look at the stored VacantUnit rows and at the update-needed and in-progress
 * flags the report leaves behind. Chart indexes count months from the first bar: 24 bars run from
 * 0 (July 2004) to 23 (June 2006).
 */
#include "vacancy_fixture.h"

#include "contracts/contract_chart_window.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/program_settings.h"
#include "property/dataset_grid_widget.h"
#include "property/generate_vacancy_report_dialog.h"
#include "property/vacancy_chart_widget.h"
#include "property/vacancy_table.h"
#include "property/vacancy_window.h"
#include "rental_fixture.h"
#include "support/test_environment.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

using namespace VacancyFixture;

// Opening the vacancy report (building it first, offering to rebuild stale
// data, the build already in progress), the window's chart and grids, moving
// between months, refreshing, charting a unit's contracts and exporting a
// month. Today is 15 June 2005: the chart runs from July 2004 to June 2006.
class TestVacancyWindow : public QObject {
    Q_OBJECT
private slots:
    void anEmptyReportIsBuiltThenShown();
    void staleDataCanBeShownAsItIs();
    void aBuildInProgressCanBeReset_data();
    void aBuildInProgressCanBeReset();
    void staleDataCanBeRebuilt_data();
    void staleDataCanBeRebuilt();
    void selectingAMonthShowsItsUnitsAndBeds();
    void refreshAsksWhenNothingChanged();
    void contractsAndExportOfTheSelectedUnitAndMonth();
    void progressWindowFollowsTheBuild();
};

namespace {

// Index of the current month's bar. Bar 23 is June 2006, so June 2005 is 23 - 12 = 11. January2005
// is then 11 - 5 = 6, and bars 6 to 17 are the twelve months of 2005 that the fixture works out by
// hand.
constexpr int June2005 = VacancyMonths::CurrentIndex;
constexpr int January2005 = June2005 - 5;

// Used with SELECT COUNT(*) on VacantUnit to see how many unit-month rows a build stored.
int rows(const QString& statement) {
    return ContractFixture::count(statement);
}

// Flattens a grid's model into one string per row, its cells' display texts joined by '|', so a
// whole grid can be compared with a literal list. A model without rows gives an empty list.
QStringList gridTexts(QAbstractItemView* grid) {
    QStringList texts;
    QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}

// Runs OpenReport and hands the window it shows to `inside`.
void openReport(TestEnvironment& env, const std::function<void(TfrmVacancy*)>& inside) {
    // The handler has to be scripted before OpenReport runs, because OpenReport blocks in the
    // window's modal loop. `inside` therefore runs while the window is open, and the handler's
    // return value is what ends the window.
    env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmVacancy*>(dialog);
        // Any other dialog is rejected with a warning naming it. An unexpected modal then shows up
        // in the log instead of being handed to `inside` as a vacancy window.
        if (!window) {
            qWarning("not the vacancy window: %s", qPrintable(dialog->objectName()));
            return int(QDialog::Rejected);
        }
        inside(window);
        return int(QDialog::Accepted);
    });
    TfrmVacancy::OpenReport(*env.data());
}

// Centre of bar `index` as the chart lays it out, so mouse events land on that bar whatever the
// widget's size.
QPoint barCentre(VacancyChartWidget* chart, int index) {
    return chart->barArea(index).center();
}

} // namespace

// Starts from an empty vacancy table, so opening the report has to build the data before the
// window appears.
void TestVacancyWindow::anEmptyReportIsBuiltThenShown() {
    TestEnvironment env;
    seed();
    QVERIFY(VacancyTable::isEmpty());
    bool shown = false;
    openReport(env, [&](TfrmVacancy* window) {
        shown = true;
        QCOMPARE(window->windowTitle(), QStringLiteral("Monthly Vacancies"));
        QVERIFY(!window->lblStale->isVisible());
        // 24 bars: the 11 months before June 2005, June 2005 itself and the 12 after it. The 2005
        // slice, bars 6 to 17, must equal the fixture's hand-worked totals, for example 3 in June
        // = 1A 1 + 1B -1 + 2A 3.
        QCOMPARE(window->chtVacancy->values().size(), 24);
        QCOMPARE(window->chtVacancy->values().mid(January2005, 12), vacantBeds2005());
        QCOMPARE(window->chtVacancy->labels()[June2005], QStringLiteral("Jun '05"));
        QCOMPARE(window->selectedMonth(), June2005);
        QCOMPARE(window->chtVacancy->selected(), June2005);
        QCOMPARE(window->grpMonth->title(), QStringLiteral("Vacancies for June 2005"));
        // The units grid's text takes the colour of the selected month's period, which is Current
        // for June 2005.
        QCOMPARE(window->grdUnits->palette().color(QPalette::Text),
                 VacancyChartWidget::colourOf(VacancyChartWidget::Period::Current));
        // Every unit of the month is listed, those without empty beds too.
        QCOMPARE(gridTexts(window->grdUnits),
                 (QStringList{"Aspen Hall|1A|1", "Aspen Hall|1B|-1", "Birch Court|2A|3"}));
        // The window must fit within 790 by 560 at its minimum size.
        QVERIFY(window->minimumSizeHint().width() <= 790 && window->minimumSizeHint().height() <= 560);
        RentalFixture::screenshot(window, QStringLiteral("vacancy"));
    });
    // `shown` proves the handler ran. Without it, a window that never opened would pass every
    // check made inside it.
    QVERIFY(shown);
    QVERIFY(env.platform.scriptDone());
    // Three counted units (1A, 1B and 2A; 3A's building is inactive) times 24 months gives 72
    // rows. The build also leaves both flags clear.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 3 * 24);
    QVERIFY(!env.data()->GetVacancyUpdateNeeded());
    QVERIFY(!env.data()->GetVacancyUpdateInProgress());
}

// The table is built before the new contract exists, so its June total stays at the fixture's 3.
// The contract takes one of 2A's three beds, which a rebuild would turn into 2.
void TestVacancyWindow::staleDataCanBeShownAsItIs() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    // A new contract fills 2A's triple from June: not in the stored data.
    ContractFixture::addContract(ContractFixture::addTenant("Kim", "Kay"), portfolio.unit2A, 3,
                                 day(2005, 6, 1), day(2005, 12, 31));
    // Setting the flag makes opening ask whether to rebuild. The scripted No keeps the stored
    // data, so the window shows the stale label and still shows 3 for June.
    env.data()->SetVacancyUpdateNeeded(true);
    env.platform.expectQuestion(QStringLiteral("Information used to generate the vacancy report has changed"),
                                Platform::No);
    openReport(env, [&](TfrmVacancy* window) {
        QVERIFY(window->lblStale->isVisible());
        QCOMPARE(window->lblStale->text(), QStringLiteral("May not reflect most recent information"));
        QCOMPARE(window->chtVacancy->values()[June2005], 3);
    });
    QVERIFY(env.platform.scriptDone());
    // The parts of the question are separated by carriage returns, with a blank paragraph before
    // the note about time.
    QCOMPARE(
        env.platform.messages.first().text,
        QStringLiteral("Information used to generate the vacancy report has changed since you last generated "
                       "a vacancy report.\rWould you like to re-generate the vacancy report to reflect the "
                       "most recent information?\r\rThis process may take a few moments."));
    // Declining the rebuild does not clear the flag.
    QVERIFY(env.data()->GetVacancyUpdateNeeded());
}

// Abort answers the in-progress notice by clearing the in-progress flag; OK leaves it set.
void TestVacancyWindow::aBuildInProgressCanBeReset_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stillInProgress");
    QTest::newRow("Abort resets") << int(Platform::Abort) << false;
    QTest::newRow("OK waits") << int(Platform::Ok) << true;
}

// Both flags are set as if another build were under way. The rebuild question is answered Yes, and
// the in-progress notice that follows takes the row's answer.
void TestVacancyWindow::aBuildInProgressCanBeReset() {
    QFETCH(int, answer);
    QFETCH(bool, stillInProgress);
    TestEnvironment env;
    seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    env.data()->SetVacancyUpdateNeeded(true);
    env.data()->SetVacancyUpdateInProgress(true);
    env.platform.expectQuestion(QStringLiteral("Information used to generate"), Platform::Yes);
    env.platform.expectQuestion(QStringLiteral("Vacancy data update is in progress."),
                                Platform::Button(answer));
    TfrmVacancy::OpenReport(*env.data()); // no window: nothing scripted for it
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(env.platform.messages.last().text,
             QStringLiteral(
                 "Vacancy data update is in progress.  Please try again in a few moments.\r\rIf you get "
                 "this notice again after several minutes, click Abort to reset the system."));
    // The notice offers exactly OK and Abort.
    QCOMPARE(env.platform.messages.last().buttons, int(Platform::Ok | Platform::Abort));
    QCOMPARE(env.data()->GetVacancyUpdateInProgress(), stillInProgress);
    // Neither answer builds anything, so the update-needed flag stays set in both rows.
    QVERIFY(env.data()->GetVacancyUpdateNeeded());
}

// Two ways the data counts as stale. In the first row the flag is set on a table built today. In
// the second the flag is clear but the table was built on 20 May, so the earlier build date alone
// must lead to the rebuild question.
void TestVacancyWindow::staleDataCanBeRebuilt_data() {
    QTest::addColumn<bool>("needUpdate");
    QTest::addColumn<QDate>("builtOn");
    QTest::newRow("something changed") << true << QDate(2005, 6, 15);
    QTest::newRow("built in May") << false << QDate(2005, 5, 20);
}

void TestVacancyWindow::staleDataCanBeRebuilt() {
    QFETCH(bool, needUpdate);
    QFETCH(QDate, builtOn);
    TestEnvironment env;
    const Portfolio portfolio = seed();
    VacancyTable::SetupVacancyTable(*env.data(), builtOn, 1);
    ContractFixture::addContract(ContractFixture::addTenant("Kim", "Kay"), portfolio.unit2A, 3,
                                 day(2005, 6, 1), day(2005, 12, 31));
    env.data()->SetVacancyUpdateNeeded(needUpdate);
    env.platform.expectQuestion(QStringLiteral("Information used to generate"), Platform::Yes);
    // After the Yes, the table is rebuilt with the new contract. June drops from 3 to 2 because
    // 2A's triple has one free bed fewer, and the stale label stays hidden.
    openReport(env, [&](TfrmVacancy* window) {
        QVERIFY(!window->lblStale->isVisible());
        QCOMPARE(window->chtVacancy->values()[June2005], 2);
    });
    QVERIFY(env.platform.scriptDone());
    // The rebuilt months must equal the months the report computes for today, whatever date the
    // old table was built for.
    QCOMPARE(VacancyTable::storedMonths(), VacancyMonths::report(env.platform.fixedToday, 1));
    QVERIFY(!env.data()->GetVacancyUpdateNeeded());
}

// The table is built for today and the flag cleared, so opening scripts no question.
void TestVacancyWindow::selectingAMonthShowsItsUnitsAndBeds() {
    TestEnvironment env;
    seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    env.data()->SetVacancyUpdateNeeded(false);
    openReport(env, [&](TfrmVacancy* window) {
        // Moving the unit query to 2A's row drives the spaces group: its title, the maximum
        // occupancy, and one row per free bed in June, three rows for June's three.
        QVERIFY(window->sqlVacantUnit->locate(QStringLiteral("UnitName"), QStringLiteral("2A")));
        QCOMPARE(window->grpSpaces->title(), QStringLiteral("Vacant Spaces in Birch Court: 2A"));
        QCOMPARE(window->lblMaxOccupancy->text(), QStringLiteral("3"));
        QCOMPARE(gridTexts(window->grdSpaces),
                 (QStringList{"Triple|$300.00|$330.00|5/31/2005|Indefinite",
                              "Triple|$300.00|$330.00|5/31/2005|Indefinite",
                              "Triple|$300.00|$330.00|Undetermined|8/25/2005"}));

        // A click on January's bar: January's units, 2A still current, in teal.
        QTest::mouseClick(window->chtVacancy, Qt::LeftButton, {}, barCentre(window->chtVacancy, January2005));
        QCOMPARE(window->selectedMonth(), January2005);
        QCOMPARE(window->grpMonth->title(), QStringLiteral("Vacancies for January 2005"));
        QCOMPARE(window->sqlVacantUnit->text(QStringLiteral("UnitName")), QStringLiteral("2A"));
        // January is before the current month, so the grid turns to the Past colour.
        QCOMPARE(window->grdUnits->palette().color(QPalette::Text),
                 VacancyChartWidget::colourOf(VacancyChartWidget::Period::Past));
        // In January 2A had one free bed (fixture row: 1), so one space row is left.
        QCOMPARE(gridTexts(window->grdSpaces), QStringList{"Triple|$300.00|$330.00|Undetermined|Indefinite"});

        // Dragging with the button held moves on; beyond the last bar is the last month.
        QTest::mousePress(window->chtVacancy, Qt::LeftButton, {}, barCentre(window->chtVacancy, January2005));
        QTest::mouseMove(window->chtVacancy, barCentre(window->chtVacancy, 20));
        QCOMPARE(window->selectedMonth(), 20);
        // x = width - 1 lies at the far right of the chart, past the last bar's centre, and still
        // selects bar 23.
        QTest::mouseMove(window->chtVacancy, QPoint(window->chtVacancy->width() - 1, 40));
        QTest::mouseRelease(window->chtVacancy, Qt::LeftButton, {},
                            QPoint(window->chtVacancy->width() - 1, 40));
        QCOMPARE(window->selectedMonth(), 23);
        QCOMPARE(window->grpMonth->title(), QStringLiteral("Vacancies for June 2006"));
        // June 2006 lies after the current month, so the grid turns to the Projected colour.
        QCOMPARE(window->grdUnits->palette().color(QPalette::Text),
                 VacancyChartWidget::colourOf(VacancyChartWidget::Period::Projected));
        // A click at the left edge selects bar 0, July 2004.
        QTest::mouseClick(window->chtVacancy, Qt::LeftButton, {}, QPoint(1, 40));
        QCOMPARE(window->grpMonth->title(), QStringLiteral("Vacancies for July 2004"));
    });
    QVERIFY(env.platform.scriptDone());
}

// The table is built for today with the flag left clear, so opening asks nothing. The contract is
// only added once the window is open.
void TestVacancyWindow::refreshAsksWhenNothingChanged() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    openReport(env, [&](TfrmVacancy* window) {
        // Written behind the report's back: only a refresh shows it.
        ContractFixture::addContract(ContractFixture::addTenant("Kim", "Kay"), portfolio.unit2A, 3,
                                     day(2005, 6, 1), day(2005, 12, 31));
        // With nothing flagged, a refresh asks first. The scripted No leaves the chart at the
        // stored 3.
        env.platform.expectQuestion(
            QStringLiteral("Marvane is currently displaying the most recent information."), Platform::No);
        QTest::mouseClick(window->tlbtnRefresh, Qt::LeftButton);
        QCOMPARE(window->chtVacancy->values()[June2005], 3);
        QCOMPARE(
            env.platform.messages.last().text,
            QStringLiteral("Marvane is currently displaying the most recent information.\rRefresh anyway?"));
        // Yes rebuilds: June becomes 2 with the new contract, and the selected month stays on
        // June.
        env.platform.expectQuestion(QStringLiteral("Refresh anyway?"), Platform::Yes);
        QTest::mouseClick(window->tlbtnRefresh, Qt::LeftButton);
        QCOMPARE(window->chtVacancy->values()[June2005], 2);
        QCOMPARE(window->selectedMonth(), June2005);
        // Once something has changed, a refresh rebuilds without asking.
        env.data()->SetVacancyUpdateNeeded(true);
        // Counting messages before the click shows that the refresh of flagged data raised none.
        const int questions = int(env.platform.messages.size());
        QTest::mouseClick(window->tlbtnRefresh, Qt::LeftButton);
        QCOMPARE(int(env.platform.messages.size()), questions);
        // The rebuild done by the refresh clears the flag.
        QVERIFY(!env.data()->GetVacancyUpdateNeeded());
    });
    QVERIFY(env.platform.scriptDone());
}

void TestVacancyWindow::contractsAndExportOfTheSelectedUnitAndMonth() {
    TestEnvironment env;
    seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    // Gives the Spreadsheet setting a value before exporting. The launch the export makes is then
    // checked through env.platform.launches.
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    QString caption;
    openReport(env, [&](TfrmVacancy* window) {
        QVERIFY(window->sqlVacantUnit->locate(QStringLiteral("UnitName"), QStringLiteral("2A")));
        // This is the one modal scripted inside the window: the contracts dialog opened by
        // tlbtnContracts. Only its caption is kept, and it is checked after the window closes.
        env.platform.expectModal([&](QDialog* dialog) {
            caption = dialog->windowTitle();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(window->tlbtnContracts, Qt::LeftButton);
        // The export writes the selected month, June 2005, to a text file under the data root's
        // reports folder.
        QTest::mouseClick(window->tlbtnExport, Qt::LeftButton);
    });
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(caption, QStringLiteral("Contracts on Birch Court: 2A (supports 3 tenants)"));
    const QString path = env.dataRoot() + QStringLiteral("reports/Vacancies for June 2005.txt");
    QCOMPARE(env.platform.launches.size(), 1);
    // The single launch gets the file's path wrapped in double quotes.
    QCOMPARE(env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Lines end in CRLF and fields are tab separated. The row checked is 2A's third space from the
    // grid, and it ends with a tab before the CRLF.
    QVERIFY(text.startsWith(
        QStringLiteral("Powered by Marvane\r\nVacancies for June 2005 (as of 6/15/2005)\r\n")));
    QVERIFY(text.contains(QStringLiteral("3\tTriple\t$300.00\t$330.00\tUndetermined\t8/25/2005\t\r\n")));
}

// Runs the progress dialog's build directly, without the report window, on a table that is still
// empty.
void TestVacancyWindow::progressWindowFollowsTheBuild() {
    TestEnvironment env;
    seed();
    TfrmGenerateVacancyReport progress(*env.data());
    QCOMPARE(progress.windowTitle(), QStringLiteral("Vacancy"));
    // A successful run returns true and leaves the dialog hidden, with the bar at 100.
    QVERIFY(progress.run());
    QVERIFY(!progress.isVisible());
    QCOMPARE(progress.prgProgress->value(), 100);
    QCOMPARE(progress.lblStage->text(), QStringLiteral("Gathering Vacancy Data . . ."));
    QVERIFY(!env.data()->GetVacancyUpdateInProgress());
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 3 * 24);

    // A failing build shows the engine's message and clears the in-progress flag.
    Sql::exec(Connections::main(), QStringLiteral("ALTER TABLE VacantSpace RENAME TO VacantSpaceAway"));
    Sql::exec(Connections::main(),
              QStringLiteral("CREATE VIEW VacantSpace AS SELECT * FROM VacantSpaceAway"));
    env.data()->SetVacancyUpdateNeeded(true);
    TfrmGenerateVacancyReport failing(*env.data());
    QVERIFY(!failing.run());
    // The schema is restored right after run(), before any check can return early, so the table is
    // back under its own name.
    Sql::exec(Connections::main(), QStringLiteral("DROP VIEW VacantSpace"));
    Sql::exec(Connections::main(), QStringLiteral("ALTER TABLE VacantSpaceAway RENAME TO VacantSpace"));
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    QVERIFY(!env.data()->GetVacancyUpdateInProgress());
    QVERIFY(env.data()->GetVacancyUpdateNeeded());
    // The failed build keeps the first build's 72 rows and leaves the update-needed flag set.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 3 * 24);
}

MARVANE_TEST_MAIN(TestVacancyWindow)
#include "tst_vacancy_window.moc"
