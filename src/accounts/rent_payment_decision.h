#pragma once

#include "accounts/account_entry.h"
#include "accounts/payment_record.h"
#include "common/money.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the user entered for a new rent payment.
struct RentPaymentEntry {
    qint64 tenantId = 0;
    int month = 0;
    int year = 0;
    Money rent; // the amount entered under "Rent"
    Money utilities;
    QDate date;
    QString checkNumber;
};

// The rent month of the contract a payment is for: its rent amount and the
// rent still due, both rounded to whole cents (half to even) before they are
// compared with what was paid, so that 274.19 pays a rent due of 274.1935.
struct RentMonthFigures {
    qint64 contractId = 0;
    Money rentAmount;
    Money rentDue;

    static RentMonthFigures rounded(qint64 contractId, Money rentAmount, Money rentDue);
};

// How the user settles a payment that is less than the rent due.
enum class ShortfallChoice {
    PartialPayment,         // the month stays due for the rest
    FullPayment,            // the payment settles the month
    PayRemainderFromAccount // settles the month and charges the rest to the account
};

// The rules of a new rent payment, without the database and without windows:
// from the amount entered and the month's figures it tells which questions
// must be asked (a shortfall, an excess, a late fee), takes the answers and
// gives the Payment row and the account entries to record. The contract is
// chosen before (the month's only contract or the user's choice).
class RentPaymentDecision {
public:
    enum class Question { None, Shortfall, Excess, LateFee };

    RentPaymentDecision(const RentPaymentEntry& entry, const RentMonthFigures& figures);

    const RentPaymentEntry& entry() const { return m_entry; }
    const RentMonthFigures& figures() const { return m_figures; }

    // A late fee is looked at only when Prompt on Late Payment is set and rent
    // was due before this payment.
    bool lateFeeMayApply(bool promptOnLatePayment) const;
    // The late fee as of the payment date; above 0 it is asked about.
    void setLateFee(Money fee) { m_lateFee = fee; }
    Money lateFee() const { return m_lateFee; }

    bool hasShortfall() const { return m_figures.rentDue > m_entry.rent; }
    bool hasExcess() const { return m_entry.rent > m_figures.rentDue; }
    bool asksLateFee() const { return m_lateFee > Money(); }
    // Rent due - rent entered, and rent entered - rent due.
    Money shortfall() const { return m_figures.rentDue - m_entry.rent; }
    Money excess() const { return m_entry.rent - m_figures.rentDue; }

    // The comments are those of the "Partial Rent Payment" window.
    void answerShortfall(ShortfallChoice choice, const QString& comments = QString());
    // Yes: the excess is recorded as paid on the account and only the rent due is stored as rent.
    void answerExcess(bool recordOnAccount) { m_recordExcess = recordOnAccount; }
    // Yes: the late fee is charged to the account. Either way the month's late fee counts as handled.
    void answerLateFee(bool record) { m_recordLateFee = record; }

    // The first question that is still to be answered, in the order they are asked.
    Question pendingQuestion() const;

    // The Payment row as decided (for the answers given so far).
    PaymentRecord payment() const;
    // The account entries the answers ask for, prefilled, each when asked for.
    std::optional<AccountEntry> remainderEntry() const;
    std::optional<AccountEntry> excessEntry() const;
    std::optional<AccountEntry> lateFeeEntry() const;
    // All of them in the order they are asked for.
    std::vector<AccountEntry> entries() const;

private:
    RentPaymentEntry m_entry;
    RentMonthFigures m_figures;
    Money m_lateFee;
    std::optional<ShortfallChoice> m_shortfallChoice;
    QString m_shortfallComments;
    std::optional<bool> m_recordExcess;
    std::optional<bool> m_recordLateFee;
};
