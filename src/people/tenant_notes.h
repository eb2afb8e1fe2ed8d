#pragma once

#include <QDate>
#include <QString>

class TableCursor;

// The notes kept on a tenant: recording, changing and deleting a note
// through the cursor on the tenant's TenantNote rows. A note's date is
// stored as a whole day; no field is required. Nothing here touches a widget.
namespace TenantNotes {

inline const QString DeleteQuestion =
    QStringLiteral("Are you sure you want to delete the selected note?\r\rThis action cannot be reversed.");

// Inserts a note for the tenant and returns its key. Raises DbError.
qint64 recordNote(TableCursor& notes, qint64 tenantId, const QDate& date, const QString& subject,
                  const QString& details);
// Changes the note with this key. Raises DbError, also when it is not found.
void writeNote(TableCursor& notes, qint64 noteId, const QDate& date, const QString& subject,
               const QString& details);
// Deletes the note with this key; false when it is not found. Raises DbError.
bool deleteNote(TableCursor& notes, qint64 noteId);

} // namespace TenantNotes
