/*
 * Covers the tenant recycle bin. Sending a tenant there from the running program sets its Deleted
 * column to 1 after a confirmation. A tenant whose contract covers today or starts later is
 * refused with an information message instead. The recycle bin window lists only tenants with
 * Deleted set, restores them by clearing the flag, and deletes them permanently after a second
 * confirmation; their contracts, payments, fees and notes stay in their tables. Questions and
 * modal dialogs are answered by scripts set on the platform double before the click that raises
 * them, and every shown message is recorded for checking.
 */
#include "app/main_commands.h"
#include "app/tenant_pane.h"
#include "data/dataset.h"
#include "people/tenant_records.h"
#include "people/tenant_recycle_bin_window.h"
#include "support/test_environment.h"
#include "tenant_program.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

class TestTenantRecycleBin : public QObject {
    Q_OBJECT
private slots:
    void contractsKeepTenantsOutOfTheBin_data();
    void contractsKeepTenantsOutOfTheBin();
    void noSendsNothing();
    void restoreWithoutMiddleName();
    void permanentDeleteKeepsTheTenantsHistory();
    void permanentDeleteAskedNoKeepsTheTenant();
    void closingTheBinRebuildsTheTenantList();

private:
    // Looks up a tool button by object name; the tests use the result directly.
    static QToolButton* button(QWidget* window, const QString& name) {
        return window->findChild<QToolButton*>(name);
    }
};

void TestTenantRecycleBin::contractsKeepTenantsOutOfTheBin_data() {
    // Today is 2005-06-15 in the tests.
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("refusal");
    // The refusal names the tenant by first and last name only, though the tenant has a middle
    // name.
    const QString current = QStringLiteral("You cannot delete Ann Ames because he/she is a current tenant.");
    const QString future = QStringLiteral("You cannot delete Ann Ames because he/she has a future contract.");
    // Both contract ends count: a contract ending today or beginning today makes the tenant
    // current. Only a contract that ended yesterday or earlier lets the tenant go to the bin.
    QTest::newRow("ends today") << QDate(2004, 9, 1) << QDate(2005, 6, 15) << current;
    QTest::newRow("begins today") << QDate(2005, 6, 15) << QDate(2006, 5, 31) << current;
    QTest::newRow("ended yesterday") << QDate(2004, 9, 1) << QDate(2005, 6, 14) << QString();
    // A contract starting tomorrow is a future contract, which is refused with its own text.
    QTest::newRow("begins tomorrow") << QDate(2005, 6, 16) << QDate(2006, 5, 31) << future;
    QTest::newRow("long past") << QDate(2001, 1, 1) << QDate(2001, 12, 31) << QString();
}

void TestTenantRecycleBin::contractsKeepTenantsOutOfTheBin() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QString, refusal);
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    const qint64 id =
        TenantRows::insertTenant(QStringLiteral("Ann"), QStringLiteral("B"), QStringLiteral("Ames"));
    const qint64 contract = TenantRows::insertContract(id, begin, end);
    Sql::insert(Connections::main(), QStringLiteral("TenantNote"),
                {{QStringLiteral("TenantID"), id}, {QStringLiteral("Summary"), QStringLiteral("kept")}});
    program.listAndSelect(id);

    // A question is scripted only when the delete is allowed; a refused delete shows its
    // information message without asking.
    if (refusal.isEmpty())
        env.platform.expectQuestion(
            QStringLiteral("Are you sure you want to send Ann Ames to the Tenant Recycle Bin?"),
            Platform::Yes);
    program.main()->tenantPane()->btnDeleteTenant->click();
    QVERIFY(env.platform.scriptDone());
    // Either way exactly one message appears: the confirmation question or the refusal.
    QCOMPARE(env.platform.messages.size(), 1);
    if (refusal.isEmpty()) {
        QCOMPARE(env.platform.messages.at(0).icon, Platform::Icon::Confirmation);
        QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 1);
        // A binned tenant leaves the browser, which then has no tenant selected.
        QCOMPARE(program.browser()->currentTenantId(), 0);
    } else {
        QCOMPARE(env.platform.messages.at(0).icon, Platform::Icon::Information);
        QCOMPARE(env.platform.messages.at(0).text, refusal);
        QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 0);
        QCOMPARE(program.browser()->currentTenantId(), id);
    }
    // The tenant's contract and notes are not touched either way.
    QCOMPARE(
        TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM Contract WHERE ContractID = ?"), {contract}),
        1);
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM TenantNote WHERE TenantID = ?"), {id}),
             1);
}

void TestTenantRecycleBin::noSendsNothing() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    const qint64 id = TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"));
    program.listAndSelect(id);
    // The expected text is only the start of the full question.
    env.platform.expectQuestion(QStringLiteral("Are you sure you want to send Ann Ames"), Platform::No);
    // Uses the menu command instead of the pane button.
    program.main()->commands()->DeleteTenant1->trigger();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 0);
    QCOMPARE(program.browser()->currentTenantId(), id);
}

void TestTenantRecycleBin::restoreWithoutMiddleName() {
    TestEnvironment env;
    // The fourth argument places the tenant in the bin, as the Deleted checks below confirm.
    const qint64 ames =
        TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"), true);
    const qint64 listed = TenantRows::insertTenant(QStringLiteral("Cy"), QString(), QStringLiteral("Cole"));
    TfrmTenantRecycleBin window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Tenant Recycle Bin"));
    window.show();
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblRecycleBin")));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("grdRecycleBin"));
    // Only the binned tenant is listed; the second tenant, not in the bin, is left out.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Last Name"));
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Ames"));
    QVERIFY(button(&window, QStringLiteral("btnRestore"))->isEnabled());
    QVERIFY(button(&window, QStringLiteral("btnDelete"))->isEnabled());

    QTest::mouseClick(button(&window, QStringLiteral("btnRestore")), Qt::LeftButton);
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.at(0).icon, Platform::Icon::Confirmation);
    QCOMPARE(env.platform.messages.at(0).buttons, int(Platform::Ok));
    // The middle name is empty, so joining first, middle and last names with single spaces leaves
    // two spaces between the first and last names.
    QCOMPARE(env.platform.messages.at(0).text,
             QStringLiteral("Ann  Ames has been restored to your tenant list."));
    QCOMPARE(TenantRows::field(ames, QStringLiteral("Deleted")).toInt(), 0);
    QCOMPARE(TenantRows::field(listed, QStringLiteral("Deleted")).toInt(), 0);
    // Once the list is empty, Restore and Delete are disabled.
    QCOMPARE(grid->model()->rowCount(), 0);
    QVERIFY(!button(&window, QStringLiteral("btnRestore"))->isEnabled());
    QVERIFY(!button(&window, QStringLiteral("btnDelete"))->isEnabled());
}

void TestTenantRecycleBin::permanentDeleteKeepsTheTenantsHistory() {
    TestEnvironment env;
    const qint64 id =
        TenantRows::insertTenant(QStringLiteral("Ann"), QStringLiteral("B"), QStringLiteral("Ames"), true);
    const qint64 contract = TenantRows::insertContract(id, QDate(2003, 9, 1), QDate(2004, 5, 31));
    const QSqlDatabase db = Connections::main();
    // The payment, fee and note rows all point at the tenant, and the payment and fee also point
    // at its contract.
    Sql::insert(db, QStringLiteral("Payment"),
                {{QStringLiteral("TenantID"), id},
                 {QStringLiteral("ContractID"), contract},
                 {QStringLiteral("MonthID"), 9},
                 {QStringLiteral("Year"), 2003}});
    Sql::insert(db, QStringLiteral("Fee"),
                {{QStringLiteral("TenantID"), id},
                 {QStringLiteral("ContractID"), contract},
                 {QStringLiteral("Description"), QStringLiteral("Late fee")}});
    Sql::insert(db, QStringLiteral("TenantNote"),
                {{QStringLiteral("TenantID"), id}, {QStringLiteral("Summary"), QStringLiteral("Moved out")}});

    TfrmTenantRecycleBin window;
    window.show();
    env.platform.expectQuestion(
        QStringLiteral(
            "Are you sure you want to permanently delete Ann B Ames?  This action cannot be reversed."),
        Platform::Yes);
    QTest::mouseClick(button(&window, QStringLiteral("btnDelete")), Qt::LeftButton);
    QVERIFY(env.platform.scriptDone());
    // First the confirmation question, then a confirmation that the tenant was deleted.
    QCOMPARE(env.platform.messages.size(), 2);
    QCOMPARE(env.platform.messages.at(0).icon, Platform::Icon::Confirmation);
    QCOMPARE(env.platform.messages.at(1).icon, Platform::Icon::Confirmation);
    QCOMPARE(env.platform.messages.at(1).text, QStringLiteral("Ann B Ames has been permanently deleted."));
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM Tenant")), 0);
    // Each history table still holds its one row with the deleted tenant's id.
    for (const char* table : {"Contract", "Payment", "Fee", "TenantNote"})
        QCOMPARE(
            TenantRows::count(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TenantID = ?").arg(QLatin1String(table)), {id}),
            1);
    QCOMPARE(window.list()->rowCount(), 0);
}

void TestTenantRecycleBin::permanentDeleteAskedNoKeepsTheTenant() {
    TestEnvironment env;
    const qint64 id =
        TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"), true);
    TfrmTenantRecycleBin window;
    window.show();
    // The expected text is only the end part of the question.
    env.platform.expectQuestion(QStringLiteral("permanently delete Ann Ames?"), Platform::No);
    QTest::mouseClick(button(&window, QStringLiteral("btnDelete")), Qt::LeftButton);
    QVERIFY(env.platform.scriptDone());
    // The only message is the question; no deletion notice follows.
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 1);
    QCOMPARE(window.list()->rowCount(), 1);
}

void TestTenantRecycleBin::closingTheBinRebuildsTheTenantList() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    const qint64 id =
        TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"), true);
    // Rebuilds the browser's list; the only tenant is binned, so nothing is selected.
    program.browser()->SetTenantSQLStatement();
    QCOMPARE(program.browser()->currentTenantId(), 0);

    // The script restores the only binned tenant and then closes the bin with Escape.
    env.platform.expectModal([](QDialog* window) {
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnRestore")), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_Escape);
        return window->result();
    });
    program.main()->commands()->TenantRecycleBin1->trigger();
    QVERIFY(env.platform.scriptDone());
    // After the bin closes, the browser lists and selects the restored tenant.
    QCOMPARE(program.browser()->currentTenantId(), id);
}

MARVANE_TEST_MAIN(TestTenantRecycleBin)
#include "tst_tenant_recycle_bin.moc"
