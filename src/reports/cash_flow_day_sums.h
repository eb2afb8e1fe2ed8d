#pragma once

#include "reports/cash_flow_totals.h"

#include <QList>
#include <QString>

#include <vector>

// The money movements of a set of properties summed per day, read in one
// grouped statement per kind (rent payments, account payments, miscellaneous
// income, expenses, deposits received, deposits returned) for a span of days,
// with the rent payments booked to a span of months whatever their date. From
// them, the totals of any window of days inside the span, for any month of
// the span, come without another statement: one read serves a month or a
// whole year of months.
class CashFlowDaySums {
public:
    // The movements of the properties (L as SQL text, "1,2,3") dated between
    // two days (serial day numbers, both included), and the rent payments
    // booked to the months firstMonth ... lastMonth (counted from year 0).
    static CashFlowDaySums read(const QString& propertyList, int firstDay, int lastDay, int firstMonth,
                                int lastMonth);

    // The totals of the window fromDay ... toDay for the month (a month index).
    // With rent remitted as received, the rent remitted is the rent received
    // in the window; otherwise it is the rent booked to the month and paid by
    // the end of the window, and the rent paid inside the window for earlier
    // months. The window must lie inside the span read.
    CashFlowTotals totals(int month, int fromDay, int toDay, bool remitRentAsReceived) const;

private:
    struct Payments {
        double day;
        bool dated;
        int month;
        Money rent;
        Money utilities;
    };
    struct AccountPayments {
        double day;
        bool retained;
        Money paid;
    };
    struct Amount {
        double day;
        Money amount;
    };
    struct Expenses {
        double day;
        int category; // 0 when the expense has none
        Money amount;
    };
    struct Returns {
        double day;
        Money paid;
        Money withheld;
        Money refunded;
    };

    void readPayments(const QString& propertyList, int firstDay, int lastDay, int firstMonth, int lastMonth);
    void readAccountPayments(const QString& propertyList, int firstDay, int lastDay);
    void readIncome(const QString& propertyList, int firstDay, int lastDay);
    void readExpenses(const QString& propertyList, int firstDay, int lastDay);
    void readDeposits(const QString& propertyList, int firstDay, int lastDay);

    std::vector<Payments> m_payments;
    std::vector<AccountPayments> m_accountPayments;
    std::vector<Amount> m_income;
    std::vector<Expenses> m_expenses;
    std::vector<Amount> m_depositsReceived;
    std::vector<Returns> m_depositsReturned;
};
