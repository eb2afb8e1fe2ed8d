/*
 * Checks the contract chart at two levels. Some tests call ContractChartData::build directly with
 * a year offset and today's date; the rest open TfrmContractChart and read its chart data, its
 * grid and the geometry of its widget. Each test writes tenants, units and contracts through the
 * fixture inside a fresh TestEnvironment, and the chart is then built from those rows plus the
 * optional proposed contract in ContractChartInput. The second argument of build is the year
 * offset: 0 is the window around today, and each step moves the window by a year.
 */
#include "contract_fixture.h"

#include "contracts/contract_chart_data.h"
#include "contracts/contract_chart_widget.h"
#include "contracts/contract_chart_window.h"
#include "support/test_environment.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace ContractFixture;

// The contract chart: its window of 23 months moved a year at a time, the
// bars with their rows and colours, the notes and the captions.
class TestContractChart : public QObject {
    Q_OBJECT
private slots:
    void barThickness_data();
    void barThickness();
    void proposedContractOutsideTheWindow();
    void forSaleIsGreenOnlyWhileRunning();
    void captions_data();
    void captions();
    void scrollingMovesTheWindowAndTheTodayMark();
    void chartStaysLegible_data();
    void chartStaysLegible();
};

// 0 and 3 rows both give 20, 8 rows give 7, and 12 and 15 rows both give 5, so the thickness stops
// shrinking by 12 rows at the latest.
void TestContractChart::barThickness_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("thickness");
    QTest::newRow("none") << 0 << 20;
    QTest::newRow("3") << 3 << 20;
    QTest::newRow("8") << 8 << 7;
    QTest::newRow("12") << 12 << 5;
    QTest::newRow("15") << 15 << 5;
}

void TestContractChart::barThickness() {
    QFETCH(int, rows);
    QFETCH(int, thickness);
    QCOMPARE(ContractChartData::barThickness(rows), thickness);
}

// The proposed contract (July 2007 to June 2008) falls outside the window at offset 0. There the
// chart shows no bars and the tenant wording of the note.
void TestContractChart::proposedContractOutsideTheWindow() {
    TestEnvironment env; // today 15 June 2005: the window runs 1 Jul 2004 - 1 Jun 2006
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    ContractChartInput input;
    input.mode = ContractChartInput::Mode::Tenant;
    input.tenantId = tenant;
    input.tenantName = QStringLiteral("Ann Archer");
    input.showProposed = true;
    input.proposedBegin = QDate(2007, 7, 1);
    input.proposedEnd = QDate(2008, 6, 30);
    ContractChartData chart = ContractChartData::build(input, 0, env.platform.fixedToday);
    QCOMPARE(chart.windowStart, QDate(2004, 7, 1));
    QCOMPARE(chart.windowEnd, QDate(2006, 6, 1));
    QVERIFY(chart.noContractsNote);
    QCOMPARE(chart.noContractsText,
             QStringLiteral("No contracts found in this time period with this tenant"));
    // Two years on, the window starts 1 July 2006 and ends 1 June 2008, which takes in the
    // proposal, so it appears as the only bar, in red.
    chart = ContractChartData::build(input, 2, env.platform.fixedToday);
    QVERIFY(!chart.noContractsNote);
    QCOMPARE(chart.bars.size(), 1);
    QCOMPARE(chart.bars[0].colour, ContractChartData::Colour::Red);
}

// Charts the unit while one of Ann's contracts is being edited. excludedContract keeps the
// contract under edit off the chart, so only its proposed dates can appear.
void TestContractChart::forSaleIsGreenOnlyWhileRunning() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 0, 2, 0);
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Bea is in the recycle bin, yet her contract is still drawn.
    const qint64 bea = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"), true); // in the recycle bin
    // This contract is for sale but ended on 14 June, the day before today.
    addContract(ann, unit, 2, QDate(2004, 8, 1), QDate(2005, 6, 14), {{QStringLiteral("ForSale"), 1}});
    const qint64 edited = addContract(ann, unit, 2, QDate(2005, 6, 15), QDate(2006, 5, 31));
    addContract(bea, unit, 2, QDate(2005, 1, 1), QDate(2005, 12, 31), {{QStringLiteral("ForSale"), 1}});
    ContractChartInput input;
    input.unitId = unit;
    input.unitCaption = QStringLiteral("Elm Court: 2B");
    input.tenantName = QStringLiteral("Ann Archer");
    input.excludedContract = edited;
    ContractChartData chart = ContractChartData::build(input, 0, env.platform.fixedToday);
    // Ended yesterday: navy. Bea's (binned, still charted) runs on: green.
    QCOMPARE(chart.bars.size(), 2);
    QCOMPARE(chart.bars[0].label, QStringLiteral("Bea Baker - Double"));
    QCOMPARE(chart.bars[0].colour, ContractChartData::Colour::Green);
    QCOMPARE(chart.bars[1].colour, ContractChartData::Colour::Navy);
    QVERIFY(chart.forSaleNote);
    // With Bea's flag cleared, the note goes, although Ann's ended contract still has ForSale = 1.
    // The note therefore follows only running contracts that are for sale.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Contract SET ForSale = 0 WHERE TenantID = ?"),
              {bea});
    QVERIFY(!ContractChartData::build(input, 0, env.platform.fixedToday).forSaleNote);
    // The proposal takes exactly the dates of the excluded contract being edited.
    input.showProposed = true;
    input.proposedBegin = QDate(2005, 6, 15);
    input.proposedEnd = QDate(2006, 5, 31);
    chart = ContractChartData::build(input, 0, env.platform.fixedToday);
    // The proposed bar comes first, on row 0, and pushes the two stored contracts down, so the
    // third bar lands on row 2.
    QCOMPARE(chart.bars[0].label, QStringLiteral("Conflicting Edited Contract with Ann Archer"));
    QCOMPARE(chart.bars[0].row, 0);
    QCOMPARE(chart.bars[2].row, 2);
}

// One bed gives the singular "tenant", four give the plural, and 0 leaves the count out of the
// title.
void TestContractChart::captions_data() {
    QTest::addColumn<int>("beds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one bed") << 1 << "Contracts on Elm Court: 2B (supports 1 tenant)";
    QTest::newRow("four beds") << 4 << "Contracts on Elm Court: 2B (supports 4 tenants)";
    QTest::newRow("no count") << 0 << "Contracts on Elm Court: 2B";
}

// FormActivate builds the chart. The count appears only in the window title, while the group box
// keeps the plain caption. With no contracts anywhere, the note uses the wording for a unit.
void TestContractChart::captions() {
    QFETCH(int, beds);
    QFETCH(QString, caption);
    TestEnvironment env;
    ContractChartInput input;
    input.unitCaption = QStringLiteral("Elm Court: 2B");
    input.bedCount = beds;
    TfrmContractChart window(input);
    window.FormActivate();
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.grpChart->title(), QStringLiteral("Contracts on Elm Court: 2B"));
    QVERIFY(window.chartData().noContractsNote);
    QCOMPARE(window.chartData().noContractsText,
             QStringLiteral("No contracts found in this time period for this unit"));
}

// Ann's only contract (September 2006 to May 2007) lies beyond the window around today.
void TestContractChart::scrollingMovesTheWindowAndTheTodayMark() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 1, 0, 0);
    addContract(tenant, unit, 1, QDate(2006, 9, 1), QDate(2007, 5, 31));
    ContractChartInput input;
    input.mode = ContractChartInput::Mode::Tenant;
    input.tenantId = tenant;
    input.tenantName = QStringLiteral("Ann Archer");
    TfrmContractChart window(input);
    window.FormActivate();
    QVERIFY(window.chartData().showToday);
    QCOMPARE(window.chartData().todayLabel, QStringLiteral("Jun 2005"));
    QCOMPARE(window.grdContracts->rowCount(), 0);
    // Scrolling right one year moves the window start to 1 July 2005. June 2005 now lies before
    // the window, so the today mark is hidden, and the contract falls inside, so it gets a grid
    // row.
    window.btnScrollRight->click();
    QCOMPARE(window.yearOffset(), 1);
    QVERIFY(!window.chartData().showToday);
    QCOMPARE(window.chartData().windowStart, QDate(2005, 7, 1));
    QCOMPARE(window.grdContracts->rowCount(), 1);
    // Column 0 shows the begin date in month/day/year form; column 4 shows the fixture's default
    // rent of 400 as money.
    QCOMPARE(window.grdContracts->item(0, 0)->text(), QStringLiteral("9/1/2006"));
    QCOMPARE(window.grdContracts->item(0, 4)->text(), QStringLiteral("$400.00"));
    window.btnScrollLeft->click();
    QVERIFY(window.chartData().showToday);
}

// Each size is run with 1, 1 plus a proposal, 4 and 12 contracts; the empty case is run at the
// opening size only.
void TestContractChart::chartStaysLegible_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("contracts");
    QTest::addColumn<bool>("proposed");
    // The window as it opens, as small as an 800 x 600 screen and the splitter
    // make it, and maximised on a large screen (months by their short names).
    for (const QSize& size : {QSize(760, 520), QSize(600, 380), QSize(1260, 980)}) {
        const QString name = QStringLiteral("%1x%2, ").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(name + "one contract")) << size << 1 << false;
        QTest::newRow(qPrintable(name + "one contract and the proposed one")) << size << 1 << true;
        QTest::newRow(qPrintable(name + "four contracts")) << size << 4 << false;
        QTest::newRow(qPrintable(name + "twelve contracts")) << size << 12 << false;
    }
    QTest::newRow("760x520, no contracts") << QSize(760, 520) << 0 << false;
}

// Bars a readable height and no taller, their text clear of the current
// month's line, and axis labels that do not run into each other.
void TestContractChart::chartStaysLegible() {
    // Every case puts 12 single beds on the unit, so the contracts never fill it.
    QFETCH(QSize, size);
    QFETCH(int, contracts);
    QFETCH(bool, proposed);
    TestEnvironment env; // today 15 June 2005: the window runs 1 Jul 2004 - 1 Jun 2006
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 12, 0, 0);
    for (int i = 0; i < contracts; ++i) {
        // Each runs across the current month, the first from its very start.
        const qint64 tenant = addTenant(QStringLiteral("Tenant"), QStringLiteral("Number %1").arg(i + 1));
        // i % 6 gives begin months of June, May and so on back to January 2005, then June again
        // for the seventh contract. Contract 1 (and contract 7 when there are 12) begins on 1 June
        // 2005, in the month of the today line.
        addContract(tenant, unit, 1, QDate(2005, 6 - i % 6, 1), QDate(2006, 5, 31));
    }
    ContractChartInput input;
    input.unitId = unit;
    input.unitCaption = QStringLiteral("Elm Court: 2B");
    input.bedCount = 12;
    input.tenantName = QStringLiteral("Ann Archer");
    input.showProposed = proposed;
    // The proposal runs from September 2004 to August 2005, also across today's month.
    input.proposedBegin = QDate(2004, 9, 1);
    input.proposedEnd = QDate(2005, 8, 31);
    TfrmContractChart window(input);
    window.resize(size);
    window.show();
    // Geometry is only final once the window is shown and exposed, so all measurements come after
    // this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ContractChartWidget* chart = window.chtContracts;
    QCOMPARE(chart->chart().bars.size(), contracts + (proposed ? 1 : 0));
    const int line = chart->fontMetrics().height();
    const QRect plot = chart->plotArea();
    const int todayX = chart->todayX();

    // Each bar must fit three limits: no taller than maxBarHeight, no taller than two text lines
    // plus a pixel, and under a third of the plot height. Each label must sit wholly to one side
    // of the today line and inside the visible part of its bar.
    for (int i = 0; i < chart->chart().bars.size(); ++i) {
        const QRect bar = chart->barRect(i);
        QVERIFY2(bar.height() <= chart->maxBarHeight(), qPrintable(QString::number(bar.height())));
        QVERIFY(bar.height() <= 2 * line + 1);
        QVERIFY(bar.height() < plot.height() / 3);
        const QRect label = chart->barLabelRect(i);
        if (contracts <= 4)
            QVERIFY(bar.height() >= line); // room for the text
        // A bar that starts at the today mark has its label placed to the right of the line, and
        // wide enough for the whole label text.
        if (chart->chart().bars[i].begin == chart->chart().todayMark) {
            // The line runs along the bar's start: the text follows it, whole.
            QVERIFY(label.left() > todayX + 1);
            QVERIFY(label.width() > chart->fontMetrics().horizontalAdvance(chart->chart().bars[i].label));
        }
        QVERIFY2(label.right() < todayX - 1 || label.left() > todayX + 1,
                 qPrintable(QStringLiteral("bar %1: %2..%3, line at %4")
                                .arg(i)
                                .arg(label.left())
                                .arg(label.right())
                                .arg(todayX)));
        QVERIFY(bar.intersected(plot).contains(label));
    }

    // The window has 23 month labels and spans parts of 2004, 2005 and 2006, hence three year
    // labels with 2005 in the middle.
    const QList<ContractChartWidget::AxisLabel> months = chart->monthLabels();
    const QList<ContractChartWidget::AxisLabel> years = chart->yearLabels();
    QCOMPARE(months.size(), 23);
    // Only above 1000 pixels wide do months get short names such as "Jul"; narrower windows show
    // the initial only.
    QCOMPARE(months.first().text, size.width() > 1000 ? QStringLiteral("Jul") : QStringLiteral("J"));
    QCOMPARE(years.size(), 3);
    QCOMPARE(years[1].text, QStringLiteral("2005"));
    const ContractChartWidget::AxisLabel today = chart->todayLabel();
    QCOMPARE(today.text, QStringLiteral("Jun 2005"));
    // Month and year labels must lie inside the widget, outside the plot and clear of the today
    // label, each ending before the next one starts.
    for (const QList<ContractChartWidget::AxisLabel>& row : {months, years}) {
        for (int i = 0; i < row.size(); ++i) {
            QVERIFY(chart->rect().contains(row[i].rect));
            QVERIFY(!row[i].rect.intersects(plot));
            QVERIFY(!row[i].rect.intersects(today.rect));
            if (i > 0)
                QVERIFY2(row[i - 1].rect.right() < row[i].rect.left(), qPrintable(row[i].text));
        }
    }
    QVERIFY(chart->rect().contains(today.rect));

    // The window opens to fit an 800 x 600 screen.
    const TfrmContractChart fresh(input);
    QVERIFY(fresh.minimumSizeHint().width() <= 800 && fresh.minimumSizeHint().height() <= 600);
    QVERIFY(fresh.width() <= 800 && fresh.height() <= 600);
}

MARVANE_TEST_MAIN(TestContractChart)
#include "tst_contract_chart.moc"
