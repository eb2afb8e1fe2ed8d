#pragma once

#include "app/record_page.h"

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

    QDateEdit* dtpNoteDate;
    QLineEdit* txtNoteSubject;
    QPlainTextEdit* txtNoteDetails;
    QPushButton* btnMakeNote;
    QPushButton* spdbtnEditNote;
    QPushButton* spdbtnDeleteNote;
    QPushButton* spdbtnExportNotes;
};
