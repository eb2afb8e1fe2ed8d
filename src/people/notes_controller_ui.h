#pragma once

#include <QObject>

#include <functional>

class NotesPage;
class TenantContext;

// The Notes page at work: records, lists, edits, deletes and exports the
// selected tenant's notes. The notes follow the tenant selected in the
// tenant browser; after every change the list is reopened in date order.
class NotesController : public QObject {
    Q_OBJECT
public:
    NotesController(TenantContext& context, NotesPage& page);

    // Lets "Export" write the notes; until one is set "Export" stays disabled.
    void setExportHandler(std::function<void()> handler);

public slots:
    void btnMakeNoteClick();
    void spdbtnEditNoteClick();
    void spdbtnDeleteNoteClick();
    void spdbtnExportNotesClick();

private:
    // Follows the selected tenant: the page can record notes only for a tenant.
    void tenantRefreshed(qint64 tenantId);
    // The selected note changed: its details and the buttons follow.
    void sqlTenantNoteAfterScroll();
    // Reopens the note list and selects the note (0: keep the selection).
    void reopenNotes(qint64 noteId);
    qint64 selectedNoteId() const;

    TenantContext& m_context;
    NotesPage& m_page;
    std::function<void()> m_export;
};
