#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

// One rent payment (a Payment row): for one tenant, contract, month and year,
// with the rent and utilities paid, the check number or other note of how it
// was paid, the payment date, the comments and the two flags the rent
// schedule reads. A payment not marked partial settles its month.
struct PaymentRecord {
    qint64 paymentId = 0;
    qint64 tenantId = 0;
    qint64 contractId = 0;
    int month = 0;
    int year = 0;
    QString checkNumber; // PaymentTypeString: "Check #" as typed
    QDate checkDate;     // the payment date
    QDate receivedDate;  // the payment windows write the payment date here too
    Money rentAmount;
    Money utilitiesAmount;
    QString comments;
    bool partial = false;
    bool ignoreLateFee = false; // the month's late fee was recorded, paid or waived

    // Rent + utilities.
    Money total() const { return rentAmount + utilitiesAmount; }
};
