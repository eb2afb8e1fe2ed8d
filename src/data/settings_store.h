#pragma once

#include "data/program_settings.h"

#include <QString>

// Reads and writes ProgramSettings from and to the settings stores: the
// application, shared and maker INI files in the config folder and
// lib/Hestrum.ini and lib/School.ini in the data root.
namespace SettingsStore {

// Reads every setting with its default; false (with the reason) when a setting
// could not be read; the settings read before the failure keep their values.
bool load(ProgramSettings& settings, QString* error = nullptr);
// Writes the closing list back; false at the first write that fails.
bool save(const ProgramSettings& settings, QString* error = nullptr);

} // namespace SettingsStore
