/*
 * Implements the loan calculator. levelPayment gives the fixed monthly payment from the annuity
 * formula. calculate walks the months with the running balance in long double, and toMoney rounds
 * each stored figure once. balanceAfter and payoffText only read m_schedule, so calculate must run
 * before them.
 */
#include "property/loan.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {
// Money holds a scaled integer, so dividing its raw value by Money::Scale gives the plain amount.
long double toAmount(Money money) {
    return static_cast<long double>(money.raw()) / Money::Scale;
}
} // namespace

TLoan::TLoan(Money principal, double annualRate, int periods, int startYear, int startMonth)
    : m_principal(principal), m_annualRate(annualRate), m_periods(periods == 0 ? 12 : periods),
      m_startYear(startYear), m_startMonth(startMonth) {}

Money TLoan::toMoney(long double amount) {
    // The default floating-point rounding mode rounds halves to even.
    std::fesetround(FE_TONEAREST);
    return Money::fromRaw(static_cast<qint64>(std::llrintl(amount * Money::Scale)));
}

Money TLoan::levelPayment(Money principal, long double monthlyRate, int periods) {
    if (periods <= 0)
        return Money();
    const long double amount = toAmount(principal);
    // With no interest the principal is split evenly: 1200 over 12 periods pays 100.
    if (monthlyRate == 0.0L)
        return toMoney(amount / periods);
    // Annuity formula P·r·g/(g−1) with g = (1+r)^n. For example, 1000 at 0.01 a month over 12
    // months gives g ≈ 1.126825 and a payment of about 88.8488.
    const long double growth = std::pow(1.0L + monthlyRate, static_cast<long double>(periods));
    return toMoney(amount * monthlyRate * growth / (growth - 1.0L));
}

void TLoan::setPeriodMonth(LoanPeriod& period) const {
    const int k = period.number;
    // With a start month of 3 in 2004: period 1 is 3/2004 and period 10 is 12/2004, because 12 %
    // 12 = 0 becomes 12. Period 11 is 1/2005, because (11+1)/12 = 1.
    period.year = (k + m_startMonth - 2) / 12 + m_startYear;
    const int month = (k + m_startMonth - 1) % 12;
    period.month = month == 0 ? 12 : month;
}

void TLoan::calculate() {
    const long double rate = monthlyRate();
    m_payment = levelPayment(m_principal, rate, m_periods);
    const long double payment = toAmount(m_payment);
    // Terms longer than MaxPeriods are cut off, and the last kept period then pays off everything
    // still owed.
    const int count = std::min(m_periods, MaxPeriods);
    m_schedule.clear();
    m_schedule.reserve(count);
    long double balance = toAmount(m_principal);
    long double totalPaid = 0;
    for (int k = 1; k <= count; ++k) {
        LoanPeriod period;
        period.number = k;
        setPeriodMonth(period);
        const long double interest = balance * rate;
        // The last period pays the whole remaining balance plus its interest. It absorbs the drift
        // of the rounded level payment, so the schedule always ends at exactly 0, and its payment
        // can differ from the others.
        const bool last = k == count;
        const long double paid = last ? balance + interest : payment;
        const long double principalPaid = last ? balance : payment - interest;
        const long double ending = last ? 0.0L : balance - principalPaid;
        period.beginBalance = toMoney(balance);
        period.payment = toMoney(paid);
        period.principal = toMoney(principalPaid);
        period.interest = toMoney(interest);
        period.endingBalance = toMoney(ending);
        m_schedule.append(period);
        // The total sums the unrounded payments and is rounded once at the end. It can therefore
        // differ slightly from the sum of the rounded period payments.
        totalPaid += paid;
        balance = ending;
    }
    m_totalPaid = toMoney(totalPaid);
}

Money TLoan::balanceAfter(int elapsedMonths) const {
    if (elapsedMonths < 0)
        elapsedMonths = 0;
    // Entry k holds period k+1, so 0 elapsed months gives the principal. Any count at or past the
    // schedule's size gives 0.
    if (elapsedMonths >= m_schedule.size())
        return Money();
    return m_schedule[elapsedMonths].beginBalance;
}

int TLoan::elapsedMonths(const QDate& today) const {
    // Only months count, not days. A start of 11/2020 and a today of 2/2021 give 12 + 2 − 11 = 3.
    const int elapsed = (today.year() - m_startYear) * 12 + today.month() - m_startMonth;
    return std::max(elapsed, 0);
}

QString TLoan::periodText(int month, int year) {
    return QStringLiteral("%1/%2").arg(month).arg(year);
}

QString TLoan::payoffText() const {
    if (m_schedule.isEmpty())
        return QString();
    return periodText(m_schedule.last().month, m_schedule.last().year);
}
