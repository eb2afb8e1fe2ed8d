#include "contract_fixture.h"

#include "contracts/contract_chart_data.h"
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
};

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
    chart = ContractChartData::build(input, 2, env.platform.fixedToday);
    QVERIFY(!chart.noContractsNote);
    QCOMPARE(chart.bars.size(), 1);
    QCOMPARE(chart.bars[0].colour, ContractChartData::Colour::Red);
}

void TestContractChart::forSaleIsGreenOnlyWhileRunning() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 0, 2, 0);
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 bea = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"), true); // in the recycle bin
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
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Contract SET ForSale = 0 WHERE TenantID = ?"),
              {bea});
    QVERIFY(!ContractChartData::build(input, 0, env.platform.fixedToday).forSaleNote);
    input.showProposed = true;
    input.proposedBegin = QDate(2005, 6, 15);
    input.proposedEnd = QDate(2006, 5, 31);
    chart = ContractChartData::build(input, 0, env.platform.fixedToday);
    QCOMPARE(chart.bars[0].label, QStringLiteral("Conflicting Edited Contract with Ann Archer"));
    QCOMPARE(chart.bars[0].row, 0);
    QCOMPARE(chart.bars[2].row, 2);
}

void TestContractChart::captions_data() {
    QTest::addColumn<int>("beds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one bed") << 1 << "Contracts on Elm Court: 2B (supports 1 tenant)";
    QTest::newRow("four beds") << 4 << "Contracts on Elm Court: 2B (supports 4 tenants)";
    QTest::newRow("no count") << 0 << "Contracts on Elm Court: 2B";
}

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
    window.btnScrollRight->click();
    QCOMPARE(window.yearOffset(), 1);
    QVERIFY(!window.chartData().showToday);
    QCOMPARE(window.chartData().windowStart, QDate(2005, 7, 1));
    QCOMPARE(window.grdContracts->rowCount(), 1);
    QCOMPARE(window.grdContracts->item(0, 0)->text(), QStringLiteral("9/1/2006"));
    QCOMPARE(window.grdContracts->item(0, 4)->text(), QStringLiteral("$400.00"));
    window.btnScrollLeft->click();
    QVERIFY(window.chartData().showToday);
}

MARVANE_TEST_MAIN(TestContractChart)
#include "tst_contract_chart.moc"
