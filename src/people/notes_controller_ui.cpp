/*
 * Connects a NotesPage to the note datasets of a TenantContext. Page signals run the record, edit,
 * delete and export handlers. The list and buttons follow sqlTenantNote's scroll, open and close,
 * and every post or delete through tblTenantNote reopens the list. The page's buttons are enabled
 * through sqlTenantNoteAfterScroll, which every path ends in.
 */
#include "people/notes_controller_ui.h"

#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "data/dataset_key.h"
#include "data/tenant_datasets.h"
#include "people/edit_note_dialog.h"
#include "people/notes_page.h"
#include "people/tenant_notes.h"
#include "platform/platform.h"

NotesController::NotesController(TenantContext& context, NotesPage& page)
    : QObject(&context), m_context(context), m_page(page) {
    TenantDatasets& tenants = context.tenants();
    page.showNotes(tenants.sqlTenantNote);

    connect(&page, &NotesPage::recordNoteClicked, this, &NotesController::btnMakeNoteClick);
    connect(&page, &NotesPage::editNoteClicked, this, &NotesController::spdbtnEditNoteClick);
    connect(&page, &NotesPage::deleteNoteClicked, this, &NotesController::spdbtnDeleteNoteClick);
    connect(&page, &NotesPage::exportNotesClicked, this, &NotesController::spdbtnExportNotesClick);

    Dataset* notes = tenants.sqlTenantNote;
    connect(notes, &Dataset::afterScroll, this, &NotesController::sqlTenantNoteAfterScroll);
    // Opening or closing the list also refreshes the details and buttons, not only a scroll.
    connect(notes, &Dataset::afterOpen, this, &NotesController::sqlTenantNoteAfterScroll);
    connect(notes, &Dataset::afterClose, this, &NotesController::sqlTenantNoteAfterScroll);
    // Every post or delete of a note reopens the list, so it shows the stored notes in date order.
    connect(tenants.tblTenantNote, &TableCursor::afterPost, this, [this] { reopenNotes(0); });
    connect(tenants.tblTenantNote, &TableCursor::afterDelete, this, [this] { reopenNotes(0); });

    connect(&context, &TenantContext::tenantChanged, this, &NotesController::tenantRefreshed);
    // Syncs at once with the tenant already selected.
    tenantRefreshed(tenants.selectedTenantId());
}

void NotesController::setExportHandler(std::function<void()> handler) {
    m_export = std::move(handler);
    // Export's enabled state depends on whether a handler exists, so the page is refreshed as soon
    // as one is set.
    sqlTenantNoteAfterScroll();
}

void NotesController::tenantRefreshed(qint64 tenantId) {
    Dataset* notes = m_context.tenants().sqlTenantNote;
    // The note list follows the tenant list; it is opened here when the tenant list opened before it.
    if (tenantId != 0 && !notes->isOpen())
        notes->open();
    sqlTenantNoteAfterScroll();
}

void NotesController::sqlTenantNoteAfterScroll() {
    // Notes are recorded for the selected tenant only.
    m_page.enableRecordNote(m_context.tenants().selectedTenantId() != 0);
    // An empty handler counts as not exportable.
    m_page.showSelectedNote(bool(m_export));
}

qint64 NotesController::selectedNoteId() const {
    return DatasetKey::current(*m_context.tenants().sqlTenantNote);
}

void NotesController::reopenNotes(qint64 noteId) {
    // DatasetKey::refreshOn reopens sqlTenantNote and then selects noteId.
    DatasetKey::refreshOn(*m_context.tenants().sqlTenantNote, noteId);
    sqlTenantNoteAfterScroll();
}

void NotesController::btnMakeNoteClick() {
    const qint64 tenantId = m_context.tenants().selectedTenantId();
    // No tenant is selected, so there is nothing to record against.
    if (tenantId == 0)
        return;
    TableCursor& cursor = *m_context.tenants().tblTenantNote;
    const NotesPage::NewNote note = m_page.newNote();
    const bool recorded = DbAction::run(
        [&] {
            // recordNote returns the new note's id, which the reopened list then selects.
            reopenNotes(TenantNotes::recordNote(cursor, tenantId, note.date, note.subject, note.details));
        },
        [&] { cursor.cancel(); });
    // On failure the typed note stays in the inputs so it can be recorded again.
    if (!recorded)
        return;
    m_page.clearNewNote();
    MainOperations::PlayPostSound();
}

void NotesController::spdbtnEditNoteClick() {
    const qint64 noteId = selectedNoteId();
    if (noteId == 0)
        return;
    Dataset* notes = m_context.tenants().sqlTenantNote;
    // A modal window on the stack, writing through tblTenantNote.
    TfrmEditNote window(*m_context.tenants().tblTenantNote, m_context.window());
    window.setNote(noteId, notes->date(QStringLiteral("Date")), notes->text(QStringLiteral("Summary")),
                   notes->text(QStringLiteral("Notes")));
    platform().showModal(&window);
    // A cancelled edit leaves the list as it is.
    if (!window.saved())
        return;
    // Reopens on the edited note so its new text shows with it still selected.
    if (DbAction::run([&] { reopenNotes(noteId); }))
        MainOperations::PlayPostSound();
}

void NotesController::spdbtnDeleteNoteClick() {
    const qint64 noteId = selectedNoteId();
    if (noteId == 0)
        return;
    if (!platform().confirm(TenantNotes::DeleteQuestion))
        return;
    DbAction::run([&] {
        TenantNotes::deleteNote(*m_context.tenants().tblTenantNote, noteId);
        // After a delete nothing specific is selected.
        reopenNotes(0);
    });
}

void NotesController::spdbtnExportNotesClick() {
    // Runs the handler only when one is set and a note is selected, matching the button's enabled
    // state.
    if (m_export && selectedNoteId() != 0)
        m_export();
}
