#include "data/settings_store.h"

namespace SettingsStore {

bool load(ProgramSettings& settings, QString*) {
    settings = ProgramSettings();
    return true;
}

bool save(const ProgramSettings&, QString*) {
    return true;
}

} // namespace SettingsStore
