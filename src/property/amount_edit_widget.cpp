/*
 * Edits an amount of money, holding the stored value apart from the text shown. The text is
 * grouped and formatted while the box is idle and plain while it has the focus. The stored value
 * only changes when the user has typed (m_typed) and editing finishes.
 */
#include "property/amount_edit_widget.h"

#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QTimer>

AmountEdit::AmountEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Optional "$", digits and commas, then at most one point with up to four decimals.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\$?[0-9,]*(\\.[0-9]{0,4})?$")), this));
    // textEdited fires only on user input, not on setText, so the reformatting in setValue and
    // focusInEvent never marks the value as typed.
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QLineEdit::editingFinished, this, &AmountEdit::takeTypedValue);
    setValue(Money());
}

Money AmountEdit::value() const {
    if (!m_typed)
        return m_value;
    if (text().trimmed().isEmpty())
        return Money();
    // Text that does not parse gives back the last stored value rather than zero.
    return Money::parse(text(), QLocale::system()).value_or(m_value);
}

void AmountEdit::setValue(Money value) {
    m_value = value;
    m_typed = false;
    // setValue clears m_typed, so a value set in code counts as untouched.
    setText(hasFocus() ? plainText(value) : value.toNumberString(QLocale::system()));
}

void AmountEdit::takeTypedValue() {
    if (m_typed)
        setValue(value());
    else if (!hasFocus())
        setText(m_value.toNumberString(QLocale::system()));
}

void AmountEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!m_typed) {
        setText(plainText(m_value));
        // Deferred to the event loop so the selection is made after the focus change has been
        // handled.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
}

QString AmountEdit::plainText(Money value) {
    QString text = value.toDecimalString();
    // Trailing zeros go, and then the point itself: a decimal string "1234.5000" becomes "1234.5",
    // and "12.0000" becomes "12".
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}
