/*
 * Drives the account entry and rent payment windows through their real widgets, using a
 * ScriptedPlatform that runs queued handlers for modal windows and returns queued answers to
 * questions. Before calling the code under test, each test queues one handler for each window it
 * expects (expectModal) and one answer for each question (expectQuestion). A handler finds widgets
 * by object name, sets values, presses a button and returns the dialog's result. cleanup() fails a
 * test if any queued item went unused, so each test must queue exactly the windows and questions
 * the call shows. init() gives every test a new TestEnvironment with the post sound loaded and one
 * tenant with a late-fee contract, and tests check the outcome through stored records, row counts,
 * shown messages and played sounds.
 */
#include "accounts/account_entries.h"
#include "accounts/account_entry_ui.h"
#include "accounts/edit_account_entry_dialog.h"
#include "accounts/edit_rent_dialog.h"
#include "accounts/partial_rent_payment_dialog.h"
#include "accounts/payment_messages.h"
#include "accounts/rent_payment_month.h"
#include "accounts/rent_payment_ui.h"
#include "accounts/rent_payments.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/vorn_mask.h"
#include "contracts/multiple_contracts_dialog.h"
#include "data/program_settings.h"
#include "payment_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace RentFixture;

// The payment and account entry windows driven through their real widgets:
// "Edit Account Entry" in its three modes, "Partial Rent Payment", "Edit
// Rent" with "&NSF", and the whole "Enter New Rent Payment" and delete
// sequences with their questions.
class TestPaymentWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void entryWindowRefusesWithoutAmountOrContract_data();
    void entryWindowRefusesWithoutAmountOrContract();
    void newEntryIsRecordedWithTheChosenContract();
    void editedEntryIsWritten();
    void recordFunctionsPrefillAndReturnTheFeeId_data();
    void recordFunctionsPrefillAndReturnTheFeeId();
    void cancelledEntryWindowRecordsNothing();
    void accountPageEntryNeedsAnAmount();
    void deletingAnEntryAsksFirst_data();
    void deletingAnEntryAsksFirst();

    void partialWindowShowsTheFiguresAndTheChoice_data();
    void partialWindowShowsTheFiguresAndTheChoice();

    void editRentFillsFromThePayment();
    void nsfOnRentAndUtilitiesMakesTheMonthDueAgain();
    void zeroCompletePaymentQuestion_data();
    void zeroCompletePaymentQuestion();
    void editRentRefusesAMonthWithoutContract();
    void editRentAsksAmongTwoContracts();

    void exactPaymentIsRecordedWithoutQuestions();
    void partialPaymentThenTheRemainder();
    void remainderFromAccountWithItsEntry_data();
    void remainderFromAccountWithItsEntry();
    void cancelledPartialWindowRecordsNothing();
    void excessQuestion_data();
    void excessQuestion();
    void lateFeeQuestionAndItsEntry_data();
    void lateFeeQuestionAndItsEntry();
    void twoContractsAskWhichOneIsPaid();
    void cancelledContractChoiceRecordsNothing();
    void databaseFailureShowsTheMessageAndRecordsNothing();
    void deletingAPaymentAsksAboutItsEntries_data();
    void deletingAPaymentAsksAboutItsEntries();

private:
    // Created in init() and reset in cleanup(), so each test and each data row starts with a new
    // environment and an empty platform script.
    std::unique_ptr<TestEnvironment> m_env;
    // The platform belongs to m_env, so this pointer is valid only between init() and cleanup().
    ScriptedPlatform* platform() const { return &m_env->platform; }
    qint64 m_tenant = 0;
    qint64 m_contract = 0;

    // Builds a June payment for the fixture tenant with utilities of 20 and check 1042. The
    // default date of June 3 raises no late-fee question, while tests that want that question pass
    // June 10.
    RentPaymentEntry june(const QString& rent, const QDate& date = QDate(2005, 6, 3)) const {
        RentPaymentEntry entry = PaymentFixture::entryFor(m_tenant, 6, rent, date);
        entry.utilities = money("20");
        entry.checkNumber = QStringLiteral("1042");
        return entry;
    }
    // Returns the first column of the query's first row as an int; the tests use it with COUNT(*)
    // to see whether a window wrote Payment or Fee rows.
    static int count(const QString& statement) { return Sql::scalar(Connections::main(), statement).toInt(); }
    template <typename T> static T* child(QDialog* window, const char* name) {
        // On a failed lookup it logs the widget and window names, so a renamed widget shows up in
        // the output; the caller still receives the null pointer.
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no %s in %s", name, qPrintable(window->objectName()));
        return found;
    }
    static void click(QDialog* window, const char* button) {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }
    // Clicks an option on its indicator (its middle may lie beyond a short caption).
    static void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // Expects the "Edit Account Entry" window, checks its prefilled values and presses OK or Cancel.
    void expectEntryWindow(const QString& description, const QString& amountField, const QString& amount,
                           bool confirm, const QString& changedAmount = QString());
};

void TestPaymentWindows::init() {
    // The environment must exist before the post sound is loaded and the fixture tenant is added,
    // since both go through it.
    m_env = std::make_unique<TestEnvironment>();
    // The windows play the program's post sound, which the main window loads at start.
    QVERIFY(MainOperations::LoadPostSound());
    // Every test works on this tenant and contract, and tests that need a second contract add one
    // for the same tenant.
    const PaymentFixture::TenantWithContract added = PaymentFixture::addLateFeeTenant();
    m_tenant = added.tenantId;
    m_contract = added.contractId;
}

void TestPaymentWindows::cleanup() {
    // Fails and lists the leftovers when a queued handler or answer was never used, which catches
    // a window or question the code no longer shows. The check runs before the reset, because the
    // platform belongs to the environment.
    QVERIFY2(platform()->scriptDone(), qPrintable(platform()->unusedScript().join(QStringLiteral("; "))));
    m_env.reset();
}

void TestPaymentWindows::expectEntryWindow(const QString& description, const QString& amountField,
                                           const QString& amount, bool confirm,
                                           const QString& changedAmount) {
    // [=] copies the arguments into the handler, which runs later inside the code under test's
    // showModal, after this function has returned; references would dangle by then.
    platform()->expectModal([=, this](QDialog* window) {
        // QCOMPARE and QVERIFY return from the enclosing function when they fail. Wrapping them in
        // a void lambda keeps that return out of the handler, so the button below is still pressed
        // and the modal window still closes.
        [&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Edit Account Entry"));
            QCOMPARE(child<QPlainTextEdit>(window, "txtDescription")->toPlainText(), description);
            // The field name comes from the caller, so it is looked up directly; QVERIFY ends the
            // checks if the field is absent.
            auto* field = window->findChild<TVornMask*>(amountField);
            QVERIFY(field);
            QCOMPARE(field->moneyValue(), money(amount));
            // Both the parsed value and the displayed currency text are compared, so a field that
            // holds the right amount but shows something else fails.
            QCOMPARE(field->text(), money(amount).toCurrencyString());
            // The entry window must preselect the contract passed to the record function, which
            // here is the fixture's.
            QCOMPARE(child<QComboBox>(window, "cboContract")->currentData().toLongLong(), m_contract);
            QVERIFY(!child<QCheckBox>(window, "chkRetain")->isChecked());
            // The new amount is set only after the prefilled one has been checked, so the stored
            // entry carries the user's figure rather than the prefill.
            if (!changedAmount.isEmpty())
                field->setMoneyValue(money(changedAmount));
        }();
        click(window, confirm ? "btnOK" : "btnCancel");
        // result() hands showModal the Accepted or Rejected code set by the pressed button.
        return window->result();
    });
}

void TestPaymentWindows::entryWindowRefusesWithoutAmountOrContract_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<bool>("withContract");
    QTest::addColumn<bool>("accepted");
    // Modes are passed as int because the data column is declared int.
    const int edit = int(TfrmEditAccountEntry::Mode::NewEntry);
    const int inputOnly = int(TfrmEditAccountEntry::Mode::InputOnly);
    QTest::newRow("no amount") << edit << "0" << true << false;
    QTest::newRow("no contract") << edit << "10" << false << false;
    QTest::newRow("amount and contract") << edit << "10" << true << true;
    // InputOnly also refuses a zero amount, but it accepts an entry without a contract.
    QTest::newRow("input only: no amount") << inputOnly << "0" << false << false;
    QTest::newRow("input only: no contract needed") << inputOnly << "10" << false << true;
}

void TestPaymentWindows::entryWindowRefusesWithoutAmountOrContract() {
    QFETCH(int, mode);
    QFETCH(QString, paid);
    QFETCH(bool, withContract);
    QFETCH(bool, accepted);
    TfrmEditAccountEntry window(m_tenant, TfrmEditAccountEntry::Mode(mode));
    AccountEntry entry;
    entry.contractId = withContract ? m_contract : 0;
    entry.paid = money(paid);
    window.setEntry(entry);
    // OK is pressed first. If the window refused and stayed open, Cancel closes it, so showModal
    // always returns.
    platform()->expectModal([](QDialog* shown) {
        click(shown, "btnOK");
        if (shown->isVisible())
            click(shown, "btnCancel");
        return shown->result();
    });
    platform()->showModal(&window);
    QCOMPARE(window.confirmed(), accepted);
    // Both kinds of refusal show the same message, and an accepted entry shows none.
    const QStringList expected =
        accepted ? QStringList{}
                 : QStringList{QStringLiteral("Please fill in the appropriate fields before "
                                              "recording the account entry.")};
    QCOMPARE(platform()->messageTexts(), expected);
    // Only an accepted NewEntry writes anything: one Fee row, one post sound and a positive feeId.
    // An accepted InputOnly window writes no row, plays no sound and yields no id.
    const bool writes = accepted && mode == int(TfrmEditAccountEntry::Mode::NewEntry);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), writes ? 1 : 0);
    QCOMPARE(platform()->soundsPlayed, writes ? 1 : 0);
    QCOMPARE(window.feeId() > 0, writes);
}

void TestPaymentWindows::newEntryIsRecordedWithTheChosenContract() {
    // A second 2006 contract for the same tenant puts two items in the contract box, so the test
    // can pick the one that is not preselected.
    const qint64 second = addContract(m_tenant, addProperty(QStringLiteral("Cedar Court")), QDate(2006, 1, 1),
                                      QDate(2006, 6, 30));
    TfrmEditAccountEntry window(m_tenant, TfrmEditAccountEntry::Mode::NewEntry);
    platform()->expectModal([&](QDialog* shown) {
        [&] {
            // The date edit has the focus when the window opens.
            QCOMPARE(shown->focusWidget(), child<QDateEdit>(shown, "dtpDate"));
            auto* contracts = child<QComboBox>(shown, "cboContract");
            QCOMPARE(contracts->count(), 2);
            // Each contract is listed by its dates and property, with the earlier contract first.
            QCOMPARE(contracts->itemText(0), QStringLiteral("1/1/2005 - 12/31/2005 in Birch Hall"));
            QCOMPARE(contracts->itemText(1), QStringLiteral("1/1/2006 - 6/30/2006 in Cedar Court"));
            QCOMPARE(contracts->maxVisibleItems(), 8);
            contracts->setCurrentIndex(1);
            child<QDateEdit>(shown, "dtpDate")->setDate(QDate(2006, 2, 3));
            QTest::keyClicks(child<QPlainTextEdit>(shown, "txtDescription"), QStringLiteral("Broken window"));
            // The deferred field fills the charge and the credit field fills the credit, as the
            // stored values of 80 and 5 below confirm.
            child<TVornMask>(shown, "ntmskDeferredAmount")->setMoneyValue(money("80"));
            child<TVornMask>(shown, "ntmskCreditAmount")->setMoneyValue(money("5"));
            // The retain box starts unchecked (expectEntryWindow checks this), so one click makes
            // stored->retain true.
            QTest::mouseClick(child<QCheckBox>(shown, "chkRetain"), Qt::LeftButton);
        }();
        click(shown, "btnOK");
        return shown->result();
    });
    QCOMPARE(platform()->showModal(&window), int(QDialog::Accepted));
    const std::optional<AccountEntry> stored = AccountEntries::find(window.feeId());
    QVERIFY(stored);
    QCOMPARE(stored->tenantId, m_tenant);
    QCOMPARE(stored->contractId, second);
    QCOMPARE(stored->date, QDate(2006, 2, 3));
    QCOMPARE(stored->description, QStringLiteral("Broken window"));
    QCOMPARE(stored->charge, money("80"));
    QCOMPARE(stored->credit, money("5"));
    // Paid stays empty and no payment is linked, because the entry was entered on its own.
    QCOMPARE(stored->paid, Money());
    QVERIFY(stored->retain);
    QCOMPARE(stored->paymentId, qint64(0));
}

void TestPaymentWindows::editedEntryIsWritten() {
    // The entry is linked to a payment so the test can check that editing keeps the link.
    const qint64 payment = addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    AccountEntry entry =
        AccountEntry::lateFee(m_tenant, 2005, 6, m_contract, money("45"), QDate(2005, 6, 10));
    entry.paymentId = payment;
    const qint64 feeId = AccountEntries::insert(entry);
    platform()->expectModal([](QDialog* shown) {
        [&] {
            QCOMPARE(child<QPlainTextEdit>(shown, "txtDescription")->toPlainText(),
                     QStringLiteral("Late fee for June 2005"));
            // The charge is changed from the prefilled 45 to 30 before OK is pressed.
            child<TVornMask>(shown, "ntmskDeferredAmount")->setMoneyValue(money("30"));
        }();
        click(shown, "btnOK");
        return shown->result();
    });
    QVERIFY(AccountEntryUi::editEntry(m_tenant, feeId));
    const AccountEntry stored = *AccountEntries::find(feeId);
    QCOMPARE(stored.charge, money("30"));
    QCOMPARE(stored.paymentId, payment); // the link stays
    // There is still one row, so editing updates the entry in place; saving plays one post sound.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), 1);
    QCOMPARE(platform()->soundsPlayed, 1);
    // No window is queued for this call, so it must return false without showing one.
    QVERIFY(!AccountEntryUi::editEntry(m_tenant, feeId + 100)); // no such entry, no window
}

void TestPaymentWindows::recordFunctionsPrefillAndReturnTheFeeId_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("field");
    QTest::newRow("RecordLateFee") << "late"
                                   << "Late fee for March 2005"
                                   << "ntmskDeferredAmount";
    QTest::newRow("RecordCredit") << "credit"
                                  << "Excess rent payment for March 2005"
                                  << "ntmskPaidAmount";
    QTest::newRow("RecordDebit") << "debit"
                                 << "March 2005 rent paid from account"
                                 << "ntmskDeferredAmount";
}

void TestPaymentWindows::recordFunctionsPrefillAndReturnTheFeeId() {
    QFETCH(QString, function);
    QFETCH(QString, description);
    QFETCH(QString, field);
    // Each function prefills 50 in its own field, and the handler changes it to 40 before pressing
    // OK.
    expectEntryWindow(description, field, QStringLiteral("50"), true, QStringLiteral("40"));
    const QDate date(2005, 3, 12);
    // The three record functions share one signature, so a single pointer can hold whichever one
    // the row names.
    const auto record = function == QLatin1String("late")     ? AccountEntryUi::RecordLateFee
                        : function == QLatin1String("credit") ? AccountEntryUi::RecordCredit
                                                              : AccountEntryUi::RecordDebit;
    const qint64 feeId = record(m_tenant, 2005, 3, m_contract, money("50"), date, nullptr);
    QVERIFY(feeId > 0);
    const AccountEntry stored = *AccountEntries::find(feeId);
    QCOMPARE(stored.description, description);
    QCOMPARE(stored.date, date);
    QCOMPARE(stored.contractId, m_contract);
    // The sum checks the user's 40 without naming the column each function writes. Credit stays
    // empty in all three cases, so the late fee and the debit land in charge, and the credit
    // function's amount lands in paid.
    QCOMPARE(stored.charge + stored.credit + stored.paid, money("40")); // the user's amount
    QCOMPARE(stored.credit, Money());
}

void TestPaymentWindows::cancelledEntryWindowRecordsNothing() {
    expectEntryWindow(QStringLiteral("Late fee for March 2005"), QStringLiteral("ntmskDeferredAmount"),
                      QStringLiteral("45"), false);
    // Cancelling the entry window makes RecordLateFee return 0 and write nothing.
    QCOMPARE(AccountEntryUi::RecordLateFee(m_tenant, 2005, 3, m_contract, money("45"), QDate(2005, 3, 9)),
             qint64(0));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), 0);
    QCOMPARE(platform()->soundsPlayed, 0);
}

void TestPaymentWindows::accountPageEntryNeedsAnAmount() {
    AccountEntry entry;
    entry.tenantId = m_tenant;
    entry.contractId = m_contract;
    entry.date = QDate(2005, 5, 5);
    // An entry whose amounts are all empty is refused with a message, and no row is written.
    QCOMPARE(AccountEntryUi::recordNewEntry(entry), qint64(0));
    QCOMPARE(platform()->messageTexts(),
             QStringList{"Please fill in the appropriate fields before recording the account entry"});
    // Any non-zero amount is enough, even one cent of credit.
    entry.credit = money("0.01");
    const qint64 feeId = AccountEntryUi::recordNewEntry(entry);
    QVERIFY(feeId > 0);
    QCOMPARE(AccountEntries::find(feeId)->credit, money("0.01"));
    QCOMPARE(platform()->soundsPlayed, 1);
}

void TestPaymentWindows::deletingAnEntryAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestPaymentWindows::deletingAnEntryAsksFirst() {
    QFETCH(bool, yes);
    const qint64 payment = addPayment(m_tenant, m_contract, 6, 2005, money("300"), false);
    AccountEntry entry = AccountEntry::rentFromAccount(m_tenant, 2005, 6, m_contract, money("200"), QDate());
    entry.paymentId = payment;
    const qint64 feeId = AccountEntries::insert(entry);
    // Yes deletes the entry and No keeps it; deleteEntry returns whether it deleted.
    platform()->expectQuestion(
        QStringLiteral("Are you sure you want to delete the selected account entry?\r\r"
                       "This action cannot be reversed."),
        yes ? Platform::Yes : Platform::No);
    QCOMPARE(AccountEntryUi::deleteEntry(feeId), yes);
    // The question is shown with the Confirmation icon.
    QCOMPARE(platform()->messages.at(0).icon, Platform::Icon::Confirmation);
    QCOMPARE(AccountEntries::find(feeId).has_value(), !yes);
    // Deleting a linked entry leaves its rent payment unchanged.
    QCOMPARE(RentPayments::find(payment)->rentAmount, money("300")); // the payment is not touched
}

void TestPaymentWindows::partialWindowShowsTheFiguresAndTheChoice_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("choice");
    // An empty option keeps the window's initial choice, which is a partial payment.
    QTest::newRow("partial, as at start") << "" << int(ShortfallChoice::PartialPayment);
    QTest::newRow("full") << "rdoFullPayment" << int(ShortfallChoice::FullPayment);
    QTest::newRow("remainder from the account")
        << "rdoPayFromAccount" << int(ShortfallChoice::PayRemainderFromAccount);
}

void TestPaymentWindows::partialWindowShowsTheFiguresAndTheChoice() {
    QFETCH(QString, option);
    QFETCH(int, choice);
    TfrmPartialRentPayment window;
    // The arguments are the rent, the amount due and the amount entered. Previously paid is 500 −
    // 450 = 50 and the remainder is 450 − 300 = 150, as the labels show.
    window.setAmounts(money("500"), money("450"), money("300"));
    platform()->expectModal([&](QDialog* shown) {
        [&] {
            QCOMPARE(shown->windowTitle(), QStringLiteral("Partial Rent Payment"));
            QCOMPARE(child<QLabel>(shown, "lblRentAmount")->text(), QStringLiteral("$500.00"));
            QCOMPARE(child<QLabel>(shown, "lblPreviouslyPaid")->text(), QStringLiteral("$50.00"));
            QCOMPARE(child<QLabel>(shown, "lblRentDue")->text(), QStringLiteral("$450.00"));
            QCOMPARE(child<QLabel>(shown, "lblRentEntered")->text(), QStringLiteral("$300.00"));
            QCOMPARE(child<QLabel>(shown, "lblRemainder")->text(), QStringLiteral("$150.00"));
            QVERIFY(child<QRadioButton>(shown, "rdoPartialPayment")->isChecked());
            QCOMPARE(child<QRadioButton>(shown, "rdoPayFromAccount")->text(),
                     QStringLiteral("Pay &Remainder from Account"));
            QCOMPARE(child<QRadioButton>(shown, "rdoFullPayment")->toolTip(),
                     QStringLiteral("Consider this payment as rent paid in full for the month."));
            if (!option.isEmpty())
                choose(shown->findChild<QRadioButton*>(option));
            QTest::keyClicks(child<QPlainTextEdit>(shown, "txtComments"), QStringLiteral("cash"));
            // The window must fit on an 800 × 600 screen.
            QVERIFY(shown->width() <= 800 && shown->height() <= 600);
        }();
        click(shown, "btnOK");
        return shown->result();
    });
    QCOMPARE(platform()->showModal(&window), int(QDialog::Accepted));
    // choice() and comments() are read after the window has closed, so the dialog must keep both
    // once it ends.
    QCOMPARE(int(window.choice()), choice);
    QCOMPARE(window.comments(), QStringLiteral("cash"));
}

void TestPaymentWindows::editRentFillsFromThePayment() {
    // An April payment record whose check number is replaced by text, so the field is shown to
    // accept more than digits.
    PaymentRecord payment = PaymentFixture::fullRecord(m_tenant, m_contract, 4);
    payment.checkNumber = QStringLiteral("Money order 7");
    const qint64 id = RentPayments::insert(payment);
    TfrmEditRent window;
    // Opening an id that does not exist fails, and opening the valid one again afterwards
    // succeeds, so a failed open leaves the window usable.
    QVERIFY(window.openPayment(id));
    QVERIFY(!window.openPayment(id + 1));
    QVERIFY(window.openPayment(id));
    platform()->expectModal([](QDialog* shown) {
        [&] {
            QCOMPARE(shown->windowTitle(), QStringLiteral("Edit Rent"));
            QCOMPARE(shown->focusWidget(), child<QComboBox>(shown, "cboMonth"));
            // The month and year come from the payment, and the year list starts at 2000.
            QCOMPARE(child<QComboBox>(shown, "cboMonth")->currentText(), QStringLiteral("April"));
            QCOMPARE(child<QComboBox>(shown, "cboYear")->currentText(), QStringLiteral("2005"));
            QCOMPARE(child<QComboBox>(shown, "cboYear")->itemText(0), QStringLiteral("2000"));
            QCOMPARE(child<QLineEdit>(shown, "txtCheckNumber")->text(), QStringLiteral("Money order 7"));
            QCOMPARE(child<QDateEdit>(shown, "dtpDate")->date(), QDate(2005, 4, 2));
            // The total follows the amount fields as they change: raising utilities from 20 to 30
            // moves 470.50 to 480.50.
            QCOMPARE(child<QLabel>(shown, "lblTotal")->text(), QStringLiteral("$470.50"));
            child<TVornMask>(shown, "ntmskUtilities")->setMoneyValue(money("30"));
            QCOMPARE(child<QLabel>(shown, "lblTotal")->text(), QStringLiteral("$480.50"));
            QVERIFY(child<QCheckBox>(shown, "chkPartialPayment")->isChecked());
            QVERIFY(child<QCheckBox>(shown, "chkIgnoreLateFee")->isChecked());
            QVERIFY(shown->width() <= 800 && shown->height() <= 600);
        }();
        click(shown, "btnCancel");
        return shown->result();
    });
    QCOMPARE(platform()->showModal(&window), int(QDialog::Rejected));
    QVERIFY(!window.saved());
    // Cancel leaves the stored utilities at 20 despite the edit made in the window.
    QCOMPARE(RentPayments::find(id)->utilitiesAmount, money("20"));
}

void TestPaymentWindows::nsfOnRentAndUtilitiesMakesTheMonthDueAgain() {
    PaymentRecord payment;
    payment.tenantId = m_tenant;
    payment.contractId = m_contract;
    payment.month = 6;
    payment.year = 2005;
    payment.checkDate = QDate(2005, 6, 1);
    payment.rentAmount = money("500");
    payment.utilitiesAmount = money("20");
    // The payment starts complete and carries IgnoreLateFee, so NSF has to undo both.
    payment.ignoreLateFee = true;
    const qint64 id = RentPayments::insert(payment);
    const qint64 linked = AccountEntries::insert(
        AccountEntry::lateFee(m_tenant, 2005, 6, m_contract, money("25"), QDate(2005, 6, 1)));
    // Setting Fee.PaymentID links the late fee entry to the payment, so the edit finds one
    // associated entry.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Fee SET PaymentID = ? WHERE FeeID = ?"),
              {id, linked});
    platform()->expectModal([](QDialog* shown) {
        [&] {
            // NSF zeroes rent and utilities, records the bounced 500 + 20 = 520 in the comments,
            // marks the payment partial and clears IgnoreLateFee.
            click(shown, "btnNSF");
            QCOMPARE(child<TVornMask>(shown, "ntmskRent")->moneyValue(), Money());
            QCOMPARE(child<TVornMask>(shown, "ntmskUtilities")->moneyValue(), Money());
            QCOMPARE(child<QLabel>(shown, "lblTotal")->text(), QStringLiteral("$0.00"));
            QCOMPARE(child<QPlainTextEdit>(shown, "txtComments")->toPlainText(),
                     QStringLiteral("6/15/2005: NSF - $520.00"));
            QVERIFY(child<QCheckBox>(shown, "chkPartialPayment")->isChecked());
            QVERIFY(!child<QCheckBox>(shown, "chkIgnoreLateFee")->isChecked());
        }();
        click(shown, "btnOK");
        return shown->result();
    });
    QVERIFY(RentPaymentUi::editPayment(id));
    const PaymentRecord stored = *RentPayments::find(id);
    QCOMPARE(stored.rentAmount, Money());
    QCOMPARE(stored.utilitiesAmount, Money());
    QVERIFY(stored.partial);
    QVERIFY(!stored.ignoreLateFee);
    QCOMPARE(stored.contractId, m_contract);
    // The linked entry keeps its 25 charge; the user is only told about it in the information
    // message checked below.
    QCOMPARE(AccountEntries::find(linked)->charge, money("25")); // linked entries are never changed here
    const RentPaymentMonth month(m_tenant, 6, 2005);
    // With the payment now partial and zero, June's full 500 is due again.
    QCOMPARE(month.contracts().TotalRentDue(), money("500"));
    QCOMPARE(platform()->soundsPlayed, 1);
    QCOMPARE(platform()->messageTexts(),
             QStringList{"1 account entry is associated with this rent payment.\r\r"
                         "You may need to adjust this account entry."});
    QCOMPARE(platform()->messages.last().icon, Platform::Icon::Information);
}

void TestPaymentWindows::zeroCompletePaymentQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("partial");
    QTest::newRow("Yes marks it partial") << int(Platform::Yes) << true << true;
    QTest::newRow("No keeps it complete") << int(Platform::No) << true << false;
    QTest::newRow("Cancel goes back to the window") << int(Platform::Cancel) << false << false;
}

void TestPaymentWindows::zeroCompletePaymentQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, partial);
    // A complete payment of 500 that the handler edits down to zero.
    const qint64 id = addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    platform()->expectQuestion(
        QStringLiteral(
            "You are recording a rent payment of $0.00 as a complete payment for the month.\rIf you "
            "expect rent to be paid for the month, you should mark this payment as a partial "
            "payment.\r\rWould you like to mark this payment as a partial payment?"),
        Platform::Button(answer));
    platform()->expectModal([&](QDialog* shown) {
        [&] {
            // Zero rent on a complete payment makes OK ask whether to mark it partial, and the
            // question comes while this window is still open.
            child<TVornMask>(shown, "ntmskRent")->setMoneyValue(Money());
            click(shown, "btnOK");
            // Only Cancel leaves the window open, and the handler then cancels it so nothing is
            // saved.
            if (shown->isVisible()) {
                QVERIFY(!saved);
                click(shown, "btnCancel");
            }
        }();
        return shown->result();
    });
    QCOMPARE(RentPaymentUi::editPayment(id), saved);
    QCOMPARE(platform()->messages.at(0).icon, Platform::Icon::Confirmation);
    // The question offers Yes, No and Cancel.
    QCOMPARE(platform()->messages.at(0).buttons, int(Platform::Yes | Platform::No | Platform::Cancel));
    const PaymentRecord stored = *RentPayments::find(id);
    // Yes and No both save the zero rent and differ only in the partial flag, while Cancel keeps
    // 500.
    QCOMPARE(stored.rentAmount, saved ? Money() : money("500"));
    QCOMPARE(stored.partial, partial);
}

void TestPaymentWindows::editRentRefusesAMonthWithoutContract() {
    const qint64 id = addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    platform()->expectModal([](QDialog* shown) {
        // The fixture's contract runs through 2005 only, so June 2006 has no contract.
        child<QComboBox>(shown, "cboYear")->setCurrentText(QStringLiteral("2006"));
        click(shown, "btnOK");
        // The error keeps the window open; Cancel then closes it, and editPayment returns false.
        [&] { QVERIFY(shown->isVisible()); }();
        click(shown, "btnCancel");
        return shown->result();
    });
    QVERIFY(!RentPaymentUi::editPayment(id));
    QCOMPARE(platform()->messageTexts(), QStringList{"Ann Archer has no contract in June 2006"});
    QCOMPARE(platform()->messages.at(0).icon, Platform::Icon::Error);
    // The refused year is not stored.
    QCOMPARE(RentPayments::find(id)->year, 2005);
}

void TestPaymentWindows::editRentAsksAmongTwoContracts() {
    // This contract begins June 20 and overlaps the fixture's contract in June, so moving the
    // payment into June needs a choice between the two.
    const qint64 later = addContract(m_tenant, addProperty(QStringLiteral("Cedar Court")), QDate(2005, 6, 20),
                                     QDate(2005, 12, 31), money("600"), money("600"));
    // The payment starts in May, when only the fixture's contract applies, so opening it needs no
    // choice.
    const qint64 id = addPayment(m_tenant, m_contract, 5, 2005, money("500"), false);
    platform()->expectModal([](QDialog* shown) {
        child<QComboBox>(shown, "cboMonth")->setCurrentIndex(5); // June
        click(shown, "btnOK");
        return shown->result();
    });
    platform()->expectModal([&](QDialog* chooser) {
        [&] {
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Multiple Contracts"));
            // For an existing payment the header also names the contract it was assigned to, and
            // that contract is preselected.
            QCOMPARE(
                child<QLabel>(chooser, "lblHeader")->text(),
                QStringLiteral("More than one contract was found for Ann Archer during the month of June, "
                               "2005.\n\nThis rent payment was previously assigned to the contract spanning "
                               "1/1/2005 - 12/31/2005 in Birch Hall."));
            auto* contracts = child<QComboBox>(chooser, "cboContract");
            QCOMPARE(contracts->currentData().toLongLong(), m_contract); // preselected
            contracts->setCurrentIndex(contracts->findData(later));
        }();
        click(chooser, "btnOK");
        return chooser->result();
    });
    QVERIFY(RentPaymentUi::editPayment(id));
    const PaymentRecord stored = *RentPayments::find(id);
    QCOMPARE(stored.month, 6);
    // The new month and the chosen contract are saved together.
    QCOMPARE(stored.contractId, later);
}

void TestPaymentWindows::exactPaymentIsRecordedWithoutQuestions() {
    // 500 covers June exactly and June 3 is not late, so nothing is queued and no window or
    // question may appear.
    const std::optional<PostedPayment> posted =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("500")));
    QVERIFY(posted);
    // No account entries are created alongside the payment.
    QVERIFY(posted->entries.empty());
    const PaymentRecord stored = *RentPayments::find(posted->payment.paymentId);
    QCOMPARE(stored.rentAmount, money("500"));
    QCOMPARE(stored.utilitiesAmount, money("20"));
    QCOMPARE(stored.checkNumber, QStringLiteral("1042"));
    QCOMPARE(stored.contractId, m_contract);
    QVERIFY(!stored.partial);
    QVERIFY(!stored.ignoreLateFee);
    QVERIFY(platform()->messages.isEmpty());
    // One post sound is played for the recorded payment.
    QCOMPARE(platform()->soundsPlayed, 1);
}

void TestPaymentWindows::partialPaymentThenTheRemainder() {
    // 300 of the 500 due leaves 200 short, so the partial window appears.
    platform()->expectModal([](QDialog* shown) {
        [&] { QCOMPARE(child<QLabel>(shown, "lblRemainder")->text(), QStringLiteral("$200.00")); }();
        click(shown, "btnOK"); // "&Partial Payment" is chosen at start
        return shown->result();
    });
    const std::optional<PostedPayment> first =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("300")));
    QVERIFY(first);
    QVERIFY(first->payment.partial);
    // June still owes 500 − 300 = 200.
    QCOMPARE(RentPaymentMonth(m_tenant, 6, 2005).contracts().TotalRentDue(), money("200"));

    // The remainder: 200.00 < 500.00 makes it partial too, and the month is paid.
    const std::optional<PostedPayment> second =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("200")));
    QVERIFY(second);
    QVERIFY(second->payment.partial);
    QCOMPARE(RentPaymentMonth(m_tenant, 6, 2005).contracts().TotalRentDue(), Money());
    // Each call adds its own payment row.
    QCOMPARE(RentPayments::ofTenant(m_tenant).size(), std::size_t(2));
}

void TestPaymentWindows::remainderFromAccountWithItsEntry_data() {
    QTest::addColumn<bool>("confirmEntry");
    QTest::newRow("entry confirmed") << true;
    QTest::newRow("entry cancelled: full payment, comment line, no charge") << false;
}

void TestPaymentWindows::remainderFromAccountWithItsEntry() {
    QFETCH(bool, confirmEntry);
    // Choosing to pay the remainder from the account opens the entry window for the 200 shortfall.
    platform()->expectModal([](QDialog* shown) {
        choose(child<QRadioButton>(shown, "rdoPayFromAccount"));
        click(shown, "btnOK");
        return shown->result();
    });
    expectEntryWindow(QStringLiteral("June 2005 rent paid from account"),
                      QStringLiteral("ntmskDeferredAmount"), QStringLiteral("200"), confirmEntry);
    const std::optional<PostedPayment> posted =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("300")));
    QVERIFY(posted);
    const PaymentRecord stored = *RentPayments::find(posted->payment.paymentId);
    // Whether or not the entry is confirmed, the payment counts as complete and carries the
    // comment line.
    QVERIFY(!stored.partial);
    QCOMPARE(stored.rentAmount, money("300"));
    QCOMPARE(stored.comments,
             QStringLiteral("Remainder of rent due ($200.00) debitted to tenant's account."));
    // Only a confirmed entry is stored and linked to the payment, which puts 200 on the tenant's
    // balance.
    QCOMPARE(AccountEntries::countLinkedTo(stored.paymentId), confirmEntry ? 1 : 0);
    QCOMPARE(AccountEntries::totalsOf(m_tenant).balance(), confirmEntry ? money("200") : Money());
    // June is settled in both cases.
    QCOMPARE(RentPaymentMonth(m_tenant, 6, 2005).contracts().TotalRentDue(), Money());
}

void TestPaymentWindows::cancelledPartialWindowRecordsNothing() {
    platform()->expectModal([](QDialog* shown) {
        click(shown, "btnCancel");
        return shown->result();
    });
    // Rent of 0 still opens the partial window, and cancelling it leaves no payment row and plays
    // no sound.
    QVERIFY(!RentPaymentUi::enterNewRentPayment(june(QStringLiteral("0"))));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 0);
    QCOMPARE(platform()->soundsPlayed, 0);
}

void TestPaymentWindows::excessQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("storedRent");
    QTest::newRow("Yes: the excess is paid on the account") << true << "500.0000";
    QTest::newRow("No: all of it is rent") << false << "550.0000";
}

void TestPaymentWindows::excessQuestion() {
    QFETCH(bool, yes);
    QFETCH(QString, storedRent);
    // 550 against 500 due raises this question; Yes then opens the entry window with the 50 excess
    // as a paid amount.
    platform()->expectQuestion(QStringLiteral("This rent payment exceeds the amount due.  Would you like to "
                                              "record a credit in the tenant's account?"),
                               yes ? Platform::Yes : Platform::No);
    if (yes)
        expectEntryWindow(QStringLiteral("Excess rent payment for June 2005"),
                          QStringLiteral("ntmskPaidAmount"), QStringLiteral("50"), true);
    const std::optional<PostedPayment> posted =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("550")));
    QVERIFY(posted);
    QCOMPARE(platform()->messages.at(0).icon, Platform::Icon::Information);
    // Yes stores 500 as rent and puts 50 on the account, while No stores all 550 as rent.
    QCOMPARE(RentPayments::find(posted->payment.paymentId)->rentAmount.toDecimalString(), storedRent);
    QCOMPARE(AccountEntries::totalsOf(m_tenant).paid, yes ? money("50") : Money());
}

void TestPaymentWindows::lateFeeQuestionAndItsEntry_data() {
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QString>(
        "answer"); // "" no question, "no", "yes", "cancel": Yes, then the entry cancelled
    QTest::addColumn<bool>("ignoreLateFee");
    QTest::addColumn<QString>("charged");
    // IgnoreLateFee is set on the payment whenever the question was asked, even when the fee was
    // declined or its window cancelled; with prompting off the flag stays clear.
    QTest::newRow("fee recorded") << true << "yes" << true << "45.0000";
    QTest::newRow("fee declined") << true << "no" << true << "0.0000";
    QTest::newRow("entry window cancelled") << true << "cancel" << true << "0.0000";
    QTest::newRow("Prompt on Late Payment off") << false << "" << false << "0.0000";
}

void TestPaymentWindows::lateFeeQuestionAndItsEntry() {
    QFETCH(bool, prompt);
    QFETCH(QString, answer);
    QFETCH(bool, ignoreLateFee);
    QFETCH(QString, charged);
    programSettings().PromptOnLatePayment = prompt;
    if (!answer.isEmpty())
        platform()->expectQuestion(
            QStringLiteral("This rent payment is late.  Would you like to record a late "
                           "fee in the tenant's account?"),
            answer == QLatin1String("no") ? Platform::No : Platform::Yes);
    if (answer == QLatin1String("yes") || answer == QLatin1String("cancel"))
        expectEntryWindow(QStringLiteral("Late fee for June 2005"), QStringLiteral("ntmskDeferredAmount"),
                          QStringLiteral("45"), answer == QLatin1String("yes"));
    const std::optional<PostedPayment> posted =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("500"), QDate(2005, 6, 10)));
    QVERIFY(posted);
    QCOMPARE(RentPayments::find(posted->payment.paymentId)->ignoreLateFee, ignoreLateFee);
    QCOMPARE(AccountEntries::totalsOf(m_tenant).charges.toDecimalString(), charged);
    // Only a confirmed fee entry is linked to the payment.
    QCOMPARE(AccountEntries::countLinkedTo(posted->payment.paymentId),
             answer == QLatin1String("yes") ? 1 : 0);
}

void TestPaymentWindows::twoContractsAskWhichOneIsPaid() {
    // Rent rounding is off, so the prorated June amount is compared as computed.
    programSettings().RoundRent = false;
    // 11 of June's 30 days of 600.00: 220.00.
    const qint64 later = addContract(m_tenant, addProperty(QStringLiteral("Cedar Court")), QDate(2005, 6, 20),
                                     QDate(2005, 12, 31), money("600"), money("600"));
    // Two contracts cover June, so the contract chooser opens before anything else.
    platform()->expectModal([&](QDialog* chooser) {
        [&] {
            QCOMPARE(
                child<QLabel>(chooser, "lblHeader")->text(),
                QStringLiteral("More than one contract was found for Ann Archer during the month of June, "
                               "2005."));
            auto* contracts = child<QComboBox>(chooser, "cboContract");
            QCOMPARE(contracts->currentData().toLongLong(), m_contract); // the first is preselected
            auto* grid = child<QTableWidget>(chooser, "grdContracts");
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("6/20/2005 - 12/31/2005 in Cedar Court"));
            // Row 1 shows the later contract and its prorated June rent.
            QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("$220.00"));
            // A click on a cell of row 1 selects that contract in the combo box, as the next check
            // shows.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(1, 2)).center());
            QCOMPARE(contracts->currentData().toLongLong(), later);
        }();
        click(chooser, "btnOK");
        return chooser->result();
    });
    // Paying 300 against 220 raises the excess question, which is queued here with only part of
    // its text.
    platform()->expectQuestion(QStringLiteral("exceeds the amount due"), Platform::Yes);
    platform()->expectModal([&](QDialog* entryWindow) {
        [&] {
            QCOMPARE(child<QComboBox>(entryWindow, "cboContract")->currentData().toLongLong(), later);
            // The credit entry takes the chosen contract and the excess, 300 − 220 = 80.
            QCOMPARE(child<TVornMask>(entryWindow, "ntmskPaidAmount")->moneyValue(), money("80"));
        }();
        click(entryWindow, "btnOK");
        return entryWindow->result();
    });
    const std::optional<PostedPayment> posted =
        RentPaymentUi::enterNewRentPayment(june(QStringLiteral("300")));
    QVERIFY(posted);
    QCOMPARE(posted->payment.contractId, later);
    // Only the 220 due on the chosen contract is stored as rent, and the 80 goes to the account.
    QCOMPARE(posted->payment.rentAmount, money("220"));
    QCOMPARE(AccountEntries::linkedTo(posted->payment.paymentId).at(0).contractId, later);
}

void TestPaymentWindows::cancelledContractChoiceRecordsNothing() {
    // This contract starts June 10, so June has two contracts and the chooser opens.
    addContract(m_tenant, addProperty(QStringLiteral("Cedar Court")), QDate(2005, 6, 10),
                QDate(2005, 12, 31));
    platform()->expectModal([](QDialog* chooser) {
        click(chooser, "btnCancel");
        return chooser->result();
    });
    // Cancelling the chooser ends the whole sequence, and no payment row is written.
    QVERIFY(!RentPaymentUi::enterNewRentPayment(june(QStringLiteral("300"))));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 0);
}

void TestPaymentWindows::databaseFailureShowsTheMessageAndRecordsNothing() {
    // An insert trigger refuses a Fee row once a row with the same PaymentID exists, raising "disk
    // I/O error". The payment's first entry is accepted and its second is refused.
    TestEngine::refuseInserts(
        Connections::main(), QStringLiteral("Fee"),
        QStringLiteral("(SELECT COUNT(*) FROM Fee WHERE PaymentID = NEW.PaymentID) >= 1"),
        QStringLiteral("disk I/O error"));
    platform()->expectModal([](QDialog* shown) {
        choose(child<QRadioButton>(shown, "rdoPayFromAccount"));
        click(shown, "btnOK");
        return shown->result();
    });
    // The 200 remainder entry is the first Fee insert for the payment and passes.
    expectEntryWindow(QStringLiteral("June 2005 rent paid from account"),
                      QStringLiteral("ntmskDeferredAmount"), QStringLiteral("200"), true);
    platform()->expectQuestion(QStringLiteral("This rent payment is late."), Platform::Yes);
    // The late fee entry is the second Fee insert for the payment and is refused.
    expectEntryWindow(QStringLiteral("Late fee for June 2005"), QStringLiteral("ntmskDeferredAmount"),
                      QStringLiteral("45"), true);
    // The posting fails as a whole: the payment and the entry already accepted are both gone, and
    // no sound plays.
    QVERIFY(!RentPaymentUi::enterNewRentPayment(june(QStringLiteral("300"), QDate(2005, 6, 10))));
    // The database's error text is shown to the user with the Error icon.
    QCOMPARE(platform()->messages.last().icon, Platform::Icon::Error);
    QCOMPARE(platform()->messages.last().text, QStringLiteral("disk I/O error"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), 0);
    QCOMPARE(platform()->soundsPlayed, 0);
}

void TestPaymentWindows::deletingAPaymentAsksAboutItsEntries_data() {
    QTest::addColumn<QString>("answers"); // to the first and the second question
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("payments");
    QTest::addColumn<int>("entries");
    QTest::newRow("Yes, Yes") << "YY" << int(RentPaymentUi::Deletion::PaymentAndEntries) << 0 << 0;
    QTest::newRow("Yes, No") << "YN" << int(RentPaymentUi::Deletion::PaymentOnly) << 0 << 2;
    QTest::newRow("No") << "N" << int(RentPaymentUi::Deletion::Kept) << 1 << 2;
}

void TestPaymentWindows::deletingAPaymentAsksAboutItsEntries() {
    QFETCH(QString, answers);
    QFETCH(int, outcome);
    QFETCH(int, payments);
    QFETCH(int, entries);
    const qint64 id = addPayment(m_tenant, m_contract, 6, 2005, money("300"), false);
    // Two entries are linked to the payment, so the second question counts 2.
    for (const char* text : {"June 2005 rent paid from account", "Late fee for June 2005"}) {
        AccountEntry entry;
        entry.tenantId = m_tenant;
        entry.paymentId = id;
        entry.charge = money("10");
        entry.description = QLatin1String(text);
        AccountEntries::insert(entry);
    }
    platform()->expectQuestion(QStringLiteral("Are you sure you want to delete the selected rent payment?\r\r"
                                              "This action cannot be reversed."),
                               answers[0] == QLatin1Char('Y') ? Platform::Yes : Platform::No);
    // The second question is asked only after Yes to the first.
    if (answers.size() > 1)
        platform()->expectQuestion(
            QStringLiteral("2 account entries are associated with this rent payment.\r\r"
                           "Would you like to delete these account entries?"),
            answers[1] == QLatin1Char('Y') ? Platform::Yes : Platform::No);
    // "YY" removes the payment and both entries, "YN" removes only the payment, and "N" removes
    // nothing.
    QCOMPARE(int(RentPaymentUi::deletePayment(id)), outcome);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), payments);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), entries);
    QCOMPARE(platform()->messages.at(0).icon, Platform::Icon::Confirmation);
    if (answers.size() > 1)
        QCOMPARE(platform()->messages.at(1).icon, Platform::Icon::Information);
}

MARVANE_TEST_MAIN(TestPaymentWindows)
#include "tst_payment_windows.moc"
