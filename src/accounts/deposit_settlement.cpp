/*
 * Builds a deposit settlement from a ledger and a refund. The constructor fills the credit rows,
 * then the debit rows, and only then sums each list, so the totals always match the rows as
 * listed. Interest is computed only when the refund has a positive rate, and its amount becomes
 * one of the credits.
 */
#include "accounts/deposit_settlement.h"

#include "reports/report_values.h"

namespace {

using Row = DepositSettlement::Row;

// For example "March 2005", taken from the month's name and its year.
QString period(const RentDueItem& month) {
    return month.monthName + QLatin1Char(' ') + QString::number(month.year);
}

// The row keeps the entry's feeId so that a double-click can open that entry.
Row entryRow(const AccountEntry& entry, Money amount) {
    return {Row::Kind::AccountEntry, entry.date, entry.description, amount, entry.feeId};
}

Money sum(const QList<Row>& rows) {
    Money total;
    for (const Row& row : rows)
        total += row.amount;
    return total;
}

} // namespace

QString DepositSettlement::Row::dateText() const {
    return ReportValues::shortDate(date);
}

QString DepositSettlement::Row::amountText() const {
    // A Blank row shows no amount, even though its amount field holds a default Money.
    return kind == Kind::Blank ? QString() : ReportValues::money(amount);
}

DepositSettlement::DepositSettlement(const DepositLedger& ledger, const DepositRefund& refund)
    : m_refund(refund) {
    addCredits(ledger);
    addDebits(ledger);
    m_totalCredits = sum(m_credits);
    m_totalDebits = sum(m_debits);
}

QString DepositSettlement::unpaidRentText(const RentDueItem& month) {
    return QStringLiteral("Unpaid rent for ") + period(month);
}

QString DepositSettlement::lateFeeText(const RentDueItem& month) {
    return QStringLiteral("Late fee for ") + period(month);
}

void DepositSettlement::addCredits(const DepositLedger& ledger) {
    const DepositContract& contract = ledger.contract;
    m_credits.append(
        {Row::Kind::Deposit, contract.depositPaidDate, QStringLiteral("Deposit"), contract.depositPaid});
    // The interest row needs a rate that is present and positive. A zero rate gives neither a row
    // nor an interest value.
    if (m_refund.interestRate && m_refund.interestRate->units() > 0) {
        // A deposit without a received date earns from the contract's begin
        // date, the date the contract editor shows for it.
        const QDate received =
            contract.depositPaidDate.isValid() ? contract.depositPaidDate : contract.beginDate;
        // Interest runs from the received date to the refund's return date. The row is dated on
        // the return date.
        m_interest = DepositInterest::compute(contract.depositPaid, *m_refund.interestRate, received,
                                              m_refund.returnDate);
        m_credits.append(
            {Row::Kind::Interest, m_refund.returnDate, m_interest->description(), m_interest->amount});
    }
    // Rent to be given back counts among the credits; it is listed so that
    // the rows add up to the total.
    if (!contract.returnedRent.isZero())
        m_credits.append(
            {Row::Kind::ReturnedRent, QDate(), QStringLiteral("Returned rent"), contract.returnedRent});
    for (const AccountEntry& entry : ledger.creditEntries) {
        // One entry can give two rows, the payment first and then the credit. A zero or negative
        // value gives no row.
        if (entry.paid > Money())
            m_credits.append(entryRow(entry, entry.paid));
        if (entry.credit > Money())
            m_credits.append(entryRow(entry, entry.credit));
    }
}

void DepositSettlement::addDebits(const DepositLedger& ledger) {
    for (const AccountEntry& entry : ledger.chargeEntries)
        m_debits.append(entryRow(entry, entry.charge));
    // Each month's rows are dated on the first day of that month. A late-fee row follows only when
    // the fee is positive.
    for (const RentDueItem& month : ledger.rentRows) {
        const QDate first(month.year, month.month, 1);
        m_debits.append({Row::Kind::UnpaidRent, first, unpaidRentText(month), month.due});
        if (month.lateFee > Money())
            m_debits.append({Row::Kind::LateFee, first, lateFeeText(month), month.lateFee});
    }
    // An empty debit list gets one Blank row, so the grid and the exports never show an empty
    // section. The row is added before the totals are summed.
    if (m_debits.isEmpty())
        m_debits.append(Row{});
}
