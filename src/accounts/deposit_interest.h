#pragma once

#include "common/money.h"
#include "common/scaled_decimal.h"

#include <QDate>
#include <QString>

// Simple interest on a deposit at an annual rate, from the day it was
// received to the day it is returned. Each whole year held earns the full
// rate, whatever its length; the days beyond the last whole year earn their
// share of the year that follows (of 365 or 366 days), so a deposit held for
// exactly one year earns the rate, leap day or not. The interest is paid in
// whole cents (rounded half to even); nothing is earned when the deposit or
// the rate is not above 0 or the return date is not after the received date.
struct DepositInterest {
    ScaledDecimal ratePercent;
    QDate from;
    QDate to;
    int days = 0; // the days held: from `from` to `to`
    Money amount;

    static DepositInterest compute(Money deposit, const ScaledDecimal& ratePercent, const QDate& from,
                                   const QDate& to);

    // "Interest at 1.50% a year, 8/20/2004 - 8/20/2005"
    QString description() const;
    // "1.50%"
    QString rateText() const;
};
