#pragma once

#include "common/money.h"
#include "common/scaled_decimal.h"

#include <QDate>
#include <QString>

#include <optional>

struct DepositContract;

// The refund of a deposit as the manager records it on the contract: the
// return date, the amount paid back, the check number, and the optional
// annual interest rate in percent (none: no interest).
struct DepositRefund {
    QDate returnDate;
    Money amount;
    QString checkNumber;
    std::optional<ScaledDecimal> interestRate;

    // What the deposit window opens with: the recorded refund, its date or
    // else today, and the contract's interest rate.
    static DepositRefund recordedOn(const DepositContract& contract, const QDate& today);

    // "(Chk # 1042)", or empty without a check number.
    QString checkNumberPhrase() const;
};
