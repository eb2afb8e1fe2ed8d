#pragma once

#include "common/money.h"

#include <QLineEdit>

// An entry box for an amount of money: shows it grouped with two decimals
// ("1,234.50"), turns it back into plain digits while it has the focus, and
// accepts only digits, grouping commas and one decimal point. An amount that
// is not retyped keeps all four stored decimals.
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    Money value() const;
    void setValue(Money value);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void takeTypedValue();
    static QString plainText(Money value);

    Money m_value;
    bool m_typed = false;
};
