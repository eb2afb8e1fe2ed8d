/*
 * Scans the periods up to twice, first for one in force today with both ends counted, then for one
 * starting after today, and otherwise falls back to the last.
 */
#include "contracts/contract_tab_rule.h"

int SelectContractTab(const QList<QPair<QDate, QDate>>& periods, const QDate& today) {
    int current = -1;
    // The loop does not stop at a match, so when periods overlap, the last one in force wins.
    for (int i = 0; i < periods.size(); ++i)
        if (periods[i].first <= today && today <= periods[i].second)
            current = i;
    if (current >= 0)
        return current;
    for (int i = 0; i < periods.size(); ++i)
        if (periods[i].first > today)
            return i;
    // An empty list gives 0 - 1, that is -1.
    return int(periods.size()) - 1;
}
