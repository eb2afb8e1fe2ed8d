#pragma once

#include "common/suggestion_list.h"

#include <QComboBox>

// An editable drop-down over a suggestion list with type-ahead completion:
// on every character typed, the text the field would then hold is looked up
// in the list (in list order, ignoring case); when an entry begins with it,
// the field shows that entry with the part after the typed text selected, so
// the next character overwrites the completion. When none fits the key is
// typed as usual.
class TypeAheadComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TypeAheadComboBox(QWidget* parent = nullptr);

    // The suggestions, in list order; the drop-down offers them too.
    void setSuggestions(const SuggestionList& list);
    const SuggestionList& suggestions() const { return m_suggestions; }

protected:
    // The keys reach the edit field directly or through the drop-down.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool completes(const QKeyEvent* event);
    bool complete(const QString& typed);

    SuggestionList m_suggestions{QString()};
};
