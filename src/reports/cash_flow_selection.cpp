/*
 * Builds month selections whose window runs from the first to the last day of the month, and gives
 * the look-forward count that makes it end there.
 */
#include "reports/cash_flow_selection.h"

CashFlowSelection CashFlowSelection::ofMonth(Filter filter, qint64 id, int month, int year) {
    CashFlowSelection selection;
    selection.filter = filter;
    if (filter == Filter::ByProperty)
        selection.buildingId = id;
    else if (filter == Filter::ByOwner)
        selection.ownerId = id;
    selection.month = month;
    selection.year = year;
    selection.lookForwardDays = defaultLookForwardDays(month, year);
    return selection;
}

int CashFlowSelection::defaultLookForwardDays(int month, int year) {
    // February of a leap year has 29 days, giving 28; the first plus 28 days is the 29th.
    return QDate(year, month, 1).daysInMonth() - 1;
}
