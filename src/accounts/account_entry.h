#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

// One entry of a tenant's account (a Fee row): a charge incurred by the
// tenant, a credit granted or an amount paid on the account, possibly several
// at once, with the contract it belongs to and, when a rent payment produced
// it, that payment. Also the three entries a rent payment prepares: a late
// fee, an excess payment and a remainder of rent paid from the account.
struct AccountEntry {
    qint64 feeId = 0;
    qint64 tenantId = 0;
    qint64 contractId = 0;
    qint64 paymentId = 0; // 0 when no rent payment produced it
    QDate date;
    QString description;
    Money charge; // DeferredAmount
    Money credit; // CreditAmount
    Money paid;   // PaidAmount
    bool retain = false;

    // An entry is worth recording when at least one amount is above 0.
    bool hasAmount() const;

    // A charge of the late fee: "Late fee for June 2005" (RecordLateFee).
    static AccountEntry lateFee(qint64 tenantId, int year, int month, qint64 contractId, Money amount,
                                const QDate& date);
    // The excess of a rent payment paid on the account: "Excess rent payment
    // for June 2005" (RecordCredit). It is an amount paid, not a credit.
    static AccountEntry excessPayment(qint64 tenantId, int year, int month, qint64 contractId, Money amount,
                                      const QDate& date);
    // A charge of the rent left unpaid: "June 2005 rent paid from account" (RecordDebit).
    static AccountEntry rentFromAccount(qint64 tenantId, int year, int month, qint64 contractId, Money amount,
                                        const QDate& date);
};
