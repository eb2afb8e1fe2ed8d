#pragma once

#include "common/money.h"

#include <QString>

// How every window shows an amount of money: the locale's currency format
// with two decimals ("$650.00", "($12.00)" when negative), the same on every
// page, label and grid.
namespace MoneyDisplay {

QString text(Money amount);

} // namespace MoneyDisplay
