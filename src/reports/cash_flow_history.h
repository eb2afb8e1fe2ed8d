#pragma once

#include "common/money.h"

#include <QList>
#include <QString>

class CashFlowScope;

// The inflows, outflows and net of the "Total" column for the twelve months
// that end with the report month, each month from its first to its last day,
// for a cash flow's properties: one read of the year's movements, summed
// month by month the way the cash flow sums its own month.
class CashFlowHistory {
public:
    struct Month {
        int year = 0;
        int month = 0;
        Money inflows;
        Money outflows;
        Money net;
        // "Mar 2004"
        QString label() const;
    };

    static QList<Month> twelveMonthsTo(const CashFlowScope& scope, int month, int year);
};
