/*
 * Builds the Notes page on top of RecordPage. The constructor hands the base its captions, the
 * input-group height and the new button's object name. It then lays out the date, subject and
 * details inputs in a grid inside the base's input layout. Last, it fills the button row with
 * Edit, Delete, the base's new button and Export, in that call order.
 */
#include "app/notes_page.h"

#include "common/regional.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NotesPage::NotesPage(QWidget* parent)
    : RecordPage({QStringLiteral("Notes"), QStringLiteral("NewNote"), QStringLiteral("New Note"),
                  QStringLiteral("Note"), InputGroupHeight, QStringLiteral("Record New Note"),
                  QStringLiteral("Notes History"), QStringLiteral("spdbtnNewNote")},
                 parent) {
    setObjectName(QStringLiteral("tsNotes"));

    dtpNoteDate = new QDateEdit(this);
    dtpNoteDate->setObjectName(QStringLiteral("dtpNoteDate"));
    dtpNoteDate->setCalendarPopup(true);
    // The date follows the regional short date format rather than a fixed pattern.
    dtpNoteDate->setDisplayFormat(Regional::shortDateFormat());
    txtNoteSubject = new QLineEdit(this);
    txtNoteSubject->setObjectName(QStringLiteral("txtNoteSubject"));
    txtNoteDetails = new QPlainTextEdit(this);
    txtNoteDetails->setObjectName(QStringLiteral("txtNoteDetails"));
    btnMakeNote = new QPushButton(recordButtonCaption(), this);
    btnMakeNote->setObjectName(QStringLiteral("btnMakeNote"));
    btnMakeNote->setEnabled(false); // recording notes comes with the notes subsystem

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    grid->addWidget(dtpNoteDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Subject"), this), 0, 2);
    grid->addWidget(txtNoteSubject, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Details"), this), 1, 0, Qt::AlignTop);
    // Details spans columns 1 to 3 beneath Date and Subject, and the stretch on column 3 lets the
    // subject and details widen with the page while the labels keep their width.
    grid->addWidget(txtNoteDetails, 1, 1, 1, 3);
    grid->addWidget(btnMakeNote, 2, 3, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
    inputLayout()->addLayout(grid);
    // The date edit is handed to the base as the input group's first control.
    setFirstInput(dtpNoteDate);

    spdbtnEditNote = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditNote"));
    spdbtnDeleteNote = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteNote"));
    // The base's new button goes between the Delete and Export calls, giving the row order Edit,
    // Delete, New, Export.
    addToButtonRow(newButton());
    spdbtnExportNotes = addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportNotes"));
}
