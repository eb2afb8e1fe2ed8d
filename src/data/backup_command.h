#pragma once

// "&Backup Database": copies the main database, as it stands with every
// committed row, into a folder the user chooses, under the database's own
// file name. The database's own folder is refused, however its name is typed.
namespace BackupCommand {

// Runs the command with its folder dialog, question and messages. True when
// a backup was written.
bool run();

} // namespace BackupCommand
