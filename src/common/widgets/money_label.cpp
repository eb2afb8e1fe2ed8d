/*
 * Keeps the amount and shows it through MoneyDisplay, starting from a default Money.
 */
#include "common/widgets/money_label.h"

#include "common/widgets/money_display.h"

MoneyLabel::MoneyLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAmount(Money());
}

void MoneyLabel::setAmount(Money amount) {
    m_amount = amount;
    setText(MoneyDisplay::text(amount));
}
