/*
 * Drives the contract identity dialogs through their own widgets while a scripted platform answers
 * modal dialogs, questions and program launches and records messages and launches. Each test gets
 * a new TestEnvironment in init, and cleanup fails the test if any scripted answer was not used,
 * so every expectModal or expectQuestion a test queues must actually be reached. RentFixture
 * helpers add tenants, properties, contracts and payments. For the multiple-contracts window, a
 * TContractMonth gets its settings, tenant, month and year and is then calculated before the
 * window reads its rows. Modal callbacks run their checks inside a lambda that is called at once,
 * and only afterwards click a button and return the dialog's result.
 */
#include "../accounts/rent_fixture.h"
#include "accounts/rent_payments.h"
#include "contracts/assign_contract_id_window.h"
#include "contracts/multiple_contracts_dialog.h"
#include "contracts/no_contract_dialog.h"
#include "data/program_settings.h"
#include "data/transaction.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

using namespace RentFixture;

// The contract identity windows through their real widgets: "Multiple
// Contracts", "Tenants with no contracts" with "&Print", and "Rent Receipt
// Contract Assignment" run by the data structure upgrade and from the
// database utilities.
class TestContractIdentityWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void multipleContractsListsTheMonth();
    void dropDownOpensWithOneRowMoreThanItHasAtMostEight_data();
    void dropDownOpensWithOneRowMoreThanItHasAtMostEight();
    void cancelGivesNoContract();
    void noContractWindowShowsTheTenants();
    void printWritesTheListAndOpensTheSpreadsheet();
    void printWithoutASpreadsheetOffersTheSettings();
    void printWhenTheSpreadsheetDoesNotStartOffersTheSettings();
    void upgradeRunAssignsAndListsTenantsWithoutContracts();
    void utilitiesRunSaysProcessComplete();

private:
    // Owned per test: created in init and reset in cleanup, so settings and recorded platform
    // state never carry over from one test to the next.
    std::unique_ptr<TestEnvironment> m_env;
    // Points into m_env, so it is only valid between init and cleanup.
    ScriptedPlatform* platform() const { return &m_env->platform; }
    // A tenant with `count` contracts, all running in June 2005; returns the tenant.
    static qint64 tenantWithJuneContracts(int count);
    // Rows of id, display name and where the tenant was found. Both the window tests and the print
    // tests use them, and the print test expects them in this order in the written file.
    static QList<NoContractTenant> twoTenants() {
        return {{1, QStringLiteral("Cole, Cy"), QStringLiteral("Recycle Bin")},
                {2, QStringLiteral("Dahl, Di"), QStringLiteral("Tenant List")}};
    }
    // Finds a descendant by object name and returns null if none matches, so a renamed widget
    // dereferences null in the caller instead of failing a comparison.
    template <typename T> static T* child(QWidget* window, const char* name) {
        return window->findChild<T*>(QLatin1String(name));
    }
};

void TestContractIdentityWindows::init() {
    m_env = std::make_unique<TestEnvironment>();
}

void TestContractIdentityWindows::cleanup() {
    // Runs before m_env.reset because platform() dereferences it. The failure text lists the
    // unused scripted entries, joined with "; ".
    QVERIFY2(platform()->scriptDone(), qPrintable(platform()->unusedScript().join(QStringLiteral("; "))));
    m_env.reset();
}

// Contract i goes on its own property "Hall i+1", begins on June 1+i and ends June 30, so all of
// them overlap June 2005. For example, count 3 gives begin dates June 1, 2 and 3.
qint64 TestContractIdentityWindows::tenantWithJuneContracts(int count) {
    const qint64 tenant = addTenant();
    for (int i = 0; i < count; ++i)
        addContract(tenant, addProperty(QStringLiteral("Hall %1").arg(i + 1)), QDate(2005, 6, 1 + i),
                    QDate(2005, 6, 30));
    return tenant;
}

void TestContractIdentityWindows::multipleContractsListsTheMonth() {
    // With rounding off, the prorated amounts below compare as exact cents.
    programSettings().RoundRent = false;
    const qint64 tenant = addTenant();
    // The first contract ends June 14 and the second starts June 15, which splits June's 30 days
    // into the 14 and 16 checked in the Days Occupied column.
    const qint64 first = addContract(tenant, addProperty(QStringLiteral("Birch Hall")), QDate(2005, 1, 1),
                                     QDate(2005, 6, 14), money("300"), money("300"));
    const qint64 second = addContract(tenant, addProperty(QStringLiteral("Cedar Court")), QDate(2005, 6, 15),
                                      QDate(2005, 12, 31), money("600"), money("600"));
    // A 40 payment on the first contract for June. Row 0 then reads $140.00, $40.00 and $100.00:
    // 300 over 14 of 30 days is 140, and 140 less 40 is 100.
    addPayment(tenant, first, 6, 2005, money("40"), true);
    TContractMonth june;
    june.applySettings();
    june.setTenantID(tenant);
    june.setMonth(6);
    june.setYear(2005);
    // Calculate has to come after tenant, month and year are set, because the window's grid and
    // combo are built from the calculated rows.
    june.Calculate();

    // choose() shows the window through the platform, and this callback plays the user.
    platform()->expectModal([&](QDialog* window) {
        // A failed QCOMPARE returns only from this inner lambda, so the outer callback still
        // clicks OK and the modal loop ends instead of hanging.
        [&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Multiple Contracts"));
            QCOMPARE(child<QLabel>(window, "lblHeader")->text(), QStringLiteral("Header for June"));
            auto* grid = child<QTableWidget>(window, "grdContracts");
            QCOMPARE(grid->columnCount(), 5);
            QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Description"));
            QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("Days Occupied"));
            // The first column is fixed at 250. The loop below only requires every other column to
            // be at least as wide as its header text, so no title is clipped.
            QCOMPARE(grid->columnWidth(0), 250);
            for (int column = 1; column < 5; ++column) {
                const QString title = grid->horizontalHeaderItem(column)->text();
                QVERIFY2(grid->columnWidth(column) >=
                             grid->horizontalHeader()->fontMetrics().horizontalAdvance(title),
                         qPrintable(title));
            }
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1/1/2005 - 6/14/2005 in Birch Hall"));
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("$140.00"));
            QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("$40.00"));
            QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("$100.00"));
            QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("14"));
            QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("16"));
            auto* contracts = child<QComboBox>(window, "cboContract");
            QCOMPARE(contracts->count(), 2);
            QCOMPARE(contracts->itemText(1), QStringLiteral("6/15/2005 - 12/31/2005 in Cedar Court"));
            // The third argument of choose() preselects the second contract.
            QCOMPARE(contracts->currentData().toLongLong(), second); // preselected
            // Clicking any cell of row 0 moves the combo to that row's contract, overriding the
            // preselection.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(0, 3)).center());
            QCOMPARE(contracts->currentData().toLongLong(), first);
            QVERIFY(window->width() <= 800 && window->height() <= 600);
            QVERIFY(!grid->horizontalScrollBar()->isVisible()); // every column fits
        }();
        // OK accepts; the callback hands the dialog's result back to the platform as the modal
        // return value.
        QTest::mouseClick(child<QPushButton>(window, "btnOK"), Qt::LeftButton);
        return window->result();
    });
    // choose() returns the id left in the combo after OK, which is the first contract clicked
    // above.
    QCOMPARE(TfrmMultipleContracts::choose(june, QStringLiteral("Header for June"), second), first);
}

// The combo shows one row more than it has entries, capped at 8: 3 contracts give 4 rows, and 12
// give min(13, 8) = 8.
void TestContractIdentityWindows::dropDownOpensWithOneRowMoreThanItHasAtMostEight_data() {
    QTest::addColumn<int>("contracts");
    QTest::addColumn<int>("rows");
    QTest::newRow("three contracts: 4 rows") << 3 << 4;
    QTest::newRow("twelve contracts: 8 rows") << 12 << 8;
}

void TestContractIdentityWindows::dropDownOpensWithOneRowMoreThanItHasAtMostEight() {
    QFETCH(int, contracts);
    QFETCH(int, rows);
    TContractMonth june;
    june.applySettings();
    june.setTenantID(tenantWithJuneContracts(contracts));
    june.setMonth(6);
    june.setYear(2005);
    june.Calculate();
    TfrmMultipleContracts window(june);
    // SetupData fills the grid and combo without showing the window, so no modal has to be
    // scripted.
    window.SetupData();
    QCOMPARE(window.cboContract->count(), contracts);
    QCOMPARE(window.cboContract->maxVisibleItems(), rows);
    // Without a choice of the caller the first entry stands.
    QCOMPARE(window.chosenContractId(), june.rows().front().contractId);
}

void TestContractIdentityWindows::cancelGivesNoContract() {
    TContractMonth june;
    june.applySettings();
    june.setTenantID(tenantWithJuneContracts(2));
    june.setMonth(6);
    june.setYear(2005);
    june.Calculate();
    // Cancel rejects the dialog.
    platform()->expectModal([](QDialog* window) {
        QTest::mouseClick(child<QPushButton>(window, "btnCancel"), Qt::LeftButton);
        return window->result();
    });
    // A rejected dialog makes choose() return a zero id whatever was preselected.
    QVERIFY(!TfrmMultipleContracts::choose(june, QString(), 0));
}

void TestContractIdentityWindows::noContractWindowShowsTheTenants() {
    // Shown through the platform's showModal so that the scripted callback runs in place of a
    // user.
    TfrmNoContract window(twoTenants());
    platform()->expectModal([](QDialog* shown) {
        [&] {
            QCOMPARE(shown->windowTitle(), QStringLiteral("Tenants with no contracts"));
            auto* grid = child<QTableWidget>(shown, "grdTenants");
            // The grid header is hidden, and the labels checked below carry the column titles.
            QVERIFY(grid->horizontalHeader()->isHidden());
            QCOMPARE(grid->columnWidth(0), 198);
            QCOMPARE(grid->columnWidth(1), 131);
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Cole, Cy"));
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Recycle Bin"));
            QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Tenant List"));
            QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
            QStringList texts;
            for (QLabel* label : shown->findChildren<QLabel*>())
                texts << label->text();
            QVERIFY(texts.contains(QStringLiteral("Tenant Name")));
            QVERIFY(texts.contains(QStringLiteral("Found In")));
            QVERIFY(texts.contains(QStringLiteral("You have rent payments or account entries recorded for "
                                                  "some tenants who have no contract.")));
            QCOMPARE(child<QPushButton>(shown, "btnPrint")->text(), QStringLiteral("&Print"));
        }();
        // Close accepts the dialog, as the comparison at the end expects.
        QTest::mouseClick(child<QPushButton>(shown, "btnClose"), Qt::LeftButton);
        return shown->result();
    });
    QCOMPARE(platform()->showModal(&window), int(QDialog::Accepted));
}

void TestContractIdentityWindows::printWritesTheListAndOpensTheSpreadsheet() {
    // The report is written into the reports folder under a fixed name plus this extension, and is
    // then handed to this program.
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    programSettings().TabDelimitedFileExtension = QStringLiteral("txt");
    const QString path =
        m_env->path(QStringLiteral("reports/Tenants with financial receipts and no contract.txt"));
    {
        // A file already at the report path shows that printing overwrites it without a question.
        QVERIFY(QDir().mkpath(m_env->path(QStringLiteral("reports"))));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("an older list that is replaced without asking");
    }
    TfrmNoContract window(twoTenants());
    QTest::mouseClick(window.btnPrint, Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each tenant becomes one line: name, tab, where found, a trailing tab, then CRLF.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("Cole, Cy\tRecycle Bin\t\r\nDahl, Di\tTenant List\t\r\n"));
    QCOMPARE(platform()->launches.size(), 1);
    QCOMPARE(platform()->launches[0].program, QStringLiteral("/usr/bin/localc"));
    // The path is passed wrapped in double quotes because the report name contains spaces.
    QCOMPARE(platform()->launches[0].argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QVERIFY(platform()->messages.isEmpty());
}

void TestContractIdentityWindows::printWithoutASpreadsheetOffersTheSettings() {
    // A folder path is not taken as a spreadsheet program. The settings question is answered No,
    // and then nothing is launched or written.
    programSettings().Spreadsheet = QStringLiteral("C:\\");
    platform()->expectQuestion(
        QStringLiteral("You must select a spreadsheet program before printing.  Would you "
                       "like to select one now?"),
        Platform::No);
    TfrmNoContract window(twoTenants());
    QTest::mouseClick(window.btnPrint, Qt::LeftButton);
    QVERIFY(platform()->launches.isEmpty());
    QVERIFY(!QFile::exists(
        m_env->path(QStringLiteral("reports/Tenants with financial receipts and no contract.txt"))));
}

void TestContractIdentityWindows::printWhenTheSpreadsheetDoesNotStartOffersTheSettings() {
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    // The launch is reported as failing. The file is still written first, and a different question
    // about the file settings follows.
    platform()->launchSucceeds = false;
    platform()->expectQuestion(QStringLiteral("Your spreadsheet program will not respond.  Would you like to "
                                              "review your file settings now?"),
                               Platform::No);
    TfrmNoContract window(twoTenants());
    QTest::mouseClick(window.btnPrint, Qt::LeftButton);
    QCOMPARE(platform()->launches.size(), 1);
    // The report folder was made for it.
    QVERIFY(QFile::exists(
        m_env->path(QStringLiteral("reports/Tenants with financial receipts and no contract.txt"))));
}

void TestContractIdentityWindows::upgradeRunAssignsAndListsTenantsWithoutContracts() {
    const qint64 tenant = addTenant();
    const qint64 contract = addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    // Contract id 0 leaves the payment unassigned. The upgrade run then gives it the tenant's only
    // contract covering June 2005.
    const qint64 payment = addPayment(tenant, 0, 6, 2005, money("500"), false);
    // This tenant has a payment but no contract at all, so it is the only row in the list window.
    const qint64 lonely = addTenant(QStringLiteral("Di"), QStringLiteral("Dahl"));
    addPayment(lonely, 0, 6, 2005, money("500"), false);
    platform()->expectModal([](QDialog* list) {
        [&] {
            QCOMPARE(list->windowTitle(), QStringLiteral("Tenants with no contracts"));
            auto* grid = child<QTableWidget>(list, "grdTenants");
            QCOMPARE(grid->rowCount(), 1);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Dahl, Di"));
        }();
        QTest::mouseClick(child<QPushButton>(list, "btnClose"), Qt::LeftButton);
        return list->result();
    });
    // The upgrade run assigns the payments and lists contractless tenants in a modal, but adds no
    // completion message.
    TfrmAssignContractID::AssignContractIDs(ContractAssignment::Table::Payment);
    QCOMPARE(RentPayments::find(payment)->contractId, contract);
    QVERIFY(platform()->messages.isEmpty()); // no "Process complete." in the upgrade
    // No further modal is scripted, so this run over the Fee table must not open the list.
    TfrmAssignContractID::AssignContractIDs(ContractAssignment::Table::Fee); // nothing to list: no window
}

void TestContractIdentityWindows::utilitiesRunSaysProcessComplete() {
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 contract = addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    const qint64 payment = addPayment(tenant, 0, 6, 2005, money("500"), false);
    {
        // More rows than the grid reads at once, so that its query is still open while the assignment writes.
        Transaction many(Connections::main());
        // 600 more unassigned payments, their months cycling January to December through 1 + i %
        // 12. Together with the first payment, that makes the 601 assignments checked at the end.
        for (int i = 0; i < 600; ++i)
            addPayment(tenant, 0, 1 + i % 12, 2005, money("1"), true);
        // All 600 rows are committed in one transaction before the window opens its query.
        many.commit();
    }
    TfrmAssignContractID window(ContractAssignment::Table::Payment);
    // Run by itself, as from the utilities: the toolbar shows, Go stays hidden, and the run ends
    // with "Process complete.".
    window.setRunByItself(true);
    // Loads the grids before showing, so the labels and tenant contracts can be checked first.
    window.btnRefreshClick();
    QVERIFY(!window.tlbTools->isHidden());
    QVERIFY(window.btnGo->isHidden() || !window.btnGo->isVisibleTo(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Rent Receipt Contract Assignment"));
    QVERIFY(window.grdRows->model()->rowCount() >= 1);
    QCOMPARE(window.lblTenant->text(), QStringLiteral("Tenant: Archer, Ann"));
    QCOMPARE(window.grdTenantContracts->model()->rowCount(), 1);
    // By the time the callback runs, showing the window has already done the assignment and closed
    // it.
    platform()->expectModal([](QDialog* shown) {
        [&] { QVERIFY(!shown->isVisible()); }(); // it ran as it was shown, and closed
        return shown->result();
    });
    platform()->showModal(&window);
    QCOMPARE(platform()->messageTexts(), QStringList{"Process complete."});
    QCOMPARE(RentPayments::find(payment)->contractId, contract);
    // 601 = the 500 payment plus the 600 one-unit payments, all for the single contract.
    QCOMPARE(window.lastResult().assigned, 601);
    QCOMPARE(Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT COUNT(*) FROM Payment WHERE ContractID = ?"), {contract})
                 .toInt(),
             601);
}

MARVANE_TEST_MAIN(TestContractIdentityWindows)
#include "tst_contract_identity_windows.moc"
