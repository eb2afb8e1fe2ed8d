/*
 * Builds the refund the deposit window opens with from what the contract records, and formats its
 * check number for the statement.
 */
#include "accounts/deposit_refund.h"

#include "accounts/deposit_contract.h"

DepositRefund DepositRefund::recordedOn(const DepositContract& contract, const QDate& today) {
    DepositRefund refund;
    // Without a recorded return date, the refund is dated today.
    refund.returnDate = contract.depositReturnedDate.isValid() ? contract.depositReturnedDate : today;
    refund.amount = contract.depositReturned;
    refund.checkNumber = contract.depositReturnedCheckNumber;
    refund.interestRate = contract.interestRate;
    return refund;
}

QString DepositRefund::checkNumberPhrase() const {
    if (checkNumber.isEmpty())
        return QString();
    return QStringLiteral("(Chk # ") + checkNumber + QLatin1Char(')');
}
