#pragma once

#include "accounts/deposit_interest.h"
#include "accounts/deposit_ledger.h"
#include "accounts/deposit_refund.h"
#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The settlement of a contract's deposit: the deposit and everything else
// paid or credited on the contract's account set against every charge on it,
// every month of unpaid rent and every unpaid late fee. The difference is the
// refund amount (negative: what the tenant still owes); less what was paid
// back, the outstanding amount. With an interest rate, the interest the
// deposit earned up to the return date is one more credit.
class DepositSettlement {
public:
    struct Row {
        enum class Kind {
            Deposit,      // the deposit received
            Interest,     // the interest on the deposit
            ReturnedRent, // rent to be given back to the tenant
            AccountEntry, // an account entry (feeId)
            UnpaidRent,   // a month's rent still due
            LateFee,      // a month's late fee due today
            Blank         // the one row of a debit list without debits
        };
        Kind kind = Kind::Blank;
        QDate date;
        QString description;
        Money amount;
        qint64 feeId = 0; // the entry of an AccountEntry row

        bool isEntry() const { return kind == Kind::AccountEntry; }
        // The date and amount as every list and document shows them (the
        // short date, the currency with two decimals); empty on a blank row.
        QString dateText() const;
        QString amountText() const;
    };

    DepositSettlement(const DepositLedger& ledger, const DepositRefund& refund);

    // The deposit, the interest (with a rate), the rent to be given back
    // (when there is any) and the entries' payments and credits: an entry
    // with both gives two rows, the payment first.
    const QList<Row>& credits() const { return m_credits; }
    // The entries' charges, then each month of unpaid rent, followed by its
    // late fee when one is due; one blank row when there is nothing.
    const QList<Row>& debits() const { return m_debits; }

    Money totalCredits() const { return m_totalCredits; }
    Money totalDebits() const { return m_totalDebits; }
    Money refundAmount() const { return m_totalCredits - m_totalDebits; }
    Money depositRefunded() const { return m_refund.amount; }
    Money outstanding() const { return refundAmount() - depositRefunded(); }
    // The tenant owes money after the refund.
    bool paymentDue() const { return outstanding() < Money(); }

    // The interest on the deposit; none without a rate.
    const std::optional<DepositInterest>& interest() const { return m_interest; }
    const DepositRefund& refund() const { return m_refund; }

    // "Unpaid rent for March 2005", "Late fee for March 2005".
    static QString unpaidRentText(const RentDueItem& month);
    static QString lateFeeText(const RentDueItem& month);

private:
    void addCredits(const DepositLedger& ledger);
    void addDebits(const DepositLedger& ledger);

    DepositRefund m_refund;
    std::optional<DepositInterest> m_interest;
    QList<Row> m_credits;
    QList<Row> m_debits;
    Money m_totalCredits;
    Money m_totalDebits;
};
