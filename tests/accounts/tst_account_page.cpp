/*
 * Qt Test cases that write rows, start the program on them, open the Account page for a tenant and
 * drive its widgets by object name. They then check the labels, the grid, the buttons, the stored
 * Fee rows and the scripted platform's messages, sounds and dialogs. Each test builds its own
 * AccountsProgram, whose callback runs before startup, so the page loads the rows the test added.
 * Dialog answers are registered with expectModal or expectQuestion before the click that opens the
 * dialog, and scriptDone is checked after it.
 */
#include "accounts/account_entries.h"
#include "accounts/account_page.h"
#include "accounts_program.h"
#include "common/widgets/vorn_mask.h"
#include "data/dataset.h"
#include "property/dataset_grid_widget.h"
#include "support/widget_lookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace RentFixture;

namespace {

// A disabled button fails the check with its object name, so the failure does not show up only
// later as a click that changed nothing.
void click(QWidget* button) {
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Amounts are decimal strings such as "40.5". The entry is stored through AccountEntries::insert
// rather than raw SQL, so it is written the way the application writes it.
qint64 addEntry(qint64 tenant, qint64 contract, const QDate& date, const QString& charge,
                const QString& credit, const QString& paid, const QString& description = QString()) {
    AccountEntry entry;
    entry.tenantId = tenant;
    entry.contractId = contract;
    entry.date = date;
    entry.charge = money(charge);
    entry.credit = money(credit);
    entry.paid = money(paid);
    entry.description = description;
    return AccountEntries::insert(entry);
}

// Counts every Fee row; the tests use it to see whether an account entry was stored or deleted.
int feeCount() {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Fee")).toInt();
}

} // namespace

// The Account page driven through its real widgets: the totals row, the new
// entry with its refusal, the contract list preset, the tenant without a
// contract, and editing and deleting an entry.
class TestAccountPage : public QObject {
    Q_OBJECT
private slots:
    void totalsShowInTheMoneyFormat_data();
    void totalsShowInTheMoneyFormat();
    void entryWithoutAmountIsRefused();
    void recordedEntryKeepsDateContractAndRetain();
    void contractListStartsOnTheCurrentOrNearestContract_data();
    void contractListStartsOnTheCurrentOrNearestContract();
    void tenantWithoutContractCannotRecord();
    void editingAnEntryUpdatesGridAndTotals();
    void deletingAnEntryAsksFirst_data();
    void deletingAnEntryAsksFirst();
};

// entries holds three strings per entry, in charge, credit, paid order. The page shows total
// charges in parentheses and a negative balance in parentheses, and a balance of zero as $0.00.
void TestAccountPage::totalsShowInTheMoneyFormat_data() {
    QTest::addColumn<QStringList>("entries"); // charge, credit, paid of each entry
    QTest::addColumn<QStringList>("totals");  // Charges, Credits, Paid, Balance
    QTest::newRow("no entries") << QStringList() << QStringList{"$0.00", "$0.00", "$0.00", "$0.00"};
    // Entry one is a 20.00 credit and entry two a 20.00 charge: Charges ($20.00), Credits $20.00,
    // and Balance 20 - 20 = $0.00.
    QTest::newRow("a credit and a charge of 20.00")
        << QStringList{"0", "20", "0", "20", "0", "0"} << QStringList{"($20.00)", "$20.00", "$0.00", "$0.00"};
    QTest::newRow("owes 75.00") << QStringList{"75", "0", "0"}
                                << QStringList{"($75.00)", "$0.00", "$0.00", "($75.00)"};
    // Entry one charges 75.00 and entry two charges 40.50 and pays 40.50. Charges are 75 + 40.50 =
    // 115.50, Paid is 40.50, and Balance is 40.50 - 115.50 = -75.00, shown as ($75.00).
    QTest::newRow("a charge and a payment of the same amount")
        << QStringList{"75", "0", "0", "40.5", "0", "40.5"}
        << QStringList{"($115.50)", "$0.00", "$40.50", "($75.00)"};
    // A payment of 1250 with nothing owed shows the thousands separator, $1,250.00, under both
    // Paid and Balance.
    QTest::newRow("paid ahead, thousands")
        << QStringList{"0", "0", "1250"} << QStringList{"$0.00", "$0.00", "$1,250.00", "$1,250.00"};
}

void TestAccountPage::totalsShowInTheMoneyFormat() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, totals);
    AccountsProgram program([&entries](AccountsProgram& p) {
        // Takes entries three at a time, all dated 1 June 2005; the loop needs first + 2 to be
        // inside the list before it reads a group.
        for (int first = 0; first + 2 < entries.size(); first += 3)
            addEntry(p.tenant, p.contract, QDate(2005, 6, 1), entries[first], entries[first + 1],
                     entries[first + 2]);
    });
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab);
    AccountPage* page = program.main()->accountPage();
    const QStringList shown{
        child<QLabel>(page, "lblTotalCharges")->text(), child<QLabel>(page, "lblTotalCredits")->text(),
        child<QLabel>(page, "lblTotalPaid")->text(), child<QLabel>(page, "lblTotalBalance")->text()};
    QCOMPARE(shown, totals);
    // One grid row per entry. The Edit and Delete buttons are enabled only when there is at least
    // one entry.
    QCOMPARE(child<DatasetGrid>(page, "grdFees")->model()->rowCount(), int(entries.size() / 3));
    QCOMPARE(child<QPushButton>(page, "spdbtnEditFees")->isEnabled(), !entries.isEmpty());
    QCOMPARE(child<QPushButton>(page, "spdbtnDeleteFee")->isEnabled(), !entries.isEmpty());
    QVERIFY(!child<QPushButton>(page, "spdbtnExportFees")->isEnabled());
    QVERIFY(child<QPushButton>(page, "spdbtnFeeReport")->isEnabled()); // the account report, even when empty
}

// Only a description is typed before recording. The page must refuse with its message, move the
// focus to the paid amount, store no Fee row and play no sound.
void TestAccountPage::entryWithoutAmountIsRefused() {
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab);
    AccountPage* page = program.main()->accountPage();
    QTest::keyClicks(child<QPlainTextEdit>(page, "txtDescription"), QStringLiteral("Nothing"));
    click(child<QPushButton>(page, "SpeedButton3"));
    QCOMPARE(program.env.platform.messageTexts().last(),
             QStringLiteral("Please fill in the appropriate fields before recording the account entry"));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(page, "ntmskPaidAmount"));
    QCOMPARE(feeCount(), 0);
    QCOMPARE(program.env.platform.soundsPlayed, 0);
}

void TestAccountPage::recordedEntryKeepsDateContractAndRetain() {
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab);
    AccountPage* page = program.main()->accountPage();
    auto* date = child<QDateEdit>(page, "dtpFeesDate");
    // Typing "6/2/2005" and leaving with Tab must store 2 June 2005, so the field reads the month
    // first.
    Typing::date(date, QStringLiteral("6/2/2005"));
    QTest::keyClicks(child<QPlainTextEdit>(page, "txtDescription"), QStringLiteral("Deposit \"top-up\""));
    Typing::into(child<TVornMask>(page, "ntmskCreditAmount"), QStringLiteral("12.5"));
    Typing::into(child<TVornMask>(page, "ntmskPaidAmount"), QStringLiteral("40"));
    QTest::mouseClick(child<QCheckBox>(page, "chkRetain"), Qt::LeftButton, {}, QPoint(6, 6));
    click(child<QPushButton>(page, "SpeedButton3"));

    // Read back from the database: only credit and paid were typed, so charge stays default Money,
    // and an entry typed in by hand carries no payment id.
    const std::vector<AccountEntry> stored = AccountEntries::ofTenant(program.tenant);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].date, QDate(2005, 6, 2));
    QCOMPARE(stored[0].description, QStringLiteral("Deposit \"top-up\""));
    QCOMPARE(stored[0].credit, money("12.5"));
    QCOMPARE(stored[0].paid, money("40"));
    QCOMPARE(stored[0].charge, Money());
    QCOMPARE(stored[0].contractId, program.contract);
    QVERIFY(stored[0].retain);
    QCOMPARE(stored[0].paymentId, qint64(0));
    // One sound on a recorded entry, against none when an entry is refused.
    QCOMPARE(program.env.platform.soundsPlayed, 1);

    // The amounts and the description are emptied; date, contract and the check box stay.
    for (const char* amount : {"ntmskDeferredAmount", "ntmskCreditAmount", "ntmskPaidAmount"})
        QCOMPARE(child<TVornMask>(page, QLatin1String(amount))->moneyValue(), Money());
    QVERIFY(child<QPlainTextEdit>(page, "txtDescription")->toPlainText().isEmpty());
    QCOMPARE(date->date(), QDate(2005, 6, 2));
    QCOMPARE(child<QComboBox>(page, "cboContract")->currentData().toLongLong(), program.contract);
    QVERIFY(child<QCheckBox>(page, "chkRetain")->isChecked());
    QCOMPARE(program.main()->tenantBrowser()->currentTenantId(), program.tenant);
    // The balance is credits plus paid less charges: 12.50 + 40.00 - 0 = $52.50.
    QCOMPARE(child<QLabel>(page, "lblTotalBalance")->text(), QStringLiteral("$52.50"));
    QCOMPARE(child<QPlainTextEdit>(page, "txtFeeDescription")->toPlainText(),
             QStringLiteral("Deposit \"top-up\""));
}

// Each row gives further contracts as begin, end pairs. With expected -1 the pairs go to Ann
// beside her 2005 contract, which is in force on 15 June 2005 and must be chosen. Otherwise they
// go to Bea, who has no contract in force, and expected indexes the added contracts in insertion
// order.
void TestAccountPage::contractListStartsOnTheCurrentOrNearestContract_data() {
    QTest::addColumn<QList<QDate>>("spans"); // begin, end of each further contract
    QTest::addColumn<int>("expected");       // -1: Ann's 2005 contract, else the further contract's index
    // Today is 15 June 2005.
    QTest::newRow("the contract in force today")
        << QList<QDate>{QDate(2004, 1, 1), QDate(2004, 12, 31)} << -1;
    // Bea's 2003 and 2004 contracts both ended before June 2005, so the later one, index 1, is
    // chosen.
    QTest::newRow("none in force: the latest that ended before the month")
        << QList<QDate>{QDate(2003, 1, 1), QDate(2003, 12, 31), QDate(2004, 1, 1), QDate(2004, 12, 31)} << 1;
    // Both contracts start after June 2005. The 2006 one is the earliest and was added second
    // (index 1), so insertion order does not decide the choice.
    QTest::newRow("none in force or before: the earliest after the month")
        << QList<QDate>{QDate(2007, 1, 1), QDate(2007, 12, 31), QDate(2006, 1, 1), QDate(2006, 12, 31)} << 1;
}

void TestAccountPage::contractListStartsOnTheCurrentOrNearestContract() {
    QFETCH(QList<QDate>, spans);
    QFETCH(int, expected);
    qint64 bea = 0;
    QList<qint64> further;
    AccountsProgram program([&](AccountsProgram& p) {
        // Ann keeps her 2005 contract; Bea has only the further ones unless none is expected of them.
        const qint64 owner =
            expected < 0 ? p.tenant : addTenant(QStringLiteral("Bea"), QStringLiteral("Brook"));
        // When Ann owns the further contracts, bea holds Ann's id, so show selects Ann in that
        // case too.
        bea = owner;
        for (int first = 0; first + 1 < spans.size(); first += 2)
            further << addContract(owner, p.property, spans[first], spans[first + 1]);
    });
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab, bea);
    auto* contracts = child<QComboBox>(program.main()->accountPage(), "cboContract");
    QCOMPARE(contracts->currentData().toLongLong(), expected < 0 ? program.contract : further[expected]);
    QVERIFY(contracts->isVisible());
    // The drop-down is sized to show every contract at once, plus one line.
    QCOMPARE(contracts->maxVisibleItems(), contracts->count() + 1);
}

void TestAccountPage::tenantWithoutContractCannotRecord() {
    qint64 bea = 0;
    AccountsProgram program(
        [&bea](AccountsProgram&) { bea = addTenant(QStringLiteral("Bea"), QStringLiteral("Brook")); });
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab, bea);
    AccountPage* page = program.main()->accountPage();
    QCOMPARE(child<QLabel>(page, "lblNoContract")->text(), QStringLiteral("Bea Brook has no contract"));
    QVERIFY(child<QLabel>(page, "lblNoContract")->isVisible());
    QVERIFY(!child<QComboBox>(page, "cboContract")->isVisible());
    QVERIFY(!child<QPushButton>(page, "SpeedButton3")->isEnabled());

    // Ann has one: the list is back.
    program.main()->tenantBrowser()->showAllAndSelect(program.tenant);
    QVERIFY(!child<QLabel>(page, "lblNoContract")->isVisible());
    QVERIFY(child<QComboBox>(page, "cboContract")->isVisible());
    QVERIFY(child<QPushButton>(page, "SpeedButton3")->isEnabled());
}

void TestAccountPage::editingAnEntryUpdatesGridAndTotals() {
    AccountsProgram program([](AccountsProgram& p) {
        addEntry(p.tenant, p.contract, QDate(2005, 5, 1), "10", "0", "0", QStringLiteral("Key"));
        addEntry(p.tenant, p.contract, QDate(2005, 6, 1), "25", "0", "0", QStringLiteral("Late fee"));
    });
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab);
    AccountPage* page = program.main()->accountPage();
    auto* grid = child<DatasetGrid>(page, "grdFees");
    // Clicks the centre of the second row's first cell; the next line checks that this selects the
    // Late fee entry.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    QCOMPARE(child<QPlainTextEdit>(page, "txtFeeDescription")->toPlainText(), QStringLiteral("Late fee"));
    // The edit dialog is modal, so its script is registered before Edit is clicked. The script
    // checks the dialog shows $25.00, types 20, presses OK and returns the dialog's result.
    program.env.platform.expectModal([](QDialog* window) {
        // The QCOMPARE sits in an inner void lambda because a failing QCOMPARE returns from the
        // function around it, and the outer script has to return the dialog result.
        [&] {
            QCOMPARE(child<QLineEdit>(window, "ntmskDeferredAmount")->text(), QStringLiteral("$25.00"));
        }();
        Typing::into(child<TVornMask>(window, "ntmskDeferredAmount"), QStringLiteral("20"));
        click(child<QPushButton>(window, "btnOK"));
        return window->result();
    });
    click(child<QPushButton>(page, "spdbtnEditFees"));
    QVERIFY(program.env.platform.scriptDone());
    // Grid column 1 shows the new amount, and the charges total 10 + 20 = 30, shown as ($30.00).
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("$20.00"));
    QCOMPARE(grid->currentIndex().row(), 1); // the edited entry stays selected
    QCOMPARE(child<QLabel>(page, "lblTotalCharges")->text(), QStringLiteral("($30.00)"));
}

void TestAccountPage::deletingAnEntryAsksFirst_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestAccountPage::deletingAnEntryAsksFirst() {
    QFETCH(bool, confirm);
    AccountsProgram program(
        [](AccountsProgram& p) { addEntry(p.tenant, p.contract, QDate(2005, 5, 1), "10", "0", "0"); });
    QVERIFY(program.startup);
    program.show(TfrmMain::AccountTab);
    AccountPage* page = program.main()->accountPage();
    // The question text, including its \r\r breaks, has to match exactly; the scripted answer
    // decides whether the entry is deleted.
    program.env.platform.expectQuestion(
        QStringLiteral("Are you sure you want to delete the selected account entry?\r\rThis action cannot be "
                       "reversed."),
        confirm ? Platform::Yes : Platform::No);
    click(child<QPushButton>(page, "spdbtnDeleteFee"));
    QVERIFY(program.env.platform.scriptDone());
    // Yes removes the Fee row, the grid row and the ($10.00) charge, and leaves Delete disabled
    // with nothing to delete. No keeps all of them. Either way Ann stays selected.
    QCOMPARE(feeCount(), confirm ? 0 : 1);
    QCOMPARE(child<DatasetGrid>(page, "grdFees")->model()->rowCount(), confirm ? 0 : 1);
    QCOMPARE(child<QLabel>(page, "lblTotalCharges")->text(),
             confirm ? QStringLiteral("$0.00") : QStringLiteral("($10.00)"));
    QCOMPARE(child<QPushButton>(page, "spdbtnDeleteFee")->isEnabled(), !confirm);
    QCOMPARE(program.main()->tenantBrowser()->currentTenantId(), program.tenant);
}

MARVANE_TEST_MAIN(TestAccountPage)
#include "tst_account_page.moc"
