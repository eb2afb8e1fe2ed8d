/*
 * Builds a returned-check copy of a payment's values; the caller's values are never modified.
 */
#include "accounts/rent_edit_rules.h"

#include "accounts/payment_messages.h"

namespace RentEditRules {

Values nsf(const Values& values, const QDate& today) {
    const Money returned = values.rent + values.utilities;
    if (returned <= Money())
        return values;
    Values changed = values;
    const QString line = PaymentMessages::nsfComment(today, returned);
    // The NSF line goes after any existing comments, on its own line; when there are no comments
    // it is the whole text.
    changed.comments = values.comments.isEmpty() ? line : values.comments + QLatin1Char('\n') + line;
    changed.rent = Money();
    changed.utilities = Money();
    changed.partial = true;
    changed.ignoreLateFee = false;
    return changed;
}

} // namespace RentEditRules
