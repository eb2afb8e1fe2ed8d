#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TableCursor;

// The "Edit Note" window: changes the date, subject and details of one of
// the selected tenant's notes. The caller fills it with the note's key and
// values and shows it modally; "&OK" writes the note through the notes
// cursor and closes, "&Cancel" closes without writing.
class TfrmEditNote : public QDialog {
    Q_OBJECT
public:
    // notes: the cursor on the selected tenant's TenantNote rows.
    explicit TfrmEditNote(TableCursor& notes, QWidget* parent = nullptr);

    void setNote(qint64 noteId, const QDate& date, const QString& subject, const QString& details);
    bool saved() const { return m_saved; }

    QDateEdit* dtpDate;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtDetails;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();

    TableCursor& m_notes;
    qint64 m_noteId = 0;
    bool m_saved = false;
};
