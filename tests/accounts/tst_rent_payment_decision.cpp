/*
 * Tests a rent payment decision without a database or windows. The entered amount is compared with
 * the month's figures after both are rounded to cents. pendingQuestion offers one question at a
 * time about a shortfall, an excess or a late fee, and each answer changes the PaymentRecord and
 * the account entries the decision hands back. The data-driven payment test answers whatever is
 * pending from its row until nothing is left, then checks the questions seen, the stored record
 * and a one-line summary of the entries. The smaller tests cover when a late fee may apply, the
 * order of questions, and how a caller's comment joins the remainder line.
 */
#include "accounts/rent_payment_decision.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// The rules of a new rent payment without database or windows: rounding to
// cents before comparing, which questions come, and what each answer records
// as the payment and its account entries.
class TestRentPaymentDecision : public QObject {
    Q_OBJECT
private slots:
    // Fixes the default locale so that locale-formatted text, such as the dollar amounts the
    // decision writes into comments, is the same on every machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void payment_data();
    void payment();
    void lateFeeIsLookedAtOnlyWhenRentWasDue_data();
    void lateFeeIsLookedAtOnlyWhenRentWasDue();
    void questionsComeInOrderUntilAnswered();
    void shortfallCommentsFollowTheRemainderLine();

private:
    // The optional is dereferenced without a check, so this is only for literals that parse.
    static Money money(const char* decimal) { return *Money::fromDecimalString(QLatin1String(decimal)); }
    // "charge 200.0000 June 2005 rent paid from account" per entry, joined by " | ".
    static QString describe(const std::vector<AccountEntry>& entries);
};

// Lists only the amounts that are not zero, each in the four-decimal form of toDecimalString,
// followed by the description. A 45 late fee gives "charge 45.0000 Late fee for ...". An entry
// with no amounts gives a leading space before its description.
QString TestRentPaymentDecision::describe(const std::vector<AccountEntry>& entries) {
    QStringList parts;
    for (const AccountEntry& entry : entries) {
        QStringList amounts;
        if (!entry.charge.isZero())
            amounts << QStringLiteral("charge ") + entry.charge.toDecimalString();
        if (!entry.credit.isZero())
            amounts << QStringLiteral("credit ") + entry.credit.toDecimalString();
        if (!entry.paid.isZero())
            amounts << QStringLiteral("paid ") + entry.paid.toDecimalString();
        // The space is added even when amounts is empty, so the description always follows one
        // separator.
        parts << amounts.join(QLatin1Char(' ')) + QLatin1Char(' ') + entry.description;
    }
    // No entries give an empty string. A QString that is empty compares equal to a null one, so
    // rows that expect `none` match.
    return parts.join(QStringLiteral(" | "));
}

void TestRentPaymentDecision::payment_data() {
    QTest::addColumn<QString>("rentAmount"); // before rounding
    QTest::addColumn<QString>("rentDue");    // before rounding
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("lateFee");
    QTest::addColumn<QString>("shortfall"); // answer: partial, full, account
    QTest::addColumn<QString>("excess");    // answer: yes, no
    QTest::addColumn<QString>("late");      // answer: yes, no
    // The questions in the order they came, joined by commas; an empty string means the entered
    // amount was settled without asking.
    QTest::addColumn<QString>("asked");     // the questions that came
    QTest::addColumn<QString>("storedRent");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("ignoreLateFee");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("entries");

    // A null string, used both for answers a row never needs and for expected comments or entries
    // that must be empty.
    const QString none;
    // Both figures round to 274.19, so an entry of 274.19 equals what is due and no shortfall is
    // raised.
    QTest::newRow("274.1935 due, 274.19 paid is full") << "274.1935"
                                                       << "274.1935"
                                                       << "274.19"
                                                       << "0" << none << none << none << ""
                                                       << "274.1900" << false << false << none << none;
    // The due rounds up to 274.20, so 274.19 is one cent short. Answered as partial, the 274.19 is
    // stored as it is, with partial set.
    QTest::newRow("274.1950 due rounds to 274.20: 274.19 is short")
        << "274.1950"
        << "274.1950"
        << "274.19"
        << "0"
        << "partial" << none << none << "shortfall"
        << "274.1900" << true << false << none << none;
    QTest::newRow("exact payment: full, no question") << "500"
                                                      << "500"
                                                      << "500"
                                                      << "0" << none << none << none << ""
                                                      << "500.0000" << false << false << none << none;
    // A zero entry is still compared with the due, so all 500 is a shortfall.
    QTest::newRow("0.00 payment on a month due: the whole due is short")
        << "500"
        << "500"
        << "0"
        << "0"
        << "partial" << none << none << "shortfall"
        << "0.0000" << true << false << none << none;
    // Treated as full, the short 300 is stored with partial cleared and nothing goes to the
    // account.
    QTest::newRow("shortfall settled as full payment") << "500"
                                                       << "500"
                                                       << "300"
                                                       << "0"
                                                       << "full" << none << none << "shortfall"
                                                       << "300.0000" << false << false << none << none;
    // The 200 remainder (500 due minus 300 paid) becomes a charge on the account, and the comments
    // record it.
    QTest::newRow("shortfall paid from the account")
        << "500"
        << "500"
        << "300"
        << "0"
        << "account" << none << none << "shortfall"
        << "300.0000" << false << false << "Remainder of rent due ($200.00) debitted to tenant's account."
        << "charge 200.0000 June 2005 rent paid from account";
    // Paying exactly the 200 still due raises no question, but partial stays set because the
    // month's rent is 500.
    QTest::newRow("remainder of a partial month: partial, no question")
        << "500"
        << "200"
        << "200"
        << "0" << none << none << none << ""
        << "200.0000" << true << false << none << none;
    // With nothing due, all 100 is excess. A yes moves it to the account as a paid entry and
    // stores 0 as rent.
    QTest::newRow("settled month, excess on the account")
        << "500"
        << "0"
        << "100"
        << "0" << none << "yes" << none << "excess"
        << "0.0000" << true << false << none << "paid 100.0000 Excess rent payment for June 2005";
    // A no keeps all 100 as rent, stored on top of the month that was already settled.
    QTest::newRow("settled month, all of it as rent") << "500"
                                                      << "0"
                                                      << "100"
                                                      << "0" << none << "no" << none << "excess"
                                                      << "100.0000" << true << false << none << none;
    // Only the 50 above the due goes to the account; the rent stored is capped at the 500 due.
    QTest::newRow("550.00 on 500.00 due, excess on the account")
        << "500"
        << "500"
        << "550"
        << "0" << none << "yes" << none << "excess"
        << "500.0000" << false << false << none << "paid 50.0000 Excess rent payment for June 2005";
    // A yes records the fee as a charge and sets ignoreLateFee, which marks the month's fee as
    // handled.
    QTest::newRow("late, fee recorded")
        << "500"
        << "500"
        << "500"
        << "45" << none << none << "yes"
        << "late"
        << "500.0000" << false << true << none << "charge 45.0000 Late fee for June 2005";
    // Declining writes no entry, but ignoreLateFee is set all the same.
    QTest::newRow("late, fee declined still marks the fee handled")
        << "500"
        << "500"
        << "500"
        << "45" << none << none << "no"
        << "late"
        << "500.0000" << false << true << none << none;
    // The shortfall is asked before the late fee, and the entries keep that order: the remainder
    // first, then the fee.
    QTest::newRow("short and late: remainder and fee")
        << "500"
        << "500"
        << "300"
        << "45"
        << "account" << none << "yes"
        << "shortfall,late"
        << "300.0000" << false << true << "Remainder of rent due ($200.00) debitted to tenant's account."
        << "charge 200.0000 June 2005 rent paid from account | charge 45.0000 Late fee for June 2005";
    // The excess is asked before the late fee, and its paid entry comes before the fee charge.
    QTest::newRow("excess and late: excess and fee")
        << "500"
        << "500"
        << "600"
        << "25" << none << "yes"
        << "yes"
        << "excess,late"
        << "500.0000" << false << true << none
        << "paid 100.0000 Excess rent payment for June 2005 | charge 25.0000 Late fee for June 2005";
}

void TestRentPaymentDecision::payment() {
    QFETCH(QString, rentAmount);
    QFETCH(QString, rentDue);
    QFETCH(QString, entered);
    QFETCH(QString, lateFee);
    QFETCH(QString, shortfall);
    QFETCH(QString, excess);
    QFETCH(QString, late);
    QFETCH(QString, asked);
    QFETCH(QString, storedRent);
    QFETCH(bool, partial);
    QFETCH(bool, ignoreLateFee);
    QFETCH(QString, comments);
    QFETCH(QString, entries);

    // Contract 12, tenant 7, utilities of 20, the date and the check number are fixed for every
    // row. The checks after the loop show that each of them reaches the record unchanged.
    RentPaymentEntry entry;
    entry.tenantId = 7;
    entry.month = 6;
    entry.year = 2005;
    entry.rent = *Money::fromDecimalString(entered);
    entry.utilities = Money::fromUnits(20);
    entry.date = QDate(2005, 6, 10);
    entry.checkNumber = QStringLiteral("1042");
    // The first argument is the contract id, which the record and every entry carry.
    RentPaymentDecision decision(entry, RentMonthFigures::rounded(12, *Money::fromDecimalString(rentAmount),
                                                                  *Money::fromDecimalString(rentDue)));
    // The fee is set before the first question is read. A fee of 0 never brings a late-fee
    // question.
    decision.setLateFee(*Money::fromDecimalString(lateFee));

    QStringList questions;
    // Answers whatever question is pending until none is left, so the rows decide only the answers
    // and not the order.
    for (;;) {
        const RentPaymentDecision::Question question = decision.pendingQuestion();
        if (question == RentPaymentDecision::Question::None)
            break;
        // There are three kinds of question, so a fourth one means an answered question came back.
        // Without this check the loop would never end.
        QVERIFY2(questions.size() < 3, "a question came back after its answer");
        switch (question) {
        case RentPaymentDecision::Question::Shortfall:
            questions << QStringLiteral("shortfall");
            // Any answer other than "account" or "full", including none, counts as a partial
            // payment.
            decision.answerShortfall(shortfall == QLatin1String("account")
                                         ? ShortfallChoice::PayRemainderFromAccount
                                     : shortfall == QLatin1String("full") ? ShortfallChoice::FullPayment
                                                                          : ShortfallChoice::PartialPayment);
            break;
        case RentPaymentDecision::Question::Excess:
            questions << QStringLiteral("excess");
            decision.answerExcess(excess == QLatin1String("yes"));
            break;
        case RentPaymentDecision::Question::LateFee:
            questions << QStringLiteral("late");
            decision.answerLateFee(late == QLatin1String("yes"));
            break;
        // Cannot be reached because of the break above; it is listed so that the switch covers
        // every enumerator.
        case RentPaymentDecision::Question::None:
            break;
        }
    }
    QCOMPARE(questions.join(QLatin1Char(',')), asked);

    // The record is read only after every question is answered, because each answer changes it.
    const PaymentRecord payment = decision.payment();
    QCOMPARE(payment.rentAmount.toDecimalString(), storedRent);
    QCOMPARE(payment.partial, partial);
    QCOMPARE(payment.ignoreLateFee, ignoreLateFee);
    QCOMPARE(payment.comments, comments);
    QCOMPARE(payment.utilitiesAmount, Money::fromUnits(20));
    QCOMPARE(payment.contractId, qint64(12));
    QCOMPARE(payment.tenantId, qint64(7));
    QCOMPARE(payment.checkDate, QDate(2005, 6, 10));
    QCOMPARE(payment.receivedDate, QDate(2005, 6, 10));
    QCOMPARE(payment.checkNumber, QStringLiteral("1042"));
    QCOMPARE(describe(decision.entries()), entries);
    // Each entry takes its contract from the figures and its date from the payment, and none is
    // marked to be retained.
    for (const AccountEntry& made : decision.entries()) {
        QCOMPARE(made.contractId, qint64(12));
        QCOMPARE(made.date, QDate(2005, 6, 10));
        QVERIFY(!made.retain);
    }
}

void TestRentPaymentDecision::lateFeeIsLookedAtOnlyWhenRentWasDue_data() {
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QString>("rentDue");
    QTest::addColumn<bool>("looked");
    QTest::newRow("prompt on, rent due") << true << "500" << true;
    // One cent is enough for a fee to be considered.
    QTest::newRow("prompt on, a cent due") << true << "0.0100" << true;
    // 0.0049 rounds to 0.00, so the month counts as settled. The look at late fees uses the
    // rounded due, not the raw one.
    QTest::newRow("prompt on, less than half a cent due rounds to nothing") << true << "0.0049" << false;
    QTest::newRow("prompt on, month settled") << true << "0" << false;
    QTest::newRow("prompt off") << false << "500" << false;
}

void TestRentPaymentDecision::lateFeeIsLookedAtOnlyWhenRentWasDue() {
    QFETCH(bool, prompt);
    QFETCH(QString, rentDue);
    QFETCH(bool, looked);
    RentPaymentEntry entry;
    entry.rent = money("500");
    const RentPaymentDecision decision(
        entry, RentMonthFigures::rounded(1, money("500"), *Money::fromDecimalString(rentDue)));
    // True only with the prompt on and a rounded due above zero.
    QCOMPARE(decision.lateFeeMayApply(prompt), looked);
    // A fee of 0 is never asked about and leaves the flag alone.
    QVERIFY(!decision.asksLateFee());
    QVERIFY(!decision.payment().ignoreLateFee);
}

void TestRentPaymentDecision::questionsComeInOrderUntilAnswered() {
    RentPaymentEntry entry;
    entry.rent = money("300");
    // 300 entered against 500 due leaves 200 short. The late fee set next is asked only after the
    // shortfall is answered.
    RentPaymentDecision decision(entry, RentMonthFigures::rounded(1, money("500"), money("500")));
    decision.setLateFee(money("45"));
    QCOMPARE(decision.pendingQuestion(), RentPaymentDecision::Question::Shortfall);
    QVERIFY(decision.hasShortfall());
    QVERIFY(!decision.hasExcess());
    QCOMPARE(decision.shortfall(), money("200"));
    decision.answerShortfall(ShortfallChoice::PartialPayment);
    // A partial answer adds no entry, and the fee question comes next.
    QCOMPARE(decision.pendingQuestion(), RentPaymentDecision::Question::LateFee);
    // Unanswered, nothing is prepared for the account.
    QVERIFY(!decision.lateFeeEntry());
    // Declining the fee is the last answer; no question is pending and the account gets nothing.
    decision.answerLateFee(false);
    QCOMPARE(decision.pendingQuestion(), RentPaymentDecision::Question::None);
    QVERIFY(decision.entries().empty());
}

void TestRentPaymentDecision::shortfallCommentsFollowTheRemainderLine() {
    RentPaymentEntry entry;
    // 500 minus 450.50 leaves 49.50, the amount shown in the remainder line.
    entry.rent = money("450.5");
    RentPaymentDecision decision(entry, RentMonthFigures::rounded(1, money("500"), money("500")));
    // The comment given with the answer is placed on its own line after the remainder line.
    decision.answerShortfall(ShortfallChoice::PayRemainderFromAccount, QStringLiteral("Paid at the office"));
    QCOMPARE(
        decision.payment().comments,
        QStringLiteral("Remainder of rent due ($49.50) debitted to tenant's account.\nPaid at the office"));
    // Answering again replaces the earlier answer: the remainder line goes away, only the given
    // comment is left, and partial is set.
    decision.answerShortfall(ShortfallChoice::PartialPayment, QStringLiteral("Paid at the office"));
    QCOMPARE(decision.payment().comments, QStringLiteral("Paid at the office"));
    QVERIFY(decision.payment().partial);
}

MARVANE_TEST_MAIN(TestRentPaymentDecision)
#include "tst_rent_payment_decision.moc"
