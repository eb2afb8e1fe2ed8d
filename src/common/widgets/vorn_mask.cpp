/*
 * Keeps the value as a ScaledDecimal in m_value and treats the text as a view of it. showValue
 * writes the editing or formatted text through replaceText, whose m_showingValue flag stops
 * textWasChanged from reading it back. Edits by the user are parsed into m_value and clamped to
 * the bounds. Focus in and out switch m_editing and the text form, except on window activation or
 * popup changes. A typed character must pass a character check, a length check and a whole-digit
 * check before it reaches QLineEdit, and Ctrl+V goes through the clipboard with its own checks.
 */
#include "common/widgets/vorn_mask.h"

#include "platform/platform.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

TVornMask::TVornMask(QWidget* parent) : QLineEdit(parent) {
    // Connected first, so that every other listener of textChanged already
    // sees the new value.
    connect(this, &QLineEdit::textChanged, this, &TVornMask::textWasChanged);
    // Pasting goes through the number check of Ctrl+V only.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // m_editing is false here, so the first zero value is shown in its formatted form.
    showValue();
}

void TVornMask::setMaskType(TMaskType type) {
    m_maskType = type;
    if (!m_editing)
        showValue();
}

void TVornMask::setDecimalPlaces(int places) {
    // Changing places only rescales the kept value; limited is not applied again.
    m_value = m_value.withPlaces(places);
    if (!m_editing)
        showValue();
}

void TVornMask::setMinimumValue(double minimum) {
    if (minimum == m_minimum)
        return;
    m_minimum = minimum;
    // Equal bounds mean no bounds, so the negative sign is then allowed. m_negativeAllowed is
    // worked out only here, from the maximum current at this call; setMaximumValue does not update
    // it.
    m_negativeAllowed = m_minimum < 0 || m_minimum == m_maximum;
}

void TVornMask::setMaximumValue(double maximum) {
    m_maximum = maximum;
}

void TVornMask::setShowZero(bool show) {
    m_showZero = show;
    if (!m_editing)
        showValue();
}

void TVornMask::setAutosize(bool autosize) {
    m_autosize = autosize;
    QSizePolicy policy = sizePolicy();
    // Autosize fixes only the vertical size policy; the horizontal one is kept.
    policy.setVerticalPolicy(autosize ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    setSizePolicy(policy);
}

void TVornMask::setNumericValue(double value) {
    // The double first becomes a decimal at the current places and is then clamped.
    m_value = limited(ScaledDecimal::fromDouble(value, decimalPlaces()));
    showValue();
}

void TVornMask::setMoneyValue(Money amount) {
    m_value = limited(ScaledDecimal::fromMoney(amount, decimalPlaces()));
    showValue();
}

QString TVornMask::formattedText() const {
    // With ShowZero off, a zero value shows as an empty field.
    if (m_value.isZero() && !m_showZero)
        return QString();
    const QString sign = m_value.isNegative() ? m_symbols.negativeSign : QString();
    switch (m_maskType) {
    case mtCurrency:
        return sign + m_symbols.currencySymbol +
               m_value.magnitudeText(m_symbols.monetaryThousandSeparator, m_symbols.monetaryDecimalSeparator);
    case mtPercent:
        return sign + m_value.magnitudeText(m_symbols.thousandSeparator, m_symbols.decimalSeparator) +
               QLatin1Char('%');
    case mtNumber:
        return sign + m_value.magnitudeText(m_symbols.thousandSeparator, m_symbols.decimalSeparator);
    case mtNone:
        break;
    }
    // mtNone gets neither a symbol nor a thousands separator, only the decimal separator.
    return sign + m_value.magnitudeText(QString(), m_symbols.decimalSeparator);
}

QString TVornMask::editingText() const {
    return m_value.plainText(m_symbols.negativeSign);
}

void TVornMask::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back to the window or closing a popup continues the editing.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        if (m_editing)
            return;
    }
    // Any other focus reason starts a fresh edit. An empty field stays empty; otherwise the
    // formatted text is replaced by the plain number.
    m_editing = true;
    if (!text().isEmpty())
        replaceText(editingText());
    selectAll();
    // A mouse click places the cursor after focus-in and so undoes selectAll; the zero-delay call
    // selects again once the click has been handled.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void TVornMask::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Losing focus to another window or to a popup keeps the edit going, the same as focusInEvent.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    m_editing = false;
    showValue();
}

void TVornMask::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteNumber();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // Copy puts the whole text on the clipboard, not just the selection.
        platform().setClipboardText(text());
        return;
    }
    // Cut, undo and redo are swallowed, so the text changes only by typing, pasting or code.
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo))
        return;
    const QString typed = event->text();
    // Control and Meta combinations count as shortcuts and go to QLineEdit without the number
    // checks.
    const bool isCharacter = typed.size() == 1 && typed[0].isPrint() &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!isCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!acceptsCharacter(typed[0]) || !roomForOneMore() || !withinStoredRange(textAfterTyping(typed)))
        return;
    // The key may be only the first character of a longer negative sign, so the whole sign is
    // inserted.
    if (!m_symbols.negativeSign.isEmpty() && typed[0] == m_symbols.negativeSign[0])
        insert(m_symbols.negativeSign);
    else
        QLineEdit::keyPressEvent(event);
}

bool TVornMask::acceptsCharacter(QChar typed) const {
    if (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'))
        return true;
    // A point is accepted only with decimal places and when no point remains outside the
    // selection; e.g. "1.5" with ".5" selected accepts it.
    if (typed == QLatin1Char('.')) {
        QString outside = text();
        if (hasSelectedText())
            outside.remove(selectionStart(), selectedText().size());
        return decimalPlaces() > 0 && !outside.contains(QLatin1Char('.'));
    }
    // The negative sign may only start an empty field, replace the whole text, or replace a
    // selection that holds the sign.
    if (!m_symbols.negativeSign.isEmpty() && typed == m_symbols.negativeSign[0]) {
        const QString selected = selectedText();
        return m_negativeAllowed &&
               (text().isEmpty() || selected == text() || selected.contains(m_symbols.negativeSign));
    }
    return false;
}

QString TVornMask::textAfterTyping(const QString& typed) const {
    QString after = text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        after.remove(at, selectedText().size());
    }
    return after.insert(at, typed);
}

// The largest number the control holds exactly has as many whole digits as
// money can be stored with, fewer when more decimal places leave less room.
bool TVornMask::withinStoredRange(const QString& candidate) const {
    static constexpr int MostDigits = 18; // ScaledDecimal::MaxUnits
    // E.g. with 2 places the limit is the smaller of Money::MaxWholeDigits and 18 - 4 = 14; with 6
    // places it is 12.
    const int wholeDigits = qMin(Money::MaxWholeDigits, MostDigits - qMax(decimalPlaces(), 4));
    // Only the part before the first point counts, without signs, spaces or leading zeros, so
    // "-007.5" counts as one digit.
    QString whole = candidate.section(QLatin1Char('.'), 0, 0);
    whole.remove(m_symbols.negativeSign).remove(QLatin1Char('-')).remove(QLatin1Char('+'));
    whole = whole.trimmed();
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    return whole.size() <= wholeDigits;
}

bool TVornMask::roomForOneMore() const {
    // Characters the selection will replace free up room; e.g. limit 5, text "12345" with "5"
    // selected still allows a key.
    return m_maximumLength == 0 || text().size() - selectedText().size() < m_maximumLength;
}

void TVornMask::pasteNumber() {
    const QString pasted = platform().clipboardText().trimmed();
    // Parsed at ScaledDecimal::MaxPlaces only to check that the text is a number; the kept value
    // comes from textWasChanged once the text is set.
    const auto number = ScaledDecimal::fromText(
        QString(pasted).replace(m_symbols.negativeSign, QStringLiteral("-")), ScaledDecimal::MaxPlaces);
    // A negative number is refused where the negative sign cannot be typed,
    // and so is one larger than the control can hold.
    if (!number || (number->isNegative() && !m_negativeAllowed) || !withinStoredRange(pasted))
        return;
    // The pasted text replaces the whole field, not just the selection.
    setText(pasted);
    if (!m_editing)
        showValue();
}

void TVornMask::textWasChanged(const QString& text) {
    // Text written by replaceText was made from m_value, so it is not parsed back; changed is
    // still emitted for it.
    if (!m_showingValue)
        m_value = valueOfText(text);
    emit changed();
}

ScaledDecimal TVornMask::valueOfText(const QString& text) const {
    // An empty field or a lone negative sign counts as 0, so typing the sign first leaves a valid
    // value.
    if (text.isEmpty() || text == m_symbols.negativeSign)
        return ScaledDecimal(0, decimalPlaces());
    const auto number = ScaledDecimal::fromText(
        QString(text).replace(m_symbols.negativeSign, QStringLiteral("-")), decimalPlaces());
    // Text that does not parse also becomes 0 before the bounds apply.
    return limited(number.value_or(ScaledDecimal(0, decimalPlaces())));
}

ScaledDecimal TVornMask::limited(ScaledDecimal value) const {
    // With equal bounds nothing is clamped.
    if (!hasBounds())
        return value;
    return value.bounded(ScaledDecimal::fromDouble(m_minimum, value.places()),
                         ScaledDecimal::fromDouble(m_maximum, value.places()));
}

void TVornMask::showValue() {
    replaceText(m_editing ? editingText() : formattedText());
}

void TVornMask::replaceText(const QString& text) {
    // textWasChanged runs inside setText through the direct connection, so the flag around it
    // keeps m_value unchanged while changed is still emitted.
    m_showingValue = true;
    setText(text);
    m_showingValue = false;
}
