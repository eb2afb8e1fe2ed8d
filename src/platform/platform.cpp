#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

Platform::~Platform() = default;

namespace {
Platform* g_platform = nullptr;
}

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
