#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

class CashFlowReport;

// The records behind the lines of a cash flow, each list read on request in
// one statement with the same conditions as its total: the rent payments
// received in the window and those remitted for the month, the account
// payments (other receipts) received and remitted, the deposits received, the
// expenses of each kind, the deposits refunded and the miscellaneous income.
// Each row is one record, so a list always adds up to its line.
class CashFlowDetails {
public:
    struct RentPayment {
        qint64 paymentId = 0;
        qint64 tenantId = 0;
        QString firstName;
        QString lastName;
        Money rent;
        Money utilities;
        QString checkNumber; // PaymentTypeString
        QDate checkDate;
        QString comments;
        int month = 0; // the month the payment is for
        int year = 0;
        QDate contractBegin;
        QString unit;
        QString tenantName() const { return firstName + QLatin1Char(' ') + lastName; }
        // "Mar 2004"
        QString period() const;
    };
    struct AccountPayment {
        qint64 feeId = 0;
        QString unit;
        QString firstName;
        QString lastName;
        Money paid;
        QDate date;
        QString description;
        bool retained = false;
        QString tenantName() const { return firstName + QLatin1Char(' ') + lastName; }
    };
    struct DepositReceived {
        qint64 contractId = 0;
        QString unit;
        QString firstName;
        QString lastName;
        Money paid;
        QDate date;
        QString tenantName() const { return firstName + QLatin1Char(' ') + lastName; }
    };
    struct DepositRefund {
        qint64 contractId = 0;
        QString unit;
        QString firstName;
        QString lastName;
        Money paid;
        Money refunded;
        Money withheld;
        QDate date;
        QString checkNumber;
        QString tenantName() const { return firstName + QLatin1Char(' ') + lastName; }
    };
    // An expense or a miscellaneous income.
    struct LedgerItem {
        qint64 id = 0;
        QString counterparty; // paid to, received from
        QString description;
        QDate date;
        Money amount;
        qint64 buildingId = 0;
        QString property;
        QString unit;
        QString category;
    };

    explicit CashFlowDetails(const CashFlowReport& report);

    // Ordered by unit, tenant first and last name, contract begin.
    QList<RentPayment> rentReceived() const;
    QList<RentPayment> rentRemitted() const;
    // Ordered by unit and tenant; without entries of no amount.
    QList<AccountPayment> otherReceived() const;
    QList<AccountPayment> otherRemitted() const;
    QList<DepositReceived> depositsReceived() const;
    // Ordered by date.
    QList<LedgerItem> managementServices() const;
    QList<LedgerItem> utilitiesPaid() const;
    QList<LedgerItem> propertyExpenses() const;
    // Ordered by tenant first and last name.
    QList<DepositRefund> depositsRefunded() const;
    // Ordered by date.
    QList<LedgerItem> miscellaneousIncome() const;

private:
    QList<RentPayment> rentPayments(const QString& condition) const;
    QList<AccountPayment> accountPayments(bool remittedOnly) const;
    QList<LedgerItem> expenses(const QString& categoryCondition) const;
    QVariantMap windowValues() const;

    QString m_propertyList;
    int m_month;
    int m_year;
    int m_from;
    int m_to;
    bool m_remitRentAsReceived;
};
