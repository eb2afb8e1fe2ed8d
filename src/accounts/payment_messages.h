#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

// The texts the rent payment and account entry windows show, built in one
// place so that the windows, the command line and the tests agree. A line
// break is a carriage return; a blank line two of them.
namespace PaymentMessages {

// "More than one contract was found for Ann Archer during the month of June, 2005."
QString multipleContractsHeader(const QString& firstName, const QString& lastName, int month, int year);
// The same, a blank line and "This rent payment was previously assigned to
// the contract spanning " + the contract's reference text + ".".
QString reassignContractHeader(const QString& firstName, const QString& lastName, int month, int year,
                               const QString& previousContractReference);
// "Ann Archer has no contract in June 2005"
QString noContractInMonth(const QString& firstName, const QString& lastName, int month, int year);
// "Ann Archer has no contract"
QString noContractAtAll(const QString& firstName, const QString& lastName);

QString excessQuestion();
QString lateFeeQuestion();
// The comment line of a remainder paid from the account.
QString remainderComment(Money remainder);

// "Edit Rent": the question about a complete payment of no rent.
QString zeroCompletePaymentQuestion();
// The comment line "&NSF" adds: the date, ": NSF - " and the amount.
QString nsfComment(const QDate& date, Money amount);
// After an edit: the notice about the payment's linked account entries.
QString linkedEntriesNotice(int count);

QString deletePaymentQuestion();
// Before deleting a payment: whether to delete its linked account entries too.
QString deleteLinkedEntriesQuestion(int count);

QString deleteEntryQuestion();
// No amount above 0 (or no contract) in the "Edit Account Entry" window.
QString fillInEntryFields();
// No amount above 0 in the Account page's input group (no final period there).
QString fillInNewEntryFields();

} // namespace PaymentMessages
