/*
 * Builds the texts shown for rent payments and account entries by joining fixed English phrases
 * with tenant names, month names from Regional, plain year numbers and Money currency strings. Two
 * private helpers are shared by several texts: one joins the first and last name, and one phrases
 * a linked-entry count in singular or plural. A two-carriage-return constant separates paragraphs.
 * Some texts reuse others: the reassign header starts with the multiple-contracts header, and the
 * entry-window prompt is the new-entry prompt plus a period.
 */
#include "accounts/payment_messages.h"

#include "common/regional.h"

namespace PaymentMessages {

namespace {

// Two carriage returns make an empty line between paragraphs, since a single carriage return is
// one line break in these texts.
const QString BlankLine = QStringLiteral("\r\r");

// Joined with exactly one space, so an empty first name leaves a leading space before the last
// name.
QString fullName(const QString& firstName, const QString& lastName) {
    return firstName + QLatin1Char(' ') + lastName;
}

// "1 account entry is" / "2 account entries are", then the rest of the first sentence.
QString linkedEntriesSentence(int count) {
    // Only a count of exactly 1 takes the singular; 0 reads "0 account entries are associated with
    // this rent payment.".
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" account entry is") : QStringLiteral(" account entries are")) +
           QStringLiteral(" associated with this rent payment.");
}

} // namespace

// The month number goes through Regional::monthName and the year is printed as a plain number,
// e.g. month 6, year 2005 ends "...during the month of June, 2005.".
QString multipleContractsHeader(const QString& firstName, const QString& lastName, int month, int year) {
    return QStringLiteral("More than one contract was found for ") + fullName(firstName, lastName) +
           QStringLiteral(" during the month of ") + Regional::monthName(month) + QStringLiteral(", ") +
           QString::number(year) + QLatin1Char('.');
}

QString reassignContractHeader(const QString& firstName, const QString& lastName, int month, int year,
                               const QString& previousContractReference) {
    // The header, a blank line, then the previous contract's reference text inserted exactly as
    // passed, followed by a period.
    return multipleContractsHeader(firstName, lastName, month, year) + BlankLine +
           QStringLiteral("This rent payment was previously assigned to the contract spanning ") +
           previousContractReference + QLatin1Char('.');
}

// Unlike the header, there is no comma between month and year and no final period, e.g. "... has
// no contract in June 2005".
QString noContractInMonth(const QString& firstName, const QString& lastName, int month, int year) {
    return fullName(firstName, lastName) + QStringLiteral(" has no contract in ") +
           Regional::monthName(month) + QLatin1Char(' ') + QString::number(year);
}

QString noContractAtAll(const QString& firstName, const QString& lastName) {
    return fullName(firstName, lastName) + QStringLiteral(" has no contract");
}

QString excessQuestion() {
    return QStringLiteral("This rent payment exceeds the amount due.  Would you like to record a credit in "
                          "the tenant's account?");
}

QString lateFeeQuestion() {
    return QStringLiteral(
        "This rent payment is late.  Would you like to record a late fee in the tenant's account?");
}

// The amount is formatted by Money::toCurrencyString, so the text follows whatever currency format
// Money uses.
QString remainderComment(Money remainder) {
    return QStringLiteral("Remainder of rent due (") + remainder.toCurrencyString() +
           QStringLiteral(") debitted to tenant's account.");
}

QString zeroCompletePaymentQuestion() {
    // A default Money is formatted in place of a literal zero, so the zero amount appears in the
    // same currency format as other amounts; a single carriage return then breaks the line, and a
    // blank line sets the final question apart.
    return QStringLiteral("You are recording a rent payment of ") + Money().toCurrencyString() +
           QStringLiteral(" as a complete payment for the month.") + QLatin1Char('\r') +
           QStringLiteral("If you expect rent to be paid for the month, you should mark this payment as a "
                          "partial payment.") +
           BlankLine + QStringLiteral("Would you like to mark this payment as a partial payment?");
}

QString nsfComment(const QDate& date, Money amount) {
    return Regional::formatShortDate(date) + QStringLiteral(": NSF - ") + amount.toCurrencyString();
}

QString linkedEntriesNotice(int count) {
    // The count picks both the verb in the first sentence and the "this"/"these" ending, e.g. 2
    // gives "2 account entries are associated with this rent payment.", a blank line, then "You
    // may need to adjust these account entries.".
    return linkedEntriesSentence(count) + BlankLine + QStringLiteral("You may need to adjust") +
           (count == 1 ? QStringLiteral(" this account entry.") : QStringLiteral(" these account entries."));
}

QString deletePaymentQuestion() {
    return QStringLiteral("Are you sure you want to delete the selected rent payment?") + BlankLine +
           QStringLiteral("This action cannot be reversed.");
}

QString deleteLinkedEntriesQuestion(int count) {
    // Built the same way as linkedEntriesNotice but ends in a question, so the two stay worded
    // alike.
    return linkedEntriesSentence(count) + BlankLine + QStringLiteral("Would you like to delete") +
           (count == 1 ? QStringLiteral(" this account entry?") : QStringLiteral(" these account entries?"));
}

QString deleteEntryQuestion() {
    return QStringLiteral("Are you sure you want to delete the selected account entry?") + BlankLine +
           QStringLiteral("This action cannot be reversed.");
}

// Defined through fillInNewEntryFields, so editing that sentence changes both prompts; only this
// one ends with a period.
QString fillInEntryFields() {
    return fillInNewEntryFields() + QLatin1Char('.');
}

QString fillInNewEntryFields() {
    return QStringLiteral("Please fill in the appropriate fields before recording the account entry");
}

} // namespace PaymentMessages
