#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>

// One month of a loan's amortisation schedule. The amounts are the running
// (unrounded) figures rounded once to 0.0001 for keeping and showing.
struct LoanPeriod {
    int number = 0; // 1 to n
    int year = 0;
    int month = 0; // 1 to 12
    Money beginBalance;
    Money payment;
    Money principal;
    Money interest;
    Money endingBalance;
};

// The loan calculator behind the property's loan window: the level monthly
// payment of a fixed-rate loan, its amortisation schedule month by month,
// the total paid, the balance at a given month and the payoff month.
// Powers and the running balance are computed in long double; the payment is
// rounded half to even to 0.0001 and every period pays exactly that payment
// except the last, which pays the remaining balance with its interest.
class TLoan {
public:
    // The schedule holds at most 99 years of monthly periods.
    static constexpr int MaxPeriods = 1188;

    // annualRate is a fraction (0.07 for 7 %); periods of 0 mean 12.
    TLoan(Money principal, double annualRate, int periods, int startYear, int startMonth);

    // Computes the payment and the schedule.
    void calculate();

    Money principal() const { return m_principal; }
    int periods() const { return m_periods; }
    Money payment() const { return m_payment; }
    // Sum of all payments of the schedule.
    Money totalPaid() const { return m_totalPaid; }
    // Total paid less the principal.
    Money lifeInterest() const { return m_totalPaid - m_principal; }
    const QList<LoanPeriod>& schedule() const { return m_schedule; }

    // The balance still owed after `elapsedMonths` months: the begin balance
    // of the period that follows them, 0 once every period has passed.
    Money balanceAfter(int elapsedMonths) const;
    // The months from the start month to the month of `today` (0 when today is earlier).
    int elapsedMonths(const QDate& today) const;
    // The last period (payoff) as "12/2033"; empty without a schedule.
    QString payoffText() const;

    // "1/2004": month and year of a period without leading zeros.
    static QString periodText(int month, int year);
    // The level payment for a principal, monthly rate and count of periods,
    // rounded half to even to 0.0001 (principal / periods at a rate of 0).
    static Money levelPayment(Money principal, long double monthlyRate, int periods);
    // A long double amount rounded half to even to 0.0001.
    static Money toMoney(long double amount);

private:
    long double monthlyRate() const { return m_annualRate / 12.0L; }
    void setPeriodMonth(LoanPeriod& period) const;

    Money m_principal;
    long double m_annualRate = 0;
    int m_periods = 12;
    int m_startYear = 0;
    int m_startMonth = 1;
    Money m_payment;
    Money m_totalPaid;
    QList<LoanPeriod> m_schedule;
};
