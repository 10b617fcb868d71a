// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the reader of "config.cfg", which the game reads from its folder at
// start-up: it must take it or refuse it with an Exception, and a save folder it takes is an
// absolute or relative path with "/" between names, never empty.
#include <cstddef>
#include <cstdint>

#include "base/exception.h"
#include "fuzz/game_folder.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzGameFolder folder({ "config.cfg" });
    InFuzzGameFolder inFolder(folder, data, size);
    try {
        LoadConfigFile();
    } catch (const Exception&) {
        return 0;
    }
    if (settings.savepath.empty() || settings.savepath.find('\\') != std::string::npos) __builtin_trap();
    return 0;
}
