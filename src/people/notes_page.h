#pragma once

#include "common/widgets/record_page.h"

#include <QDate>

class Dataset;
class DatasetGrid;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

// The "Notes" page of the main window: the "New Note" input group (date,
// subject, details, "Record New Note"), the "Notes History" group and the
// buttons Edit, Delete, New and Export.
class NotesPage : public RecordPage {
    Q_OBJECT
public:
    static constexpr int InputGroupHeight = 185;

    // The new note as typed.
    struct NewNote {
        QDate date;
        QString subject;
        QString details;
    };

    explicit NotesPage(QWidget* parent = nullptr);

    // Puts the grid of the notes (Date, Subject) and the text of the selected
    // note into the "Notes History" group; the grid's selected row is the
    // dataset's current row.
    void showNotes(Dataset* notes);
    // Shows the selected note's details and enables "Edit", "Delete" and, when
    // exportable, "Export" exactly when there is a note.
    void showSelectedNote(bool exportable);
    // "Record New Note": notes are recorded for a selected tenant only.
    void enableRecordNote(bool enabled);

    NewNote newNote() const;
    // Empties the subject and the details; the date stays for the next note.
    void clearNewNote();
    void setNoteDate(const QDate& date);

signals:
    void recordNoteClicked();
    // "Edit" or a double-click on a note.
    void editNoteClicked();
    void deleteNoteClicked();
    void exportNotesClicked();

private:
    Dataset* m_notes = nullptr;
    QDateEdit* m_dtpNoteDate;
    QLineEdit* m_txtNoteSubject;
    QPlainTextEdit* m_txtNoteDetails;
    QPushButton* m_btnMakeNote;
    QPushButton* m_spdbtnEditNote;
    QPushButton* m_spdbtnDeleteNote;
    QPushButton* m_spdbtnExportNotes;
    DatasetGrid* m_grdNotes = nullptr;
    QPlainTextEdit* m_txtNoteText = nullptr;
};
