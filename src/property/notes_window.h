#pragma once

#include <QDialog>

class QPlainTextEdit;
class TableCursor;

// The notes of the unit being entered or edited in the unit dialog; what is
// typed goes into the unit's record when the window closes.
class TfrmNotes : public QDialog {
    Q_OBJECT
public:
    TfrmNotes(TableCursor& units, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TableCursor& m_units;
    QPlainTextEdit* m_notes;
};
