#pragma once

#include <QDate>
#include <QList>

// The rules that tell, for the empty beds of one bedroom type in a unit, since
// when each has stood empty and until when it stays empty. Pure functions over
// the contracts of that bedroom type; an invalid date stands for "no contract"
// ("Undetermined" as a vacancy date, "Indefinite" as an end of vacancy).
namespace VacancyBeds {

struct Contract {
    QDate begin;
    QDate end;
};

// Deals the contracts (in begin-date order) out to the beds: each goes to the
// first bed whose last contract ended before it begins (an unused bed always
// takes it); a contract that finds no bed is left out. Returns the beds' last
// end dates in ascending order, then one invalid date per bed that got none.
QList<QDate> FindLastContracts(const QList<Contract>& contractsByBegin, int beds);

// For the contracts that begin on or after the month's first day (in
// begin-date order): which of them only follow another on the same bed. Taken
// by end date, each contract makes the first later contract (in begin order)
// that begins after it ends its follower.
QList<bool> RemoveComplementaryContracts(const QList<Contract>& futureByBegin);

// Until when the empty beds stay empty: first one invalid date ("Indefinite")
// for each bed that no coming contract will take, then the begin date of each
// coming contract that is not a follower, leaving out those that begin on the
// month's first day (they hold their bed already).
QList<QDate> VacantUntil(const QList<Contract>& futureByBegin, const QDate& monthStart, int beds);

} // namespace VacancyBeds
