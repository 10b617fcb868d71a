// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Holds one pointer, not owned, to the platform in use; asking for it while none is set ends the
// program with a message.
Platform* current = nullptr;
}

Platform& CurrentPlatform()
{
    if (!current) {
        std::fputs("No platform was set up before the engine started.\n", stderr);
        std::abort();
    }
    return *current;
}

void SetCurrentPlatform(Platform* platform) { current = platform; }
