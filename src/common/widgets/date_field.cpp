#include "common/widgets/date_field.h"

#include "common/regional.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

DateField::DateField(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(Regional::shortDateFormat());
}

QValidator::State DateField::validate(QString& input, int& pos) const {
    return m_typing ? QValidator::Intermediate : QDateEdit::validate(input, pos);
}

void DateField::fixup(QString& input) const {
    if (!m_typing)
        QDateEdit::fixup(input);
}

bool DateField::startsTyping(const QKeyEvent* event) const {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void DateField::type(QKeyEvent* event) {
    // The date sections would re-read, re-select and move the cursor after
    // every character; while the user types, the text edits like plain text.
    QLineEdit* edit = lineEdit();
    const QSignalBlocker quiet(edit);
    m_typing = true;
    QCoreApplication::sendEvent(edit, event);
}

void DateField::commitTyping() {
    if (!m_typing)
        return;
    m_typing = false;
    const QDate typed = Regional::parseTypedDate(lineEdit()->text());
    const QDate shown = typed.isValid() && typed >= minimumDate() && typed <= maximumDate() ? typed : date();
    // setDate() writes the text again only when the date changes.
    setDate(shown);
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(textFromDateTime(QDateTime(shown, QTime())));
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const bool leaving = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_typing && (leaving || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                     event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown))
        commitTyping();
    else if (startsTyping(event) ||
             (m_typing && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                           event->key() == Qt::Key_Home || event->key() == Qt::Key_End))) {
        type(event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DateField::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    // Coming in from the keyboard, typing replaces the whole date; a click
    // still picks the part of the date to step with the arrow keys.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
        event->reason() == Qt::OtherFocusReason || event->reason() == Qt::ShortcutFocusReason) {
        // All selected, the cursor at the start: the arrow keys still step the first part.
        const int length = int(lineEdit()->text().size());
        lineEdit()->setSelection(length, -length);
    }
}

void DateField::focusOutEvent(QFocusEvent* event) {
    commitTyping();
    QDateEdit::focusOutEvent(event);
}

bool DateField::focusNextPrevChild(bool next) {
    // Tab leaves the field instead of stepping through its sections.
    commitTyping();
    return QWidget::focusNextPrevChild(next);
}
