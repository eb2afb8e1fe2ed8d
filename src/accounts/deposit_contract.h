#pragma once

#include "common/money.h"
#include "common/scaled_decimal.h"
#include "data/connections.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A contract as its deposit is settled: the deposit received, the refund
// recorded so far, the rent to be given back, the move-out date, the optional
// interest rate, and the tenant, property and unit it names.
struct DepositContract {
    // Decimals of the interest rate in percent (1.25 %).
    static constexpr int RatePlaces = 2;

    qint64 contractId = 0;
    qint64 tenantId = 0;
    qint64 buildingId = 0;
    QString buildingName;
    QString unitName;
    bool propertyInactive = false;
    QString tenantFirstName;
    QString tenantMiddleName;
    QString tenantLastName;
    QDate beginDate;
    QDate endDate;
    Money depositPaid;
    QDate depositPaidDate; // invalid when none is stored
    Money depositReturned;
    QDate depositReturnedDate; // invalid: not refunded yet
    QString depositReturnedCheckNumber;
    Money returnedRent;
    QDate checkoutDate; // invalid when none is stored
    // The annual interest rate in percent; none when no rate was entered.
    std::optional<ScaledDecimal> interestRate;

    // The move-out date written back on save: the stored one, or the end date.
    QDate checkoutOrEndDate() const { return checkoutDate.isValid() ? checkoutDate : endDate; }
    // "Deposit Report for " + first name + " " + last name.
    QString windowCaption() const;

    // The contract's row; nullopt when there is no such contract.
    static std::optional<DepositContract> load(qint64 contractId,
                                               const QSqlDatabase& db = Connections::main());

    // The stored DepositInterestRate (a fraction: 0.015 is 1.5 %) as a rate in
    // percent; none for an empty field or a rate that is not above 0.
    static std::optional<ScaledDecimal> rateOfField(const QVariant& fraction);
    // The field value of a rate in percent: the fraction, or NULL for none.
    static QVariant fieldOfRate(const std::optional<ScaledDecimal>& percent);
};
