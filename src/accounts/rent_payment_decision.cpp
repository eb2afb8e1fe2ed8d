/*
 * Implements the rent payment rules. The figures are rounded once when RentMonthFigures is built,
 * and the questions come in the order shortfall, excess, late fee. payment() and the entry getters
 * read whatever answers have been given so far. An unanswered shortfall counts as a partial
 * payment, and an unanswered excess or late fee produces no entry. A shortfall and an excess never
 * hold together, since they compare the same two amounts in opposite directions.
 */
#include "accounts/rent_payment_decision.h"

#include "accounts/payment_messages.h"

RentMonthFigures RentMonthFigures::rounded(qint64 contractId, Money rentAmount, Money rentDue) {
    return {contractId, rentAmount.roundedToCents(), rentDue.roundedToCents()};
}

RentPaymentDecision::RentPaymentDecision(const RentPaymentEntry& entry, const RentMonthFigures& figures)
    : m_entry(entry), m_figures(figures) {}

bool RentPaymentDecision::lateFeeMayApply(bool promptOnLatePayment) const {
    return promptOnLatePayment && m_figures.rentDue > Money();
}

void RentPaymentDecision::answerShortfall(ShortfallChoice choice, const QString& comments) {
    m_shortfallChoice = choice;
    m_shortfallComments = comments;
}

RentPaymentDecision::Question RentPaymentDecision::pendingQuestion() const {
    // Only one of the first two questions can ever be pending, because hasShortfall and hasExcess
    // exclude each other.
    if (hasShortfall() && !m_shortfallChoice)
        return Question::Shortfall;
    if (hasExcess() && !m_recordExcess)
        return Question::Excess;
    if (asksLateFee() && !m_recordLateFee)
        return Question::LateFee;
    return Question::None;
}

PaymentRecord RentPaymentDecision::payment() const {
    PaymentRecord payment;
    payment.tenantId = m_entry.tenantId;
    payment.contractId = m_figures.contractId;
    payment.month = m_entry.month;
    payment.year = m_entry.year;
    payment.checkNumber = m_entry.checkNumber;
    payment.checkDate = m_entry.date;
    payment.receivedDate = m_entry.date;
    payment.utilitiesAmount = m_entry.utilities;
    payment.rentAmount = m_entry.rent;
    if (hasShortfall()) {
        // The payment is partial for PartialPayment or for no answer; FullPayment and
        // PayRemainderFromAccount settle the month.
        payment.partial =
            m_shortfallChoice.value_or(ShortfallChoice::PartialPayment) == ShortfallChoice::PartialPayment;
        payment.comments = m_shortfallComments;
        if (m_shortfallChoice == ShortfallChoice::PayRemainderFromAccount) {
            // The remainder line goes before the user's comments. For example, with 500 due and
            // 450 paid, it is the line for 50.
            const QString line = PaymentMessages::remainderComment(shortfall());
            payment.comments =
                payment.comments.isEmpty() ? line : line + QLatin1Char('\n') + payment.comments;
        }
    } else {
        // A payment that completes an earlier partial one is partial itself.
        payment.partial = m_entry.rent < m_figures.rentAmount;
    }
    if (hasExcess() && m_recordExcess.value_or(false))
        payment.rentAmount = m_figures.rentDue;
    // The flag is set whenever a late fee was there to ask about, whatever the answer, so the
    // month's fee counts as handled.
    payment.ignoreLateFee = asksLateFee();
    return payment;
}

std::optional<AccountEntry> RentPaymentDecision::remainderEntry() const {
    if (!hasShortfall() || m_shortfallChoice != ShortfallChoice::PayRemainderFromAccount)
        return std::nullopt;
    return AccountEntry::rentFromAccount(m_entry.tenantId, m_entry.year, m_entry.month, m_figures.contractId,
                                         shortfall(), m_entry.date);
}

std::optional<AccountEntry> RentPaymentDecision::excessEntry() const {
    if (!hasExcess() || !m_recordExcess.value_or(false))
        return std::nullopt;
    return AccountEntry::excessPayment(m_entry.tenantId, m_entry.year, m_entry.month, m_figures.contractId,
                                       excess(), m_entry.date);
}

std::optional<AccountEntry> RentPaymentDecision::lateFeeEntry() const {
    if (!asksLateFee() || !m_recordLateFee.value_or(false))
        return std::nullopt;
    return AccountEntry::lateFee(m_entry.tenantId, m_entry.year, m_entry.month, m_figures.contractId,
                                 m_lateFee, m_entry.date);
}

std::vector<AccountEntry> RentPaymentDecision::entries() const {
    std::vector<AccountEntry> all;
    // The entries come in the order of the questions: remainder, excess, late fee.
    for (const std::optional<AccountEntry>& entry : {remainderEntry(), excessEntry(), lateFeeEntry()})
        if (entry)
            all.push_back(*entry);
    return all;
}
