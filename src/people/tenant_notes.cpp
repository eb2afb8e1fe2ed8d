/*
 * Records, changes and deletes tenant notes through a TableCursor the caller passes in. Each write
 * fills the shared fields through setValues, and each lookup by key goes through locateNote, which
 * refreshes the cursor once before giving up.
 */
#include "people/tenant_notes.h"

#include "common/serial_date.h"
#include "data/db_error.h"
#include "data/table_cursor.h"

namespace TenantNotes {

namespace {

void setValues(TableCursor& notes, const QDate& date, const QString& subject, const QString& details) {
    notes.setField(QStringLiteral("Date"), SerialDate::toDb(date));
    notes.setField(QStringLiteral("Summary"), subject);
    notes.setField(QStringLiteral("Notes"), details);
}

// A closed cursor, or an open one where the key isn't found, is refreshed once and searched again;
// the second result is final.
bool locateNote(TableCursor& notes, qint64 noteId) {
    if (notes.isOpen() && notes.locate(QStringLiteral("TenantNoteID"), noteId))
        return true;
    notes.refresh();
    return notes.locate(QStringLiteral("TenantNoteID"), noteId);
}

} // namespace

qint64 recordNote(TableCursor& notes, qint64 tenantId, const QDate& date, const QString& subject,
                  const QString& details) {
    // TenantID is set only here, so writeNote never moves a note to another tenant.
    notes.append();
    notes.setField(QStringLiteral("TenantID"), tenantId);
    setValues(notes, date, subject, details);
    return notes.post();
}

void writeNote(TableCursor& notes, qint64 noteId, const QDate& date, const QString& subject,
               const QString& details) {
    if (!locateNote(notes, noteId))
        throw DbError(QStringLiteral("Note ID ") + QString::number(noteId) + QStringLiteral(" not found"));
    notes.edit();
    setValues(notes, date, subject, details);
    notes.post();
}

bool deleteNote(TableCursor& notes, qint64 noteId) {
    if (!locateNote(notes, noteId))
        return false;
    notes.remove();
    return true;
}

} // namespace TenantNotes
