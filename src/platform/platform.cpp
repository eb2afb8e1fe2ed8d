/*
 * Holds the process-wide platform pointer and the preferences opener, and builds the preferences
 * helpers on top of ask.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

Platform::~Platform() = default;

namespace {
// Not owned; changed only through setPlatform.
Platform* g_platform = nullptr;

std::function<void(Platform::PreferencesPage)>& preferencesOpener() {
    // Function-local static, so it is constructed on first use whatever the order of static
    // initialisation.
    static std::function<void(Platform::PreferencesPage)> opener;
    return opener;
}
} // namespace

void Platform::showPreferences(PreferencesPage page) {
    // A copy: the window may be closed and replaced while it is shown.
    const std::function<void(PreferencesPage)> opener = preferencesOpener();
    if (opener)
        opener(page);
}

void Platform::offerProgramSettings(const QString& question, PreferencesPage page) {
    if (ask(Icon::Information, question, Yes | No) == Yes)
        showPreferences(page);
}

void setPreferencesOpener(std::function<void(Platform::PreferencesPage)> opener) {
    preferencesOpener() = std::move(opener);
}

// Aborts the process with a message rather than returning a reference to nothing.
Platform& platform() {
    if (!g_platform) {
        std::fputs("Marvane: no platform installed\n", stderr);
        std::abort();
    }
    return *g_platform;
}

Platform* setPlatform(Platform* instance) {
    Platform* previous = g_platform;
    g_platform = instance;
    return previous;
}
