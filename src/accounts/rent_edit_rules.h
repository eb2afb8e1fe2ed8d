#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

// The rules of the "Edit Rent" window that need no window: a returned check
// ("&NSF") and the question about a complete payment of no rent. Editing
// never re-splits a payment between rent and account.
namespace RentEditRules {

// The editable amounts and flags of a payment.
struct Values {
    Money rent;
    Money utilities;
    QString comments;
    bool partial = false;
    bool ignoreLateFee = false;
};

// A returned check: when rent + utilities is above 0, adds the comment line
// with the date and that sum, sets both amounts to 0, marks the payment
// partial and clears the late-fee flag, so that the month is due again.
// Otherwise the values stay as they are.
Values nsf(const Values& values, const QDate& today);

// A payment of no rent that settles the month is asked about before it is written.
inline bool asksZeroCompletePayment(Money rent, bool partial) {
    return rent.isZero() && !partial;
}

} // namespace RentEditRules
