#include "people/notes_controller_ui.h"

#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "common/serial_date.h"
#include "common/widgets/main_operations.h"
#include "data/db_error.h"
#include "data/tenant_datasets.h"
#include "people/edit_note_dialog.h"
#include "people/notes_page.h"
#include "people/tenant_notes.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

NotesController::NotesController(TfrmMain& main) : QObject(&main), m_main(main) {
    NotesPage* page = m_main.notesPage();
    TenantDatasets* tenants = m_main.tenants();
    page->showNotes(tenants->sqlTenantNote);

    connect(page->btnMakeNote, &QPushButton::clicked, this, &NotesController::btnMakeNoteClick);
    connect(page->spdbtnEditNote, &QPushButton::clicked, this, &NotesController::spdbtnEditNoteClick);
    connect(page->spdbtnDeleteNote, &QPushButton::clicked, this, &NotesController::spdbtnDeleteNoteClick);
    connect(page->spdbtnExportNotes, &QPushButton::clicked, this, &NotesController::spdbtnExportNotesClick);
    connect(page->grdNotes, &QAbstractItemView::doubleClicked, this, &NotesController::spdbtnEditNoteClick);

    Dataset* notes = tenants->sqlTenantNote;
    connect(notes, &Dataset::afterScroll, this, &NotesController::sqlTenantNoteAfterScroll);
    connect(notes, &Dataset::afterOpen, this, &NotesController::sqlTenantNoteAfterScroll);
    connect(notes, &Dataset::afterClose, this, &NotesController::sqlTenantNoteAfterScroll);
    // Every post or delete of a note reopens the list, so it shows the stored notes in date order.
    connect(tenants->tblTenantNote, &TableCursor::afterPost, this, [this] { reopenNotes(0); });
    connect(tenants->tblTenantNote, &TableCursor::afterDelete, this, [this] { reopenNotes(0); });

    connect(m_main.tenantBrowser(), &TenantBrowser::tenantRefreshed, this, &NotesController::tenantRefreshed);
    tenantRefreshed(m_main.tenants()->selectedTenantId());
}

void NotesController::setExportHandler(std::function<void()> handler) {
    m_export = std::move(handler);
    sqlTenantNoteAfterScroll();
}

void NotesController::tenantRefreshed(qint64 tenantId) {
    Dataset* notes = m_main.tenants()->sqlTenantNote;
    // The note list follows the tenant list; it is opened here when the tenant list opened before it.
    if (tenantId != 0 && !notes->isOpen())
        notes->open();
    sqlTenantNoteAfterScroll();
}

void NotesController::sqlTenantNoteAfterScroll() {
    // Notes are recorded for the selected tenant only.
    m_main.notesPage()->btnMakeNote->setEnabled(m_main.tenants()->selectedTenantId() != 0);
    m_main.notesPage()->showSelectedNote(bool(m_export));
}

qint64 NotesController::selectedNoteId() const {
    Dataset* notes = m_main.tenants()->sqlTenantNote;
    if (!notes->isOpen() || notes->isEmpty())
        return 0;
    return notes->value(QStringLiteral("TenantNoteID")).toLongLong();
}

void NotesController::reopenNotes(qint64 noteId) {
    Dataset* notes = m_main.tenants()->sqlTenantNote;
    notes->refresh();
    if (noteId != 0)
        notes->locate(QStringLiteral("TenantNoteID"), noteId);
    sqlTenantNoteAfterScroll();
}

void NotesController::btnMakeNoteClick() {
    const qint64 tenantId = m_main.tenants()->selectedTenantId();
    if (tenantId == 0)
        return;
    NotesPage* page = m_main.notesPage();
    try {
        const qint64 noteId =
            TenantNotes::recordNote(*m_main.tenants()->tblTenantNote, tenantId, page->dtpNoteDate->date(),
                                    page->txtNoteSubject->text(), page->txtNoteDetails->toPlainText());
        reopenNotes(noteId);
    } catch (const DbError& failure) {
        m_main.tenants()->tblTenantNote->cancel();
        platform().showError(failure.message());
        return;
    }
    // The date stays for the next note.
    page->txtNoteSubject->clear();
    page->txtNoteDetails->clear();
    MainOperations::PlayPostSound();
}

void NotesController::spdbtnEditNoteClick() {
    const qint64 noteId = selectedNoteId();
    if (noteId == 0)
        return;
    Dataset* notes = m_main.tenants()->sqlTenantNote;
    TfrmEditNote window(*m_main.tenants()->tblTenantNote, &m_main);
    window.setNote(noteId, notes->date(QStringLiteral("Date")), notes->text(QStringLiteral("Summary")),
                   notes->text(QStringLiteral("Notes")));
    platform().showModal(&window);
    if (!window.saved())
        return;
    try {
        reopenNotes(noteId);
    } catch (const DbError& failure) {
        platform().showError(failure.message());
        return;
    }
    MainOperations::PlayPostSound();
}

void NotesController::spdbtnDeleteNoteClick() {
    const qint64 noteId = selectedNoteId();
    if (noteId == 0)
        return;
    if (!platform().confirm(TenantNotes::DeleteQuestion))
        return;
    try {
        TenantNotes::deleteNote(*m_main.tenants()->tblTenantNote, noteId);
        reopenNotes(0);
    } catch (const DbError& failure) {
        platform().showError(failure.message());
    }
}

void NotesController::spdbtnExportNotesClick() {
    if (m_export && selectedNoteId() != 0)
        m_export();
}
