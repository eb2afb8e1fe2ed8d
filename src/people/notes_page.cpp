/*
 * Builds the Notes page on RecordPage: the date, subject and details inputs with their record
 * button in the input group, and Edit, Delete, New and Export in the button row. showNotes adds
 * the notes grid and the read-only text of the selected note to the history group. The page only
 * raises signals and shows what it is given; the controller decides when buttons are enabled
 * through showSelectedNote and enableRecordNote.
 */
#include "people/notes_page.h"

#include "common/widgets/date_field.h"
#include "data/dataset.h"
#include "property/dataset_grid_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NotesPage::NotesPage(QWidget* parent)
    : RecordPage({QStringLiteral("Notes"), QStringLiteral("NewNote"), QStringLiteral("New Note"),
                  QStringLiteral("Note"), InputGroupHeight, QStringLiteral("Record New Note"),
                  QStringLiteral("Notes History"), QStringLiteral("spdbtnNewNote"),
                  QStringLiteral("New note on "), QStringLiteral("Notes on ")},
                 parent) {
    setObjectName(QStringLiteral("tsNotes"));

    m_dtpNoteDate = new DateField(this);
    m_dtpNoteDate->setObjectName(QStringLiteral("dtpNoteDate"));
    m_txtNoteSubject = new QLineEdit(this);
    m_txtNoteSubject->setObjectName(QStringLiteral("txtNoteSubject"));
    m_txtNoteDetails = new QPlainTextEdit(this);
    m_txtNoteDetails->setObjectName(QStringLiteral("txtNoteDetails"));
    // The caption comes from the RecordPage settings passed above.
    m_btnMakeNote = new QPushButton(recordButtonCaption(), this);
    m_btnMakeNote->setObjectName(QStringLiteral("btnMakeNote"));
    m_btnMakeNote->setEnabled(false); // until a tenant is selected
    connect(m_btnMakeNote, &QPushButton::clicked, this, &NotesPage::recordNoteClicked);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    grid->addWidget(m_dtpNoteDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Subject"), this), 0, 2);
    grid->addWidget(m_txtNoteSubject, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Details"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(m_txtNoteDetails, 1, 1, 1, 3);
    grid->addWidget(m_btnMakeNote, 2, 3, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
    inputLayout()->addLayout(grid);
    // The date field is the page's first input.
    setFirstInput(m_dtpNoteDate);

    // Buttons are added in the order Edit, Delete, New and Export, with RecordPage's own New
    // button in third place.
    m_spdbtnEditNote = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditNote"));
    m_spdbtnDeleteNote = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteNote"));
    addToButtonRow(newButton());
    m_spdbtnExportNotes = addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportNotes"));
    connect(m_spdbtnEditNote, &QPushButton::clicked, this, &NotesPage::editNoteClicked);
    connect(m_spdbtnDeleteNote, &QPushButton::clicked, this, &NotesPage::deleteNoteClicked);
    connect(m_spdbtnExportNotes, &QPushButton::clicked, this, &NotesPage::exportNotesClicked);
}

void NotesPage::showNotes(Dataset* notes) {
    m_notes = notes;
    // The grid shows the Date column and, headed Subject, the Summary field.
    m_grdNotes = new DatasetGrid(notes,
                                 {{QStringLiteral("Date"), QStringLiteral("Date")},
                                  {QStringLiteral("Summary"), QStringLiteral("Subject")}},
                                 historyGroup());
    m_grdNotes->setObjectName(QStringLiteral("grdNotes"));
    m_grdNotes->setColumnWidths({90});
    // A double-click is treated the same as pressing Edit.
    connect(m_grdNotes, &QAbstractItemView::doubleClicked, this, &NotesPage::editNoteClicked);
    m_txtNoteText = new QPlainTextEdit(historyGroup());
    m_txtNoteText->setObjectName(QStringLiteral("txtNoteText"));
    // Read-only: notes are changed only through the edit window.
    m_txtNoteText->setReadOnly(true);
    // The grid lets go of the notes when they go away before the page (at the end of the run).
    connect(notes, &QObject::destroyed, m_grdNotes, [this] {
        // Clearing m_notes makes showSelectedNote treat the page as having no notes.
        m_grdNotes->setModel(nullptr);
        m_notes = nullptr;
    });
    // Put ahead of whatever the history group already holds, with the grid taking twice the text's
    // share of the height.
    historyLayout()->insertWidget(0, m_grdNotes, 2);
    historyLayout()->insertWidget(1, m_txtNoteText, 1);
}

void NotesPage::showSelectedNote(bool exportable) {
    // False before showNotes, after the dataset is destroyed, while it is closed, or when it has
    // no rows.
    const bool any = m_notes && m_notes->isOpen() && !m_notes->isEmpty();
    // The text box exists only after showNotes.
    if (m_txtNoteText)
        m_txtNoteText->setPlainText(any ? m_notes->text(QStringLiteral("Notes")) : QString());
    m_spdbtnEditNote->setEnabled(any);
    m_spdbtnDeleteNote->setEnabled(any);
    m_spdbtnExportNotes->setEnabled(any && exportable);
}

void NotesPage::enableRecordNote(bool enabled) {
    m_btnMakeNote->setEnabled(enabled);
}

NotesPage::NewNote NotesPage::newNote() const {
    return {m_dtpNoteDate->date(), m_txtNoteSubject->text(), m_txtNoteDetails->toPlainText()};
}

void NotesPage::clearNewNote() {
    // The date field is not cleared.
    m_txtNoteSubject->clear();
    m_txtNoteDetails->clear();
}

void NotesPage::setNoteDate(const QDate& date) {
    m_dtpNoteDate->setDate(date);
}
