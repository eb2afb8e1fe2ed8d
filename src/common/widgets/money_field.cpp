/*
 * Sets the masked edit up for money amounts and fixes its width to the widest expected amount.
 */
#include "common/widgets/money_field.h"

#include "common/widgets/money_display.h"

MoneyField::MoneyField(QWidget* parent) : TVornMask(parent) {
    setMaskType(TVornMask::mtCurrency);
    setDecimalPlaces(2);
    setMinimumValue(0);
    setMaximumValue(999999999.99);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Money::fromCents(9999999) is 99,999.99; the field is as wide as its formatted text plus 16
    // pixels.
    setFixedWidth(fontMetrics().horizontalAdvance(MoneyDisplay::text(Money::fromCents(9999999))) + 16);
}
