/*
 * Tests the cleaner both directly and through its window. Each test builds its own TestEnvironment
 * and adds properties, tenants and contracts with the RentFixture helpers. It then makes a
 * contract hidden by rewriting its Contract row in SQL. The test either calls
 * HiddenContractCleaner::clean with a progress callback, or shows TfrmCleanContracts through
 * runWindow, which scripts the modal run on env.platform. Results are checked as row counts
 * through count, and as the texts and visibility of the window's widgets and the platform's
 * recorded messages.
 */
#include "../accounts/rent_fixture.h"
#include "contracts/clean_contracts_window.h"
#include "contracts/hidden_contract_cleaner.h"
#include "data/data_module.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace RentFixture;

// The hidden-contract cleaner: which contracts are hidden (unit missing, or
// in another property than the contract names), that it deletes exactly
// those with their schedule rows and keeps payments and account entries,
// and its window: the list of what it deleted, or "No hidden contracts found."
class TestHiddenContractCleaner : public QObject {
    Q_OBJECT
private slots:
    void whichContractsAreHidden_data();
    void whichContractsAreHidden();
    void neighboursAreBothDeletedAndListed();
    void nothingHiddenIsSaidOnce();

private:
    // Runs the statement on the main connection and reads its single scalar result as an int;
    // every check here passes a SELECT COUNT(*) statement.
    static int count(const QString& statement) { return Sql::scalar(Connections::main(), statement).toInt(); }
    // Shows the cleaner as the utilities do and returns its grid's rows.
    static QStringList runWindow(TestEnvironment& env, TfrmCleanContracts& window);
};

// The handler is registered with expectModal before showModal, and the window's cleaning has run
// by the time it is called. It copies each grid row as "tenant|begin|end", clicks Close and
// returns the dialog result that the click set.
QStringList TestHiddenContractCleaner::runWindow(TestEnvironment& env, TfrmCleanContracts& window) {
    QStringList rows;
    env.platform.expectModal([&](QDialog*) {
        // If the cleaner has not run yet, the dialog is rejected without reading anything, so the
        // returned list stays empty.
        if (!window.hasRun())
            return int(QDialog::Rejected);
        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("grdCleaned"));
        // A hidden grid means nothing was deleted, so rows stays empty; nothingHiddenIsSaidOnce
        // relies on this.
        if (!grid->isHidden()) {
            for (int row = 0; row < grid->rowCount(); ++row)
                rows << QStringList{grid->item(row, 0)->text(), grid->item(row, 1)->text(),
                                    grid->item(row, 2)->text()}
                            .join(QLatin1Char('|'));
        }
        window.findChild<QToolButton*>(QStringLiteral("btnClose"))->click();
        return window.result();
    });
    platform().showModal(&window);
    return rows;
}

// Each row names an SQL edit to make to the single contract and whether that contract must then be
// deleted. An empty change leaves the contract as created, in its own property's unit.
void TestHiddenContractCleaner::whichContractsAreHidden_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("unit in its property") << "" << false;
    QTest::newRow("unit in another property") << "unit elsewhere" << true;
    QTest::newRow("unit deleted without its contracts") << "unit missing" << true;
    QTest::newRow("no unit") << "no unit" << true;
    QTest::newRow("no property") << "no property" << true;
    // A BedroomType value with no matching bedroom type does not make the contract hidden, as long
    // as the unit is still in its property.
    QTest::newRow("bedroom type missing, unit in its property") << "bedroom type" << false;
}

// The contract sits in Birch Hall's unit with one schedule row and one payment. Cedar Court exists
// only so the "unit elsewhere" case has a real unit in another property to move the contract to.
void TestHiddenContractCleaner::whichContractsAreHidden() {
    QFETCH(QString, change);
    QFETCH(bool, hidden);
    TestEnvironment env;
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"));
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 contract = addContract(tenant, birch, QDate(2005, 1, 1), QDate(2005, 12, 31));
    addScheduleRow(contract, QDate(2005, 1, 1), money("500"));
    addPayment(tenant, contract, 1, 2005, money("500"), false);
    const QSqlDatabase db = Connections::main();
    // Only UnitID or BuildingID is changed, so "unit elsewhere" leaves the contract naming Birch
    // Hall while pointing at Cedar Court's unit.
    if (change == QLatin1String("unit elsewhere"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET UnitID = ?"), {cedar.unitId});
    else if (change == QLatin1String("unit missing"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET UnitID = 9999"));
    else if (change == QLatin1String("no unit"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET UnitID = NULL"));
    else if (change == QLatin1String("no property"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET BuildingID = NULL"));
    else if (change == QLatin1String("bedroom type"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET BedroomType = 7"));

    // Records every percent the cleaner reports. With this one contract the callback must be
    // called exactly once, with 100.
    QList<int> progress;
    const QList<HiddenContractCleaner::Cleaned> cleaned =
        HiddenContractCleaner::clean(db, [&](int percent) { progress << percent; });
    QCOMPARE(progress, QList<int>{100});
    QCOMPARE(cleaned.size(), hidden ? 1 : 0);
    // A deleted contract takes its ContractComplexRent schedule row with it; both counts go from 1
    // to 0 together.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), hidden ? 0 : 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent")), hidden ? 0 : 1);
    // Payments are financial history: they stay, to be assigned to another contract.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 1);
    if (hidden) {
        QCOMPARE(cleaned[0].contractId, contract);
        QCOMPARE(cleaned[0].tenantName, QStringLiteral("Ann Archer"));
        QCOMPARE(cleaned[0].beginDate, QDate(2005, 1, 1));
        QCOMPARE(cleaned[0].endDate, QDate(2005, 12, 31));
        // After a deletion, the data module must be flagged to rebuild vacancy figures.
        QVERIFY(env.data()->GetVacancyUpdateNeeded());
    }
}

// There are four contracts. "kept" stays in Ann's own property. "first" is moved onto Cedar
// Court's unit, and "second" is given a unit id with no row, so both are hidden. Bea's last
// contract is untouched, so two of the four are deleted and two remain.
void TestHiddenContractCleaner::neighboursAreBothDeletedAndListed() {
    TestEnvironment env;
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"));
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 bea = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"));
    const qint64 kept = addContract(ann, birch, QDate(2004, 9, 1), QDate(2005, 5, 31));
    const qint64 first = addContract(ann, birch, QDate(2005, 9, 1), QDate(2006, 5, 31));
    const qint64 second = addContract(bea, cedar, QDate(2005, 1, 15), QDate(2005, 8, 14));
    addContract(bea, cedar, QDate(2005, 9, 1), QDate(2006, 5, 31));
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Contract SET UnitID = ? WHERE ContractID = ?"),
              {cedar.unitId, first});
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Contract SET UnitID = 9999 WHERE ContractID = ?"),
              {second});

    TfrmCleanContracts window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Hidden Contract Cleaner"));
    const QStringList rows = runWindow(env, window);
    // The grid lists the deleted contracts in this order, with dates shown as month/day/year
    // without leading zeros.
    QCOMPARE(rows, (QStringList{"Ann Archer|9/1/2005|5/31/2006", "Bea Baker|1/15/2005|8/14/2005"}));
    // When something was deleted the list is the only report; no message box is shown.
    QVERIFY(env.platform.messages.isEmpty());
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblCleaned"))->isHidden());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblCleaned"))->text(),
             QStringLiteral("Contracts cleaned:"));
    QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 100);
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("grdCleaned"));
    QStringList headings;
    for (int column = 0; column < grid->columnCount(); ++column)
        headings << grid->horizontalHeaderItem(column)->text();
    QCOMPARE(headings, (QStringList{"Tenant Name", "Begin", "End"}));
    // The tenant-name column is kept at least 150 pixels wide.
    QVERIFY(grid->columnWidth(0) >= 150);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 2);
    // The two survivors are "kept" and Bea's untouched contract.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract WHERE ContractID = %1").arg(kept)), 1);
}

// A single contract in its own property's unit: nothing is hidden, so the window reports that once
// in an information message and hides the grid and its label.
void TestHiddenContractCleaner::nothingHiddenIsSaidOnce() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    TfrmCleanContracts window;
    const QStringList rows = runWindow(env, window);
    QVERIFY(rows.isEmpty());
    QCOMPARE(env.platform.messageTexts(), QStringList{"No hidden contracts found."});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
    QVERIFY(window.findChild<QTableWidget*>(QStringLiteral("grdCleaned"))->isHidden());
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblCleaned"))->isHidden());
    // Showing the window again does not run the cleaner again.
    window.show();
    // Processing events gives a second show any chance to start the cleaner again; the message
    // count stays at 1 and the contract is still there.
    QCoreApplication::processEvents();
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 1);
}

MARVANE_TEST_MAIN(TestHiddenContractCleaner)
#include "tst_hidden_contract_cleaner.moc"
