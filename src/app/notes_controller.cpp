/*
 * Builds the notes controller as a child object of the main window.
 */
#include "app/notes_controller.h"

#include "app/main_window.h"

NotesController::NotesController(TfrmMain& main) : QObject(&main), m_main(main) {}
