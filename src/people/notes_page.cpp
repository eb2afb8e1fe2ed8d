#include "people/notes_page.h"

#include "common/regional.h"
#include "data/dataset.h"
#include "property/dataset_grid_widget.h"

#include <QDateEdit>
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
                  QStringLiteral("Notes History"), QStringLiteral("spdbtnNewNote")},
                 parent) {
    setObjectName(QStringLiteral("tsNotes"));

    dtpNoteDate = new QDateEdit(this);
    dtpNoteDate->setObjectName(QStringLiteral("dtpNoteDate"));
    dtpNoteDate->setCalendarPopup(true);
    dtpNoteDate->setDisplayFormat(Regional::shortDateFormat());
    txtNoteSubject = new QLineEdit(this);
    txtNoteSubject->setObjectName(QStringLiteral("txtNoteSubject"));
    txtNoteDetails = new QPlainTextEdit(this);
    txtNoteDetails->setObjectName(QStringLiteral("txtNoteDetails"));
    btnMakeNote = new QPushButton(recordButtonCaption(), this);
    btnMakeNote->setObjectName(QStringLiteral("btnMakeNote"));
    btnMakeNote->setEnabled(false); // until a tenant is selected

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    grid->addWidget(dtpNoteDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Subject"), this), 0, 2);
    grid->addWidget(txtNoteSubject, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Details"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(txtNoteDetails, 1, 1, 1, 3);
    grid->addWidget(btnMakeNote, 2, 3, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
    inputLayout()->addLayout(grid);
    setFirstInput(dtpNoteDate);

    spdbtnEditNote = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditNote"));
    spdbtnDeleteNote = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteNote"));
    addToButtonRow(newButton());
    spdbtnExportNotes = addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportNotes"));
}

void NotesPage::showNotes(Dataset* notes) {
    m_notes = notes;
    grdNotes = new DatasetGrid(notes,
                               {{QStringLiteral("Date"), QStringLiteral("Date")},
                                {QStringLiteral("Summary"), QStringLiteral("Subject")}},
                               historyGroup());
    grdNotes->setObjectName(QStringLiteral("grdNotes"));
    grdNotes->setColumnWidths({90});
    txtNoteText = new QPlainTextEdit(historyGroup());
    txtNoteText->setObjectName(QStringLiteral("txtNoteText"));
    txtNoteText->setReadOnly(true);
    // The grid lets go of the notes when they go away before the page (at the end of the run).
    connect(notes, &QObject::destroyed, grdNotes, [this] {
        grdNotes->setModel(nullptr);
        m_notes = nullptr;
    });
    historyLayout()->insertWidget(0, grdNotes, 2);
    historyLayout()->insertWidget(1, txtNoteText, 1);
}

void NotesPage::showSelectedNote(bool exportable) {
    const bool any = m_notes && m_notes->isOpen() && !m_notes->isEmpty();
    if (txtNoteText)
        txtNoteText->setPlainText(any ? m_notes->text(QStringLiteral("Notes")) : QString());
    spdbtnEditNote->setEnabled(any);
    spdbtnDeleteNote->setEnabled(any);
    spdbtnExportNotes->setEnabled(any && exportable);
}
