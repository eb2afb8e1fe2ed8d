#pragma once

#include "common/widgets/vorn_mask.h"

// The entry field of an amount of money in the payment and account windows:
// two decimals in the currency format once it is left ("$500.00", as every
// other window shows money), nothing below 0, as wide as a five-figure amount.
class MoneyField : public TVornMask {
    Q_OBJECT
public:
    explicit MoneyField(QWidget* parent = nullptr);
};
