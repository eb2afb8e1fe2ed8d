#pragma once

#include <QString>

// Copies of a database file that the program may have open at that moment.
// SQLite writes the copy itself (VACUUM INTO) from a read-only connection of
// its own, so the copy holds every committed row, including those still in
// the write-ahead log, and nothing of a transaction not yet committed; copying
// the open file would lose the log. The copy is written under a temporary name
// beside the target, checked, flushed to the disk and only then renamed to the
// target, so a failed copy leaves an existing target as it was.
namespace DatabaseCopy {

// Copies the database `source` to `target`. An existing target is replaced
// only when `replace` is set. False with the reason.
bool copy(const QString& source, const QString& target, bool replace, QString* error = nullptr);

// True when the two paths name the same folder: the same text without regard
// to letter case (where file names ignore case the user may type either), or
// one folder on the disk reached by two paths (links, "..", a file system that
// ignores case).
bool sameFolder(const QString& first, const QString& second);
// True when both paths name one existing file.
bool sameFile(const QString& first, const QString& second);

// Replaces `target` by `source` in one step (a rename within one folder) and
// flushes the folder, so that a crash leaves either file whole. False with
// the reason.
bool replaceFile(const QString& source, const QString& target, QString* error = nullptr);

// Removes the write-ahead log and shared-memory files of a database that no
// connection has open.
void removeLogFiles(const QString& databaseFile);

} // namespace DatabaseCopy
