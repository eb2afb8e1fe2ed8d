#pragma once

#include <QHBoxLayout>

class QDialog;
class QPushButton;

// The row of "&OK" (the default button, btnOK) and "&Cancel" (btnCancel,
// which closes the window unconfirmed) at the foot of a modal window, on the
// right. What "&OK" does is the window's own; other buttons may go in front.
class OkCancelRow : public QHBoxLayout {
    Q_OBJECT
public:
    explicit OkCancelRow(QDialog* window);

    QPushButton* ok() const { return m_ok; }
    QPushButton* cancel() const { return m_cancel; }

private:
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
