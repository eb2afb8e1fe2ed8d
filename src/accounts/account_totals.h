#pragma once

#include "accounts/account_entry.h"
#include "common/money.h"

#include <vector>

// The totals of a tenant's account: the sums of the charges, credits and
// amounts paid, and the balance they leave. A positive balance means the
// tenant owes. The Account page shows the charges and the balance negated,
// so that a tenant who owes 75.00 sees a balance of -$75.00.
struct AccountTotals {
    Money charges;
    Money credits;
    Money paid;

    // charges - credits - paid: positive when the tenant owes.
    Money balance() const { return charges - credits - paid; }
    // What the totals row shows under "Charges" and "Balance".
    Money shownCharges() const { return -charges; }
    Money shownBalance() const { return -balance(); }

    void add(const AccountEntry& entry);
    static AccountTotals of(const std::vector<AccountEntry>& entries);
};
