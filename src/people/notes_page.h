#pragma once

#include "common/widgets/record_page.h"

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

    explicit NotesPage(QWidget* parent = nullptr);

    // Puts the grid of the notes (Date, Subject) and the text of the selected
    // note into the "Notes History" group; the grid's selected row is the
    // dataset's current row.
    void showNotes(Dataset* notes);
    // Shows the selected note's details and enables "Edit", "Delete" and, when
    // exportable, "Export" exactly when there is a note.
    void showSelectedNote(bool exportable);

    QDateEdit* dtpNoteDate;
    QLineEdit* txtNoteSubject;
    QPlainTextEdit* txtNoteDetails;
    QPushButton* btnMakeNote;
    QPushButton* spdbtnEditNote;
    QPushButton* spdbtnDeleteNote;
    QPushButton* spdbtnExportNotes;
    DatasetGrid* grdNotes = nullptr;
    QPlainTextEdit* txtNoteText = nullptr;

private:
    Dataset* m_notes = nullptr;
};
