/*
 * Tests the whole rent payment flow against a database that each test builds from a new
 * TestEnvironment. RentPaymentMonth reads a tenant's month and produces a RentPaymentDecision. The
 * answered decision's payment and entries go to RentPaymentPosting::post, and the results are read
 * back through RentPayments, AccountEntries and the month's contract figures. Beyond the plain
 * post, the tests cover a failed insert part way through, rounding, the late fee rules, choosing
 * between two contracts, a returned check, deleting payments and entries, account totals and the
 * texts about linked entries.
 */
#include "accounts/account_entries.h"
#include "accounts/late_fee.h"
#include "accounts/payment_messages.h"
#include "accounts/rent_edit_rules.h"
#include "accounts/rent_payment_month.h"
#include "accounts/rent_payment_posting.h"
#include "accounts/rent_payments.h"
#include "data/program_settings.h"
#include "payment_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

using namespace RentFixture;

// A rent payment written with its account entries, all or nothing; the
// month's figures, the late fee and contract choice it starts from; edits,
// returned checks and deletions; the account entries and their totals.
class TestRentPaymentPosting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paymentAndEntriesAreWrittenAndLinked();
    void failureAfterTheFirstEntryLeavesNoRowOfThePayment();
    void monthFiguresAreRoundedToCents();
    void declinedLateFeeSetsIgnoreLateFeeAndNoFeeIsDueAfterwards();
    void noLateFeeWithoutThePromptOrWithoutRentDue_data();
    void noLateFeeWithoutThePromptOrWithoutRentDue();
    void paymentOnASettledMonthGoesToTheAccount();
    void twoContractsInTheMonthNeedAChoice();
    void nsfMakesTheMonthDueAgain();
    void deletingAPaymentWithTwoLinkedEntries_data();
    void deletingAPaymentWithTwoLinkedEntries();
    void deletingAnEntryAPaymentProducedKeepsThePayment();
    void accountTotals_data();
    void accountTotals();
    void entriesAreReadWrittenAndDeleted();
    void linkedEntryTexts_data();
    void linkedEntryTexts();

private:
    // Created in init and dropped in cleanup, so every test starts without the rows of another.
    std::unique_ptr<TestEnvironment> m_env;
    // Tenant and contract from the late-fee fixture, set again before each test.
    qint64 m_tenant = 0;
    qint64 m_contract = 0;

    // Reads the first value of a query on the main connection as an int, for counting rows.
    static int count(const QString& statement, const QVariantList& values = {}) {
        return Sql::scalar(Connections::main(), statement, values).toInt();
    }
    // The 500.00 contract of the tenant for 2005, rent due on the 1st, 5 grace days, 25.00 + 5.00 a day.
    RentPaymentDecision juneDecision(const QString& entered, const QDate& date = QDate(2005, 6, 10)) const {
        // The month is read from the database on each call, so payments already posted in a test
        // change what is due.
        return RentPaymentMonth(m_tenant, 6, 2005)
            .decide(PaymentFixture::entryFor(m_tenant, 6, entered, date), m_contract);
    }
};

void TestRentPaymentPosting::init() {
    // The environment must exist before the fixture writes its tenant and contract.
    m_env = std::make_unique<TestEnvironment>();
    const PaymentFixture::TenantWithContract added = PaymentFixture::addLateFeeTenant();
    m_tenant = added.tenantId;
    m_contract = added.contractId;
}

void TestRentPaymentPosting::cleanup() {
    m_env.reset();
}

void TestRentPaymentPosting::paymentAndEntriesAreWrittenAndLinked() {
    // 300 against the 500 due, on a date past the grace days.
    RentPaymentDecision decision = juneDecision(QStringLiteral("300"));
    // By the helper's description, 45 is 25 plus four days at 5.
    QCOMPARE(decision.lateFee(), money("45"));
    decision.answerShortfall(ShortfallChoice::PayRemainderFromAccount);
    decision.answerLateFee(true);
    // post returns the payment with its new id and the entries with theirs, in the same order as
    // they were passed.
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());

    QVERIFY(posted.payment.paymentId > 0);
    const std::optional<PaymentRecord> stored = RentPayments::find(posted.payment.paymentId);
    QVERIFY(stored);
    QCOMPARE(stored->tenantId, m_tenant);
    QCOMPARE(stored->contractId, m_contract);
    QCOMPARE(stored->rentAmount, money("300"));
    QVERIFY(!stored->partial);
    // Set because the fee was asked and accepted.
    QVERIFY(stored->ignoreLateFee);
    QCOMPARE(stored->checkDate, QDate(2005, 6, 10));
    QCOMPARE(stored->receivedDate, QDate(2005, 6, 10));
    // Read back in the order they were posted: the 200 remainder first, then the 45 fee.
    const std::vector<AccountEntry> linked = AccountEntries::linkedTo(posted.payment.paymentId);
    QCOMPARE(linked.size(), std::size_t(2));
    QCOMPARE(linked[0].description, QStringLiteral("June 2005 rent paid from account"));
    QCOMPARE(linked[0].charge, money("200"));
    QCOMPARE(linked[1].description, QStringLiteral("Late fee for June 2005"));
    QCOMPARE(linked[1].charge, money("45"));
    // The ids match those post returned, so each returned entry is the stored row.
    for (std::size_t i = 0; i < linked.size(); ++i) {
        QCOMPARE(linked[i].feeId, posted.entries[i].feeId);
        QCOMPARE(linked[i].tenantId, m_tenant);
        QCOMPARE(linked[i].contractId, m_contract);
    }
    // The month is settled: a full payment whatever its amount.
    TContractMonth june;
    june.applySettings();
    june.setTenantID(m_tenant);
    june.setMonth(6);
    june.setYear(2005);
    // The stored 300 is not marked partial, so the month counts as paid even though it is less
    // than 500.
    june.Calculate();
    QCOMPARE(june.TotalRentDue(), Money());
    // Both charges remain on the account: 200 + 45 = 245.
    QCOMPARE(AccountEntries::totalsOf(m_tenant).balance(), money("245"));
}

void TestRentPaymentPosting::failureAfterTheFirstEntryLeavesNoRowOfThePayment() {
    // The trigger lets the first Fee row of a payment in and refuses the second. That puts the
    // failure after the payment row and one entry have been written.
    TestEngine::refuseInserts(
        Connections::main(), QStringLiteral("Fee"),
        QStringLiteral("(SELECT COUNT(*) FROM Fee WHERE PaymentID = NEW.PaymentID) >= 1"),
        QStringLiteral("injected failure"));
    RentPaymentDecision decision = juneDecision(QStringLiteral("300"));
    decision.answerShortfall(ShortfallChoice::PayRemainderFromAccount);
    decision.answerLateFee(true);
    // Two entries are needed for the second insert to hit the trigger.
    QCOMPARE(decision.entries().size(), std::size_t(2));
    try {
        RentPaymentPosting::post(decision.payment(), decision.entries());
        QFAIL("the injected failure did not stop the payment");
    } catch (const DbError& failure) {
        QVERIFY2(failure.message().contains(QStringLiteral("injected failure")),
                 qPrintable(failure.message()));
    }
    // Neither the payment row nor the first entry is left, so post wrote them in one transaction
    // that was undone.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), 0);

    // The database is usable afterwards and the same payment goes through.
    TestEngine::stopRefusingInserts(Connections::main(), QStringLiteral("Fee"));
    // Once the trigger is gone, posting the same decision again gives one payment and both
    // entries.
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 1);
    QCOMPARE(AccountEntries::countLinkedTo(posted.payment.paymentId), 2);
}

void TestRentPaymentPosting::monthFiguresAreRoundedToCents() {
    // 17 of 31 days of 500.00 in July: 274.1935, due in full.
    const qint64 tenant = addTenant(QStringLiteral("Bo"), QStringLiteral("Brandt"));
    // Set before the contract is added, so that the stored due keeps four decimals.
    programSettings().RoundRent = false;
    const qint64 contract =
        addContract(tenant, addProperty(QStringLiteral("Cedar")), QDate(2005, 7, 15), QDate(2005, 12, 31));
    const RentPaymentEntry entry =
        PaymentFixture::entryFor(tenant, 7, QStringLiteral("274.19"), QDate(2005, 7, 1));
    const RentPaymentMonth month(tenant, 7, 2005);
    // The raw due has four decimals; the decision rounds it before comparing.
    QCOMPARE(month.contracts().RentDueByContract(contract), money("274.1935"));
    const RentPaymentDecision decision = month.decide(entry, contract);
    QCOMPARE(decision.figures().rentAmount, money("274.19"));
    QCOMPARE(decision.figures().rentDue, money("274.19"));
    // After rounding, 274.19 entered equals 274.19 due, so no question comes and the payment is
    // not partial.
    QCOMPARE(decision.pendingQuestion(), RentPaymentDecision::Question::None);
    QVERIFY(!decision.payment().partial);
}

void TestRentPaymentPosting::declinedLateFeeSetsIgnoreLateFeeAndNoFeeIsDueAfterwards() {
    // 200 against 500 due, late.
    RentPaymentDecision decision = juneDecision(QStringLiteral("200"));
    QCOMPARE(decision.lateFee(), money("45"));
    decision.answerShortfall(ShortfallChoice::PartialPayment);
    decision.answerLateFee(false);
    // A partial answer and a declined fee leave nothing for the account.
    QVERIFY(decision.entries().empty());
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());
    QVERIFY(RentPayments::find(posted.payment.paymentId)->ignoreLateFee);
    // 300.00 is still due, but the month's late fee has been dealt with.
    QCOMPARE(LateFeeDue(6, 2005, m_contract, QDate(2005, 6, 20)), Money());
    const RentPaymentMonth june(m_tenant, 6, 2005);
    QVERIFY(june.contracts().LateFeeHandled());
    QCOMPARE(june.contracts().TotalRentDue(), money("300"));
    // No entries were written, so the balance is 0.
    QCOMPARE(AccountEntries::totalsOf(m_tenant).balance(), Money());
}

void TestRentPaymentPosting::noLateFeeWithoutThePromptOrWithoutRentDue_data() {
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("fee");
    QTest::newRow("late and due: asked") << true << false << QDate(2005, 6, 10) << "45.0000";
    // A date within the grace days yields no fee.
    QTest::newRow("not late yet") << true << false << QDate(2005, 6, 5) << "0.0000";
    QTest::newRow("prompt off") << false << false << QDate(2005, 6, 10) << "0.0000";
    // A payment of 500 posted beforehand leaves nothing due, and with nothing due there is no fee.
    QTest::newRow("month already settled") << true << true << QDate(2005, 6, 10) << "0.0000";
}

void TestRentPaymentPosting::noLateFeeWithoutThePromptOrWithoutRentDue() {
    QFETCH(bool, prompt);
    QFETCH(bool, settled);
    QFETCH(QDate, date);
    QFETCH(QString, fee);
    programSettings().PromptOnLatePayment = prompt;
    // The false marks this earlier payment as not partial, so the month is settled.
    if (settled)
        addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    const RentPaymentDecision decision = juneDecision(QStringLiteral("500"), date);
    QCOMPARE(decision.lateFee().toDecimalString(), fee);
    // Even before any answer, the flag follows whether a fee will be asked, so it is set only in
    // the first row.
    QCOMPARE(decision.payment().ignoreLateFee, decision.asksLateFee());
}

void TestRentPaymentPosting::paymentOnASettledMonthGoesToTheAccount() {
    // This earlier 500 settles June, so the entered 120 meets no due.
    addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    RentPaymentDecision decision = juneDecision(QStringLiteral("120"));
    QCOMPARE(decision.figures().rentDue, Money());
    // With nothing due, the only question is about the excess.
    QCOMPARE(decision.pendingQuestion(), RentPaymentDecision::Question::Excess);
    decision.answerExcess(true);
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());
    // All 120 went to the account, so the payment's rent is 0.
    QCOMPARE(RentPayments::find(posted.payment.paymentId)->rentAmount, Money());
    const std::vector<AccountEntry> linked = AccountEntries::linkedTo(posted.payment.paymentId);
    QCOMPARE(linked.size(), std::size_t(1));
    QCOMPARE(linked[0].paid, money("120"));
    QCOMPARE(linked[0].description, QStringLiteral("Excess rent payment for June 2005"));
    // A paid amount counts against the balance, which makes 120 paid a balance of -120.
    QCOMPARE(AccountEntries::totalsOf(m_tenant).balance(), money("-120"));
}

void TestRentPaymentPosting::twoContractsInTheMonthNeedAChoice() {
    const qint64 tenant = addTenant(QStringLiteral("Cy"), QStringLiteral("Cole"));
    // The first contract ends the day before the second begins, so both fall in June.
    const qint64 first = addContract(tenant, addProperty(QStringLiteral("Birch")), QDate(2005, 1, 1),
                                     QDate(2005, 6, 14), money("300"), money("300"));
    const qint64 second = addContract(tenant, addProperty(QStringLiteral("Cedar")), QDate(2005, 6, 15),
                                      QDate(2005, 12, 31), money("600"), money("600"));
    const RentPaymentMonth june(tenant, 6, 2005);
    QVERIFY(june.needsContractChoice());
    // Zero means there is no single contract to take.
    QCOMPARE(june.singleContractId(), qint64(0));
    QVERIFY(june.includes(first));
    QVERIFY(june.includes(second));
    // The fixture's contract belongs to another tenant and is not part of this month.
    QVERIFY(!june.includes(m_contract));

    // The chosen contract sets the figures: its full 600 is due, and the 50 entered above it is
    // excess.
    RentPaymentDecision decision =
        june.decide(PaymentFixture::entryFor(tenant, 6, QStringLiteral("650"), QDate(2005, 6, 2)), second);
    QCOMPARE(decision.figures().rentDue, money("600"));
    // Answered without reading pendingQuestion first.
    decision.answerExcess(true);
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());
    QCOMPARE(RentPayments::find(posted.payment.paymentId)->contractId, second);
    // Both the payment and its entry carry the chosen contract, not the first one.
    QCOMPARE(AccountEntries::linkedTo(posted.payment.paymentId).at(0).contractId, second);
}

void TestRentPaymentPosting::nsfMakesTheMonthDueAgain() {
    // Only the record is taken from the decision; nothing is answered, and it is posted with no
    // entries.
    PaymentRecord payment = juneDecision(QStringLiteral("500")).payment();
    payment.utilitiesAmount = money("20");
    payment.ignoreLateFee = true;
    payment.comments = QStringLiteral("Check 1042");
    payment.paymentId = RentPaymentPosting::post(payment, {}).payment.paymentId;

    const RentEditRules::Values returned =
        RentEditRules::nsf({payment.rentAmount, payment.utilitiesAmount, payment.comments, payment.partial,
                            payment.ignoreLateFee},
                           QDate(2005, 6, 15));
    QCOMPARE(returned.comments, QStringLiteral("Check 1042\n6/15/2005: NSF - $520.00"));
    QCOMPARE(returned.rent, Money());
    QCOMPARE(returned.utilities, Money());
    QVERIFY(returned.partial);
    QVERIFY(!returned.ignoreLateFee);
    // Nothing more to return a second time.
    QCOMPARE(RentEditRules::nsf(returned, QDate(2005, 6, 16)).comments, returned.comments);

    payment.rentAmount = returned.rent;
    payment.utilitiesAmount = returned.utilities;
    payment.comments = returned.comments;
    payment.partial = returned.partial;
    payment.ignoreLateFee = returned.ignoreLateFee;
    // Once the values are written back, the month owes all 500 again and the 45 fee is due once
    // more.
    RentPayments::update(payment);
    const RentPaymentMonth june(m_tenant, 6, 2005);
    QCOMPARE(june.contracts().TotalRentDue(), money("500"));
    QCOMPARE(LateFeeDue(6, 2005, m_contract, QDate(2005, 6, 10)), money("45"));
}

void TestRentPaymentPosting::deletingAPaymentWithTwoLinkedEntries_data() {
    QTest::addColumn<bool>("withEntries");
    QTest::newRow("Yes: the entries go with it") << true;
    QTest::newRow("No: only the payment") << false;
}

void TestRentPaymentPosting::deletingAPaymentWithTwoLinkedEntries() {
    QFETCH(bool, withEntries);
    RentPaymentDecision decision = juneDecision(QStringLiteral("300"));
    decision.answerShortfall(ShortfallChoice::PayRemainderFromAccount);
    decision.answerLateFee(true);
    const qint64 paymentId =
        RentPaymentPosting::post(decision.payment(), decision.entries()).payment.paymentId;
    // A second payment and an unlinked fee for July must survive the deletion.
    const qint64 other = addPayment(m_tenant, m_contract, 7, 2005, money("500"), false);
    AccountEntries::insert(
        AccountEntry::lateFee(m_tenant, 2005, 7, m_contract, money("25"), QDate(2005, 7, 9)));
    QCOMPARE(AccountEntries::countLinkedTo(paymentId), 2);

    // With withEntries set, the two linked entries go as well. Without it they stay, still linked
    // to the payment id that no longer exists.
    QVERIFY(RentPaymentPosting::remove(paymentId, withEntries));
    QVERIFY(!RentPayments::find(paymentId));
    QVERIFY(RentPayments::find(other));
    QCOMPARE(AccountEntries::countLinkedTo(paymentId), withEntries ? 0 : 2);
    // With the entries removed, only July's fee is left (1 row); otherwise 3 rows remain.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), withEntries ? 1 : 3);
    // A payment that is gone is not deleted twice.
    QVERIFY(!RentPaymentPosting::remove(paymentId, true));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), withEntries ? 1 : 3);
}

void TestRentPaymentPosting::deletingAnEntryAPaymentProducedKeepsThePayment() {
    RentPaymentDecision decision = juneDecision(QStringLiteral("300"));
    decision.answerShortfall(ShortfallChoice::PayRemainderFromAccount);
    // The fee is declined, so the only entry is the 200 remainder.
    decision.answerLateFee(false);
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());
    // Deleting the entry leaves the payment's amount and flags as they were.
    QVERIFY(AccountEntries::remove(posted.entries.at(0).feeId));
    const std::optional<PaymentRecord> payment = RentPayments::find(posted.payment.paymentId);
    QVERIFY(payment);
    QCOMPARE(payment->rentAmount, money("300"));
    QVERIFY(!payment->partial);
    QCOMPARE(AccountEntries::countLinkedTo(posted.payment.paymentId), 0);
    // A second delete of the same entry returns false.
    QVERIFY(!AccountEntries::remove(posted.entries.at(0).feeId));
}

void TestRentPaymentPosting::accountTotals_data() {
    QTest::addColumn<QStringList>("entries"); // "charge,credit,paid"
    QTest::addColumn<QString>("charges");
    QTest::addColumn<QString>("credits");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("shownCharges");
    QTest::addColumn<QString>("shownBalance");
    // Each entry's balance is charge − credit − paid. The shown figures are charges and balance
    // with their signs turned, and negatives print in parentheses.
    QTest::newRow("a credit of 20 and a charge of 20 cancel out")
        << QStringList{"0,20,0", "20,0,0"} << "$20.00"
        << "$20.00"
        << "$0.00"
        << "$0.00"
        << "($20.00)"
        << "$0.00";
    // 75 + 40 = 115 charged, 40 paid, so the balance is 75 and is shown as ($75.00).
    QTest::newRow("a charge and a payment of the same amount leave the balance")
        << QStringList{"75,0,0", "40,0,40"} << "$115.00"
        << "$0.00"
        << "$40.00"
        << "$75.00"
        << "($115.00)"
        << "($75.00)";
    // Paid 50 with no charges gives a balance of -50, shown as a positive $50.00.
    QTest::newRow("a tenant in credit sees a positive balance") << QStringList{"0,0,50"} << "$0.00"
                                                                << "$0.00"
                                                                << "$50.00"
                                                                << "($50.00)"
                                                                << "$0.00"
                                                                << "$50.00";
    QTest::newRow("an entry of only zeroes counts for nothing") << QStringList{"0,0,0"} << "$0.00"
                                                                << "$0.00"
                                                                << "$0.00"
                                                                << "$0.00"
                                                                << "$0.00"
                                                                << "$0.00";
    QTest::newRow("no entries") << QStringList{} << "$0.00"
                                << "$0.00"
                                << "$0.00"
                                << "$0.00"
                                << "$0.00"
                                << "$0.00";
}

void TestRentPaymentPosting::accountTotals() {
    QFETCH(QStringList, entries);
    QFETCH(QString, charges);
    QFETCH(QString, credits);
    QFETCH(QString, paid);
    QFETCH(QString, balance);
    QFETCH(QString, shownCharges);
    QFETCH(QString, shownBalance);
    for (const QString& amounts : entries) {
        const QStringList parts = amounts.split(QLatin1Char(','));
        AccountEntry entry;
        entry.tenantId = m_tenant;
        entry.contractId = m_contract;
        entry.date = QDate(2005, 3, 1);
        // Each column is parsed with money, which does not check its result, so every part must be
        // a valid amount.
        entry.charge = money(parts[0]);
        entry.credit = money(parts[1]);
        entry.paid = money(parts[2]);
        AccountEntries::insert(entry);
    }
    // Another tenant's entries count for nothing here.
    AccountEntries::insert(AccountEntry::lateFee(addTenant(), 2005, 3, 0, money("99"), QDate(2005, 3, 9)));
    const AccountTotals fromTable = AccountEntries::totalsOf(m_tenant);
    // Totals are worked out once by the database and once from the loaded entries, and both must
    // agree on every figure.
    const AccountTotals fromEntries = AccountTotals::of(AccountEntries::ofTenant(m_tenant));
    for (const AccountTotals& totals : {fromTable, fromEntries}) {
        QCOMPARE(totals.charges.toCurrencyString(), charges);
        QCOMPARE(totals.credits.toCurrencyString(), credits);
        QCOMPARE(totals.paid.toCurrencyString(), paid);
        QCOMPARE(totals.balance().toCurrencyString(), balance);
        QCOMPARE(totals.shownCharges().toCurrencyString(), shownCharges);
        QCOMPARE(totals.shownBalance().toCurrencyString(), shownBalance);
    }
}

void TestRentPaymentPosting::entriesAreReadWrittenAndDeleted() {
    AccountEntry later =
        AccountEntry::rentFromAccount(m_tenant, 2005, 4, m_contract, money("12.34"), QDate(2005, 4, 30));
    later.retain = true;
    const qint64 laterId = AccountEntries::insert(later);
    AccountEntry earlier;
    earlier.tenantId = m_tenant;
    earlier.contractId = m_contract;
    earlier.date = QDate(2005, 2, 1);
    // Quotes, braces and a line break must come back exactly as written.
    earlier.description = QStringLiteral("Key \"B\" {lost}\nsecond line");
    earlier.credit = money("5.5");
    const qint64 earlierId = AccountEntries::insert(earlier);

    std::vector<AccountEntry> entries = AccountEntries::ofTenant(m_tenant);
    QCOMPARE(entries.size(), std::size_t(2));
    // The entries come back ordered by date, so the earlier entry is first even though it was
    // inserted second.
    QCOMPARE(entries[0].feeId, earlierId);
    QCOMPARE(entries[0].description, earlier.description);
    // An entry written without a payment reads back with paymentId 0.
    QCOMPARE(entries[0].paymentId, qint64(0));
    QCOMPARE(entries[1].feeId, laterId);
    QVERIFY(entries[1].retain);
    QCOMPARE(entries[1].charge, money("12.34"));

    AccountEntry changed = *AccountEntries::find(laterId);
    changed.charge = Money();
    changed.paid = money("12.34");
    // Moving the date before the other entry puts this one first in the list.
    changed.date = QDate(2005, 1, 15);
    changed.retain = false;
    AccountEntries::update(changed);
    entries = AccountEntries::ofTenant(m_tenant);
    QCOMPARE(entries[0].feeId, laterId);
    QCOMPARE(entries[0].paid, money("12.34"));
    QCOMPARE(entries[0].charge, Money());
    QVERIFY(!entries[0].retain);

    QVERIFY(AccountEntries::remove(earlierId));
    QVERIFY(!AccountEntries::find(earlierId));
    QCOMPARE(AccountEntries::ofTenant(m_tenant).size(), std::size_t(1));
}

void TestRentPaymentPosting::linkedEntryTexts_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("question");
    // One entry uses the singular: "entry is" and "this account entry".
    QTest::newRow("one")
        << 1
        << "1 account entry is associated with this rent payment.\r\rYou may need to adjust this "
           "account entry."
        << "1 account entry is associated with this rent payment.\r\rWould you like to delete "
           "this account entry?";
    // Any count other than one uses the plural: "entries are" and "these account entries".
    QTest::newRow("two")
        << 2
        << "2 account entries are associated with this rent payment.\r\rYou may need to adjust "
           "these account entries."
        << "2 account entries are associated with this rent payment.\r\rWould you like to delete "
           "these account entries?";
}

void TestRentPaymentPosting::linkedEntryTexts() {
    QFETCH(int, count);
    QFETCH(QString, notice);
    QFETCH(QString, question);
    QCOMPARE(PaymentMessages::linkedEntriesNotice(count), notice);
    QCOMPARE(PaymentMessages::deleteLinkedEntriesQuestion(count), question);
}

MARVANE_TEST_MAIN(TestRentPaymentPosting)
#include "tst_rent_payment_posting.moc"
