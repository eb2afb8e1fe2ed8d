#pragma once

#include "common/money.h"

#include <QLabel>

// A read-only amount of money (a total, a figure of a payment), right-aligned
// in the one money format of every window.
class MoneyLabel : public QLabel {
    Q_OBJECT
public:
    explicit MoneyLabel(QWidget* parent = nullptr);

    Money amount() const { return m_amount; }
    void setAmount(Money amount);

private:
    Money m_amount;
};
