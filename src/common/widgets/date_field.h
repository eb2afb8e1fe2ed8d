#pragma once

#include <QDateEdit>

// The date field of every window: the short date format with a calendar
// drop-down. A date typed in full is taken as typed ("9/1/2026", "1 Sep 2026",
// "Sep 1, 2026"): the text is read as a whole when the field is left, not
// section by section; text that is no date leaves the date as it was. The
// field selects its whole text when it gets the focus, and Tab moves on to the
// next field.
class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

protected:
    // While the user types, any text is allowed; it is read when the field is left.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool startsTyping(const QKeyEvent* event) const;
    // Hands the key to the text itself, past the date sections.
    void type(QKeyEvent* event);
    // Takes the typed text as the date and returns to the date sections.
    void commitTyping();

    bool m_typing = false;
};
