/*
 * Assigns one bedroom type's contracts to its beds to find when each bed's last contract ended,
 * and works out until when the empty beds stay empty from the contracts still to come.
 * FindLastContracts works on its own. VacantUntil calls RemoveComplementaryContracts so that a
 * contract that only continues a bed already taken by another coming contract adds no date of its
 * own.
 */
#include "property/vacancy_beds.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace VacancyBeds {

QList<QDate> FindLastContracts(const QList<Contract>& contractsByBegin, int beds) {
    QList<QDate> lastEnd(std::max(beds, 0)); // invalid: no contract yet
    for (const Contract& contract : contractsByBegin) {
        for (QDate& bed : lastEnd) {
            // A bed takes a contract when it has none yet or its last one ended strictly before
            // this one begins, first fit in bed order. Example with 2 beds, A Jan 1–Mar 31, B Feb
            // 1–Apr 30 and C Apr 15–Jun 30: A goes to bed 0, B to bed 1 and C to bed 0, giving Apr
            // 30 and Jun 30.
            if (!bed.isValid() || bed < contract.begin) {
                bed = contract.end;
                break;
            }
        }
    }
    QList<QDate> ended;
    int unused = 0;
    for (const QDate& bed : lastEnd) {
        if (bed.isValid())
            ended << bed;
        else
            ++unused;
    }
    std::stable_sort(ended.begin(), ended.end());
    for (int i = 0; i < unused; ++i)
        ended << QDate();
    return ended;
}

QList<bool> RemoveComplementaryContracts(const QList<Contract>& futureByBegin) {
    const int count = int(futureByBegin.size());
    QList<bool> follower(count, false);
    std::vector<int> byEnd(static_cast<std::size_t>(count));
    std::iota(byEnd.begin(), byEnd.end(), 0);
    std::stable_sort(byEnd.begin(), byEnd.end(),
                     [&](int a, int b) { return futureByBegin[a].end < futureByBegin[b].end; });
    // Each scan starts after the last follower found, so followers are marked in rising begin
    // order. Example: A Jan 1–31, B Feb 1–28 and C Feb 15–Mar 31 give [false, true, false]; C
    // begins before B ends.
    int position = -1; // the last follower found, in begin order
    for (const int ending : byEnd) {
        for (int next = position + 1; next < count; ++next) {
            if (follower[next])
                break;
            if (futureByBegin[next].begin > futureByBegin[ending].end) {
                follower[next] = true;
                position = next;
                break;
            }
        }
    }
    return follower;
}

QList<QDate> VacantUntil(const QList<Contract>& futureByBegin, const QDate& monthStart, int beds) {
    // With fewer than two contracts none can follow another, so each one takes a bed.
    const QList<bool> follower = futureByBegin.size() >= 2 ? RemoveComplementaryContracts(futureByBegin)
                                                           : QList<bool>(futureByBegin.size(), false);
    const int takers = int(std::count(follower.begin(), follower.end(), false));
    // The list is in begin order and holds no contract before monthStart, so the ones beginning on
    // monthStart are the first this many.
    const int beginningOnFirstDay =
        int(std::count_if(futureByBegin.begin(), futureByBegin.end(),
                          [&](const Contract& contract) { return contract.begin == monthStart; }));
    QList<QDate> until(std::max(beds - takers, 0));
    // Each bed a coming contract takes stays empty until that contract begins
    // (not until whichever contract happens to come next in begin order).
    for (int i = beginningOnFirstDay; i < futureByBegin.size(); ++i)
        if (!follower[i])
            until << futureByBegin[i].begin;
    return until;
}

} // namespace VacancyBeds
