#pragma once

// "&Restore Backup Database": puts a backup the user chooses in the place of
// the main database and starts the program again. The chosen file is checked
// first (a sound SQLite file, a Marvane main database, a schema this program
// can open); the database as it stood is kept as a dated archive copy in the
// Backup folder beside it; nothing is replaced when any step fails.
namespace RestoreCommand {

enum class Outcome {
    Cancelled,   // no file chosen
    Refused,     // the database's own folder, or a file that is not a sound Marvane database
    NotRestored, // declined, or a step failed; the database is as it was
    Restored,    // replaced; the program's restart was asked for and this run is to end
};

// Runs the command with its dialogs and messages. The main connection is
// closed just before the database is replaced and opened again when the
// replacement fails. After Restored the caller closes the main window.
Outcome run();

} // namespace RestoreCommand
