/*
 * Every money text comes from Money::toCurrencyString, so a change here reaches all windows.
 */
#include "common/widgets/money_display.h"

namespace MoneyDisplay {

QString text(Money amount) {
    return amount.toCurrencyString();
}

} // namespace MoneyDisplay
