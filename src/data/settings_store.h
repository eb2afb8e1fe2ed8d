#pragma once

#include "data/program_settings.h"

#include <QString>

// Reads and writes ProgramSettings from and to the settings stores: the
// application, shared and maker INI files in the config folder and
// lib/Hestrum.ini and lib/School.ini in the data root.
//
// The three stores of the user's config folder:
//   application  <config>/Hestrum Digital/Marvane.ini
//   shared       <config>/Hestrum Digital/General.ini  (external programs, shared
//                with the maker's other programs)
//   maker        <config>/Hestrum Digital.ini           (only the published folders)
namespace SettingsStore {

QString applicationFile();
QString sharedFile();
QString makerFile();
// lib/Hestrum.ini: the maker's name and web address (read only).
QString companyFile();
// lib/School.ini: the edition code and the school settings; "Latest Year" is written back.
QString schoolFile();

// The program folder as the defaults and the published folders use it: the
// data root after path capitalisation, ending in "/".
QString programFolder();

// Reads every setting with its default, the default "Window State" taken from
// the width of the primary screen. "Display Days" is limited to 1..365 and
// "Rent Begin Day" to 1..28. False (with the reasons, one line each) when a
// setting could not be read: it keeps its default, every other setting is
// read as usual, and save() leaves its stored value alone unless it is
// changed in the meantime.
bool load(ProgramSettings& settings, QString* error = nullptr);
// The same with the width of the screen the window starts on: "Window State"
// defaults to 0 on a screen wider than 800 pixels, else to 1.
bool load(ProgramSettings& settings, int screenWidth, QString* error = nullptr);

// Writes the closing list back: the application store, the shared store, then
// "Latest Year" in lib/School.ini (only when it differs from the file's, in
// its own line, the rest of the file left exactly as it is). The window geometry keys are written only
// when "Window State" is 0; a setting that could not be read at start and was
// not changed since is not written. False at the first store that cannot be
// written; the stores after it are left alone.
bool save(const ProgramSettings& settings, QString* error = nullptr);

// Publishes the program folder and the folders of the main and information
// database files in section "Marvane" of the maker store, for the maker's
// other programs. Failures are ignored.
void publishFolders();

// The folder part of a file path, up to and including its last separator.
QString folderOf(const QString& filePath);

} // namespace SettingsStore
