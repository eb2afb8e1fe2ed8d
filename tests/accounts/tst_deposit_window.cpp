/*
 * Drives the deposit window through a started program on a filled database, pressing the Contract
 * page's Deposit button and acting inside the modal window from the platform's modal hook. The
 * tests read the grids, totals and refund fields, then check what reaches the Contract and Fee
 * rows. That is nothing when the window is unchanged, and the refund when it closes by button or
 * Escape. Edits made in the entry and contract editors opened from rows also reach them, as does
 * the interest rate, kept or removed, while a refund over a row changed by another writer is
 * refused. The export test checks the written files and the launch arguments the test platform
 * records.
 */
#include "../contracts/contract_fixture.h"
#include "accounts/deposit_window.h"
#include "accounts/edit_account_entry_dialog.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "common/widgets/collapsible_input_group.h"
#include "common/widgets/vorn_mask.h"
#include "contracts/contract_commands_ui.h"
#include "contracts/contract_page.h"
#include "contracts/edit_contract_dialog.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "deposit_fixture.h"
#include "support/running_program.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace RentFixture;
using namespace DepositFixture;

// The "Deposit" window opened from the Contract page's "Deposit" button and
// driven through its widgets: the settlement it shows, the refund written
// when a changed window closes (and only then), the rows that open what
// they stand for, the interest rate, and the two exports.
class TestDepositWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheSettlementAndWritesNothingUnchanged();
    void changedRefundIsWrittenOnClose_data();
    void changedRefundIsWrittenOnClose();
    void rowsOpenWhatTheyStandFor();
    void depositRowRunsTheContractEditor();
    void inactivePropertyRefusesTheWindow();
    void interestRateAddsInterestAndIsKept();
    void exportsWriteFilesWithoutSaving();
    void refundOverAChangedContractKeepsTheWindowOpen();
};

namespace {

// One running program per test: its environment and the startup that owns the main window.
struct Program {
    TestEnvironment env;
    std::unique_ptr<Startup> startup;

    // Returns false when startOnFilledDatabase gives null; each test checks this with QVERIFY.
    bool start() {
        startup = startOnFilledDatabase(env);
        return startup != nullptr;
    }
    TfrmMain* main() const { return startup->mainWindow(); }
    QPushButton* depositButton() const {
        return child<QPushButton>(main()->contractPage(), "btnDepositContract");
    }
    // Presses "Deposit" and acts inside the window it opens.
    void openDeposit(const std::function<void(TfrmDeposit*)>& act) {
        // The hook is registered before the click because the window runs modally and the click
        // returns only after it closes; the hook runs the test's actions inside the open window
        // and returns its result.
        env.platform.expectModal([act](QDialog* dialog) {
            auto* window = qobject_cast<TfrmDeposit*>(dialog);
            // Any other dialog aborts the run, since the actions are written for the deposit
            // window.
            if (!window)
                qFatal("not the deposit window: %s", qPrintable(dialog->objectName()));
            act(window);
            return window->result();
        });
        depositButton()->click();
    }
};

// Reads the first three columns of every row as "date|description|amount".
QStringList gridTexts(const QTableWidget* grid) {
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->item(row, 0)->text() + QLatin1Char('|') + grid->item(row, 1)->text() +
                    QLatin1Char('|') + grid->item(row, 2)->text();
    return rows;
}

// Aims at the centre of the description cell, clicking once and then double-clicking there.
void doubleClick(QTableWidget* grid, int row) {
    const QRect cell = grid->visualItemRect(grid->item(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void press(QWidget* window, const char* toolButton) {
    child<QToolButton>(window, QString::fromLatin1(toolButton))->click();
}

// The Part's worked example: a payment of 20.00 on the account, a cleaning
// charge of 75.00 and March unpaid with its late fee of 45.00.
Lease addWorkedExample() {
    const Lease lease = addLease();
    addEntry(lease, QStringLiteral("2005-02-10|0|0|20|Account payment"));
    addEntry(lease, QStringLiteral("2005-04-01|75|0|0|Cleaning"));
    // Only January and February are paid, leaving March's rent and late fee as debits.
    pay(lease, {QStringLiteral("2005-01:450f"), QStringLiteral("2005-02:450f")});
    return lease;
}

} // namespace

void TestDepositWindow::initTestCase() {
    CollapsibleInputGroup::setStepDelay(0);
}

void TestDepositWindow::showsTheSettlementAndWritesNothingUnchanged() {
    Program program;
    const Lease lease = addWorkedExample();
    QVERIFY(program.start());
    QVERIFY(program.depositButton()->isEnabled());
    // RowVersion is read before opening so the end of the test can show nothing was written.
    const qint64 version = contractField(lease.contractId, QStringLiteral("RowVersion")).toLongLong();
    bool shown = false;
    program.openDeposit([&](TfrmDeposit* window) {
        shown = true;
        QCOMPARE(window->windowTitle(), QStringLiteral("Deposit Report for Ann Archer"));
        QCOMPARE(gridTexts(child<QTableWidget>(window, "grdCredits")),
                 (QStringList{"12/15/2004|Deposit|$500.00", "2/10/2005|Account payment|$20.00"}));
        QCOMPARE(gridTexts(child<QTableWidget>(window, "grdDebits")),
                 (QStringList{"4/1/2005|Cleaning|$75.00", "3/1/2005|Unpaid rent for March 2005|$450.00",
                              "3/1/2005|Late fee for March 2005|$45.00"}));
        QCOMPARE(child<QLabel>(window, "lblTotalCredits")->text(), QStringLiteral("$520.00"));
        QCOMPARE(child<QLabel>(window, "lblTotalDebits")->text(), QStringLiteral("$570.00"));
        // The refund is credits 520.00 minus debits 570.00, read-only because it is derived.
        QCOMPARE(child<QLineEdit>(window, "txtRefundAmount")->text(), money("-50").toCurrencyString());
        QCOMPARE(child<QDateEdit>(window, "dtpReturnDate")->date(), QDate(2005, 6, 15));
        // Nothing returned yet, so the deposit refunded is 0.00 and the outstanding amount equals
        // the refund.
        QCOMPARE(child<TVornMask>(window, "ntmskReturnAmount")->moneyValue(), Money());
        QCOMPARE(child<QLineEdit>(window, "txtDepositRefunded")->text(), QStringLiteral("$0.00"));
        QCOMPARE(child<QLineEdit>(window, "txtOutstanding")->text(), money("-50").toCurrencyString());
        QVERIFY(child<QLineEdit>(window, "txtRefundAmount")->isReadOnly());
        // Loading the window alone does not count as a change.
        QVERIFY(!window->isChanged());
        press(window, "tlbtnClose");
        QVERIFY(!window->isVisible());
    });
    QVERIFY(shown);
    // Every registered modal hook was used.
    QVERIFY(program.env.platform.scriptDone());
    // The unchanged window, closed by its button, left RowVersion, the return date and the
    // checkout date untouched.
    QCOMPARE(contractField(lease.contractId, QStringLiteral("RowVersion")).toLongLong(), version);
    QVERIFY(contractField(lease.contractId, QStringLiteral("DepositReturnedDate")).isNull());
    QVERIFY(contractField(lease.contractId, QStringLiteral("CheckoutDate")).isNull());
    // Opening the window left the tenant's months in the rent-due cache.
    QCOMPARE(Sql::scalar(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentDueCache")).toInt(),
             1);
}

void TestDepositWindow::changedRefundIsWrittenOnClose_data() {
    // Each way of closing must save the changed refund.
    QTest::addColumn<bool>("escape");
    QTest::newRow("Close") << false;
    QTest::newRow("Esc") << true;
}

void TestDepositWindow::changedRefundIsWrittenOnClose() {
    QFETCH(bool, escape);
    Program program;
    const Lease lease = addLease();
    payAll(lease);
    QVERIFY(program.start());
    program.openDeposit([&](TfrmDeposit* window) {
        child<QDateEdit>(window, "dtpReturnDate")->setDate(QDate(2005, 6, 20));
        // With all rent paid the refund is the 500.00 deposit; returning 450.00 leaves 50.00
        // outstanding.
        child<TVornMask>(window, "ntmskReturnAmount")->setMoneyValue(money("450"));
        // keyClicks types the check number key by key, so the edit's change signals fire as they
        // do for a user.
        QTest::keyClicks(child<QLineEdit>(window, "txtCheckNumber"), QStringLiteral("1042"));
        QVERIFY(window->isChanged());
        QCOMPARE(child<QLineEdit>(window, "txtDepositRefunded")->text(), QStringLiteral("$450.00"));
        QCOMPARE(child<QLineEdit>(window, "txtOutstanding")->text(), QStringLiteral("$50.00"));
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            press(window, "tlbtnClose");
        QVERIFY(!window->isVisible());
    });
    QVERIFY(program.env.platform.scriptDone());
    QCOMPARE(SerialDate::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturnedDate"))),
             QDate(2005, 6, 20));
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturned"))), money("450"));
    QCOMPARE(contractField(lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).toString(),
             QStringLiteral("1042"));
    // With no move-out date stored, the contract's end date is written as the checkout date.
    QCOMPARE(SerialDate::fromDb(contractField(lease.contractId, QStringLiteral("CheckoutDate"))),
             QDate(2005, 3, 31));
    // No rate was entered, so none is stored.
    QVERIFY(contractField(lease.contractId, QStringLiteral("DepositInterestRate")).isNull());

    // Opened again, the window shows the recorded refund.
    program.openDeposit([&](TfrmDeposit* window) {
        QCOMPARE(child<QDateEdit>(window, "dtpReturnDate")->date(), QDate(2005, 6, 20));
        QCOMPARE(child<TVornMask>(window, "ntmskReturnAmount")->moneyValue(), money("450"));
        QCOMPARE(child<QLineEdit>(window, "txtCheckNumber")->text(), QStringLiteral("1042"));
        QVERIFY(!window->isChanged());
        press(window, "tlbtnClose");
    });
}

void TestDepositWindow::rowsOpenWhatTheyStandFor() {
    Program program;
    const Lease lease = addWorkedExample();
    // An entry with a credit of 10 and a payment of 30 adds two credit rows after the deposit and
    // the account payment, at rows 2 and 3.
    const qint64 both = addEntry(lease, QStringLiteral("2005-03-05|0|10|30|Repairs refunded"));
    QVERIFY(program.start());
    program.openDeposit([&](TfrmDeposit* window) {
        auto* credits = child<QTableWidget>(window, "grdCredits");
        auto* debits = child<QTableWidget>(window, "grdDebits");
        // Cleared so only the messages from the two double-clicks below are compared.
        program.env.platform.messages.clear();
        // An unpaid-rent row and a late-fee row only say where to change them.
        doubleClick(debits, 1);
        doubleClick(debits, 2);
        QCOMPARE(program.env.platform.messageTexts(),
                 (QStringList{"Edit this amount by entering or adjusting rent payments.",
                              "Edit this amount by entering or adjusting rent payments."}));

        // Both rows of an entry with a payment and a credit open that entry.
        for (int row : {2, 3}) {
            QString description;
            Money paid;
            program.env.platform.expectModal([&](QDialog* dialog) {
                auto* entry = qobject_cast<TfrmEditAccountEntry*>(dialog);
                description = entry->txtDescription->toPlainText();
                paid = entry->ntmskPaidAmount->moneyValue();
                child<QPushButton>(dialog, "btnCancel")->click();
                // Cancelled, so the entry is left as it was.
                return int(QDialog::Rejected);
            });
            doubleClick(credits, row);
            QCOMPARE(description, QStringLiteral("Repairs refunded"));
            QCOMPARE(paid, money("30"));
        }
        // Both rows carry the entry's fee id, which is how each opens the same entry.
        QCOMPARE(window->settlement().credits().at(2).feeId, both);
        QCOMPARE(window->settlement().credits().at(3).feeId, both);

        // A charge changed in its window shows at once with the new totals.
        program.env.platform.expectModal([&](QDialog* dialog) {
            // Changes the cleaning charge from 75.00 to 80.00 in the entry editor.
            child<TVornMask>(dialog, "ntmskDeferredAmount")->setMoneyValue(money("80"));
            child<QPushButton>(dialog, "btnOK")->click();
            return int(QDialog::Accepted);
        });
        doubleClick(debits, 0);
        // Debits become 80.00 + 450.00 + 45.00 = 575.00, and credits are 500.00 + 20.00 + 30.00 +
        // 10.00 = 560.00.
        QCOMPARE(debits->item(0, 2)->text(), QStringLiteral("$80.00"));
        QCOMPARE(child<QLabel>(window, "lblTotalDebits")->text(), QStringLiteral("$575.00"));
        QCOMPARE(child<QLabel>(window, "lblTotalCredits")->text(), QStringLiteral("$560.00"));
        // Editing an entry marks the books as changed but not the refund; the Fee row checked
        // below already holds the new amount.
        QVERIFY(window->booksChanged());
        QVERIFY(!window->isChanged());
        press(window, "tlbtnClose");
    });
    QVERIFY(program.env.platform.scriptDone());
    // DeferredAmount is compared in Money's raw units.
    QCOMPARE(Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT DeferredAmount FROM Fee WHERE Description = ?"),
                         {QStringLiteral("Cleaning")})
                 .toLongLong(),
             money("80").raw());
}

void TestDepositWindow::depositRowRunsTheContractEditor() {
    Program program;
    const Lease lease = addLease();
    payAll(lease);
    Sql::update(Connections::main(), QStringLiteral("Unit"), QStringLiteral("UnitID"), lease.property.unitId,
                {{QStringLiteral("SingleRooms"), 1}, {QStringLiteral("NumberOfSpaces"), 1}});
    QVERIFY(program.start());
    program.openDeposit([&](TfrmDeposit* window) {
        auto* credits = child<QTableWidget>(window, "grdCredits");
        QString caption;
        program.env.platform.expectModal([&](QDialog* dialog) {
            caption = dialog->windowTitle();
            child<TVornMask>(dialog, "ntmskDeposit")->setMoneyValue(money("600"));
            child<QPushButton>(dialog, "btnOK")->click();
            return int(QDialog::Accepted);
        });
        // Double-clicking the deposit row opens the contract editor; its new 600.00 deposit
        // replaces the row and, with no debits, becomes the refund.
        doubleClick(credits, 0);
        QCOMPARE(caption, QStringLiteral("Contract with Ann Archer"));
        QCOMPARE(credits->item(0, 2)->text(), QStringLiteral("$600.00"));
        QCOMPARE(child<QLineEdit>(window, "txtRefundAmount")->text(), QStringLiteral("$600.00"));
        press(window, "tlbtnClose");
    });
    QVERIFY(program.env.platform.scriptDone());
    // The editor's OK saved the new deposit to the contract.
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositPaid"))), money("600"));
}

void TestDepositWindow::inactivePropertyRefusesTheWindow() {
    Program program;
    const Lease lease = addLease();
    // Marks the lease's building inactive before start, so pressing Deposit is refused.
    Sql::update(Connections::main(), QStringLiteral("Building"), QStringLiteral("BuildingID"),
                lease.property.buildingId, {{QStringLiteral("Unactive"), 1}});
    QVERIFY(program.start());
    program.env.platform.messages.clear();
    // No modal hook is registered; pressing shows only the inactive-property message.
    program.depositButton()->click();
    QCOMPARE(program.env.platform.messageTexts(), QStringList{ContractCommands::inactivePropertyMessage()});
}

void TestDepositWindow::interestRateAddsInterestAndIsKept() {
    Program program;
    // Fixes today one year after the deposit date, so the interest row runs 8/20/2004 - 8/20/2005
    // without any return date being set.
    program.env.platform.fixedToday = QDate(2005, 8, 20);
    const Lease lease = addLease(QStringLiteral("500"), QDate(2004, 8, 20));
    payAll(lease);
    QVERIFY(program.start());
    program.openDeposit([&](TfrmDeposit* window) {
        auto* credits = child<QTableWidget>(window, "grdCredits");
        QCOMPARE(credits->rowCount(), 1);
        // Starts with an empty rate and only the deposit credit.
        QCOMPARE(child<TVornMask>(window, "ntmskInterestRate")->text(), QString());
        // 1.5% on 500.00 for a year adds 7.50, so the credits total 507.50.
        child<TVornMask>(window, "ntmskInterestRate")->setNumericValue(1.5);
        QCOMPARE(gridTexts(credits),
                 (QStringList{"8/20/2004|Deposit|$500.00",
                              "8/20/2005|Interest at 1.50% a year, 8/20/2004 - 8/20/2005|$7.50"}));
        QCOMPARE(child<QLabel>(window, "lblTotalCredits")->text(), QStringLiteral("$507.50"));
        // Returned after 183 days: their share of the year.
        child<QDateEdit>(window, "dtpReturnDate")->setDate(QDate(2005, 2, 19));
        // 7.50 × 183 / 365 = 3.760, shown as 3.76.
        QCOMPARE(credits->item(1, 2)->text(), QStringLiteral("$3.76"));
        child<QDateEdit>(window, "dtpReturnDate")->setDate(QDate(2005, 8, 20));
        // Back to a full year, and returning 507.50 leaves 0.00 outstanding.
        child<TVornMask>(window, "ntmskReturnAmount")->setMoneyValue(money("507.50"));
        QCOMPARE(child<QLineEdit>(window, "txtOutstanding")->text(), QStringLiteral("$0.00"));
        press(window, "tlbtnClose");
    });
    // Closing stored the rate as 0.015 together with the amount returned.
    QCOMPARE(contractField(lease.contractId, QStringLiteral("DepositInterestRate")).toDouble(), 0.015);
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturned"))),
             money("507.50"));

    program.openDeposit([&](TfrmDeposit* window) {
        // The rate reloads as 150 hundredths, and the interest row with it.
        QCOMPARE(child<TVornMask>(window, "ntmskInterestRate")->decimalValue().units(), 150);
        QCOMPARE(child<QTableWidget>(window, "grdCredits")->item(1, 2)->text(), QStringLiteral("$7.50"));
        // Emptied, the rate is removed.
        child<TVornMask>(window, "ntmskInterestRate")->setNumericValue(0);
        // Setting it to 0 drops the interest row, and closing then clears the stored rate.
        QCOMPARE(child<QTableWidget>(window, "grdCredits")->rowCount(), 1);
        press(window, "tlbtnClose");
    });
    QVERIFY(contractField(lease.contractId, QStringLiteral("DepositInterestRate")).isNull());
}

void TestDepositWindow::exportsWriteFilesWithoutSaving() {
    Program program;
    const Lease lease = addWorkedExample();
    QVERIFY(program.start());
    // With these paths set, each export records a launch whose argument is the written file's name
    // in quotes.
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    // Both files share the document name in the report directory and differ only by extension.
    const QString base = programSettings().ReportDirectory + QStringLiteral("Deposit Report for Ann Archer.");
    program.openDeposit([&](TfrmDeposit* window) {
        // The typed check number appears in the exports before it is saved.
        QTest::keyClicks(child<QLineEdit>(window, "txtCheckNumber"), QStringLiteral("77"));
        press(window, "tlbtnExportTab");
        press(window, "tlbtnExportRTF");
        // The tab export launches first, then the RTF.
        QCOMPARE(program.env.platform.launches.size(), 2);
        QCOMPARE(program.env.platform.launches[0].argument,
                 QLatin1Char('"') + base + QStringLiteral("txt\""));
        QCOMPARE(program.env.platform.launches[1].argument,
                 QLatin1Char('"') + base + QStringLiteral("rtf\""));
        // The exports do not save.
        QVERIFY(contractField(lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).isNull());
        press(window, "tlbtnClose");
    });
    // Closing the changed window saved the check number that the exports had only shown.
    QCOMPARE(contractField(lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).toString(),
             QStringLiteral("77"));

    QFile delimited(base + QStringLiteral("txt"));
    QVERIFY(delimited.open(QIODevice::ReadOnly));
    // Lines are separated by CRLF, with dates and labels in the first columns, amounts further
    // right, and a blank line between sections.
    const QStringList lines = QString::fromUtf8(delimited.readAll()).split(QStringLiteral("\r\n"));
    const QStringList expected = {"Powered by Marvane",
                                  "Deposit Report for Ann Archer (as of 6/15/2005)",
                                  "",
                                  "CREDITS",
                                  "12/15/2004\tDeposit\t\t\t$500.00",
                                  "2/10/2005\tAccount payment\t\t\t$20.00",
                                  "",
                                  "\t\t\tTotal Credits\t\t$520.00",
                                  "",
                                  "DEBITS",
                                  "4/1/2005\tCleaning\t\t\t$75.00",
                                  "3/1/2005\tUnpaid rent for March 2005\t\t\t$450.00",
                                  "3/1/2005\tLate fee for March 2005\t\t\t$45.00",
                                  "",
                                  "\t\t\tTotal Debits\t\t$570.00",
                                  "",
                                  "REFUND\t\t\t\t\t_________",
                                  "",
                                  "\tRefund Amount\t\t\t\t" + money("-50").toCurrencyString(),
                                  "",
                                  "6/15/2005\tDeposit Refunded (chk #77)\t\t\t\t$0.00",
                                  "\t\t\t\t\t_________",
                                  "",
                                  "\t\t\tOutstanding\t\t" + money("-50").toCurrencyString()};
    QCOMPARE(lines, expected);

    QFile statement(base + QStringLiteral("rtf"));
    QVERIFY(statement.open(QIODevice::ReadOnly));
    const QByteArray rtf = statement.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // The RTF carries the return date and check number and, because the refund is negative, a
    // request to pay 50.00.
    QVERIFY(rtf.contains("Deposit refunded on 6/15/2005 (Chk # 77)"));
    QVERIFY(rtf.contains("Please pay the amount due of $50.00"));
}

void TestDepositWindow::refundOverAChangedContractKeepsTheWindowOpen() {
    Program program;
    const Lease lease = addLease();
    payAll(lease);
    QVERIFY(program.start());
    program.openDeposit([&](TfrmDeposit* window) {
        // A refund of 500.00 is entered, so closing tries to post it.
        child<TVornMask>(window, "ntmskReturnAmount")->setMoneyValue(money("500"));
        program.env.platform.messages.clear();
        // Another copy of the program records a refund meanwhile (its version
        // well past any this process wrote to a row of that key in earlier cases).
        Sql::exec(
            Connections::main(),
            QStringLiteral("UPDATE Contract SET DepositReturned = 4000000, RowVersion = RowVersion + 100 "
                           "WHERE ContractID = ?"),
            {lease.contractId});
        press(window, "tlbtnClose");
        // The refused post keeps the window open, shows the changed-row message and keeps the
        // user's amount, while the row still holds the other writer's 400.00.
        QVERIFY(window->isVisible());
        QCOMPARE(program.env.platform.messageTexts(), QStringList{TableCursor::changedMessage("Contract")});
        QCOMPARE(child<TVornMask>(window, "ntmskReturnAmount")->moneyValue(), money("500"));
        QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturned"))),
                 money("400"));
        // Closed again, the refund the user sees is written.
        press(window, "tlbtnClose");
        QVERIFY(!window->isVisible());
    });
    // The second close succeeded, so after the refusal the window posted over the newer row
    // version.
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturned"))), money("500"));
}

MARVANE_TEST_MAIN(TestDepositWindow)
#include "tst_deposit_window.moc"
