/*
 * Builds AccountEntry values. hasAmount tests for any positive amount. The three factories share
 * prepared and monthAndYear to fill the tenant, contract, date and a description naming the month;
 * each then sets exactly one amount. The late fee and the rent from the account set the charge,
 * and the excess payment sets the amount paid.
 */
#include "accounts/account_entry.h"

#include "common/regional.h"

namespace {

// Month 6 of 2005 gives Regional's name for month 6, a space and "2005".
QString monthAndYear(int year, int month) {
    return Regional::monthName(month) + QLatin1Char(' ') + QString::number(year);
}

AccountEntry prepared(qint64 tenantId, qint64 contractId, const QDate& date, const QString& description) {
    AccountEntry entry;
    entry.tenantId = tenantId;
    entry.contractId = contractId;
    entry.date = date;
    entry.description = description;
    return entry;
}

} // namespace

bool AccountEntry::hasAmount() const {
    // Only amounts greater than a default Money count, so an entry with all amounts at zero or
    // below has none.
    return charge > Money() || credit > Money() || paid > Money();
}

AccountEntry AccountEntry::lateFee(qint64 tenantId, int year, int month, qint64 contractId, Money amount,
                                   const QDate& date) {
    AccountEntry entry =
        prepared(tenantId, contractId, date, QStringLiteral("Late fee for ") + monthAndYear(year, month));
    entry.charge = amount;
    return entry;
}

AccountEntry AccountEntry::excessPayment(qint64 tenantId, int year, int month, qint64 contractId,
                                         Money amount, const QDate& date) {
    AccountEntry entry = prepared(tenantId, contractId, date,
                                  QStringLiteral("Excess rent payment for ") + monthAndYear(year, month));
    entry.paid = amount;
    return entry;
}

AccountEntry AccountEntry::rentFromAccount(qint64 tenantId, int year, int month, qint64 contractId,
                                           Money amount, const QDate& date) {
    // Here the month and year lead the description, while the other two factories put them at the
    // end.
    AccountEntry entry = prepared(tenantId, contractId, date,
                                  monthAndYear(year, month) + QStringLiteral(" rent paid from account"));
    entry.charge = amount;
    return entry;
}
