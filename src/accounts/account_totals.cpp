/*
 * of() folds each entry into default-constructed totals through add(), summing the charge, credit
 * and paid amounts.
 */
#include "accounts/account_totals.h"

void AccountTotals::add(const AccountEntry& entry) {
    charges += entry.charge;
    credits += entry.credit;
    paid += entry.paid;
}

AccountTotals AccountTotals::of(const std::vector<AccountEntry>& entries) {
    AccountTotals totals;
    for (const AccountEntry& entry : entries)
        totals.add(entry);
    return totals;
}
