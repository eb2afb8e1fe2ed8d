/*
 * Key presses reach completes either through the line edit's event filter or through the combo's
 * own keyPressEvent. A key that completes is used up, and any other goes on to Qt. complete works
 * out the text the edit would hold after the key and asks the SuggestionList for a completion.
 * When there is one, it shows the completion with the untyped tail selected.
 */
#include "common/widgets/type_ahead_combo.h"

#include <QKeyEvent>
#include <QLineEdit>

TypeAheadComboBox::TypeAheadComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The completion is ours; Qt's own would select differently.
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // Keys typed into the editor reach the editor itself, so this filter is what lets completion
    // see them before QLineEdit inserts them.
    lineEdit()->installEventFilter(this);
}

void TypeAheadComboBox::setSuggestions(const SuggestionList& list) {
    // clear() empties the edit field, so the typed text is saved and put back afterwards without
    // choosing an entry.
    const QString text = currentText();
    m_suggestions = list;
    clear();
    addItems(list.entries());
    setCurrentIndex(-1);
    setEditText(text);
}

bool TypeAheadComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
        completes(static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void TypeAheadComboBox::keyPressEvent(QKeyEvent* event) {
    if (completes(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// A printable character that the list completes.
bool TypeAheadComboBox::completes(const QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return character && complete(typed);
}

bool TypeAheadComboBox::complete(const QString& typed) {
    QLineEdit* edit = lineEdit();
    QString wouldHold = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // The key replaces any selection, or goes in at the cursor; e.g. "Ap" with the cursor at 2 and
    // "p" typed gives "App".
    wouldHold.replace(start, edit->selectedText().size(), typed);
    const std::optional<QString> entry = m_suggestions.completionOf(wouldHold);
    if (!entry)
        return false;
    // For "App" completed to "Apple", the selection starts at 5 and runs back 2 characters over
    // "le".
    edit->setText(*entry);
    // Selected from the end backwards, so the cursor stays after the typed text.
    edit->setSelection(int(entry->size()), -int(entry->size() - wouldHold.size()));
    return true;
}
