#pragma once

#include <QDate>

// What a cash flow is asked for: one property, one owner's properties or all
// properties; the report month; and the days before and after the first of
// the month between which money counts as received or paid (the window).
struct CashFlowSelection {
    enum class Filter { ByProperty, ByOwner, AllProperties };

    // The look-back and look-forward boxes hold up to two digits.
    static constexpr int MostDays = 99;

    Filter filter = Filter::ByProperty;
    qint64 buildingId = 0; // by property
    qint64 ownerId = 0;    // by owner (a LandlordID)
    int month = 1;
    int year = 2001;
    int lookBackDays = 0;
    int lookForwardDays = 30;

    // The month with the usual window: from its first to its last day.
    static CashFlowSelection ofMonth(Filter filter, qint64 id, int month, int year);
    // The days of the month less one: the window then ends on its last day.
    static int defaultLookForwardDays(int month, int year);

    QDate monthStart() const { return QDate(year, month, 1); }
    // F: the first of the month less the look-back days.
    QDate windowStart() const { return monthStart().addDays(-lookBackDays); }
    // T: the first of the month plus the look-forward days.
    QDate windowEnd() const { return monthStart().addDays(lookForwardDays); }
    // Months counted from year 0, as the rent period counts them.
    int monthIndex() const { return year * 12 + month - 1; }
};
