// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/settings_store.h"

// Which options the system-wide settings fixed: the dialog shows them but cannot change them.
struct OptionLocks {
    bool musicEnabled = false;
    bool highQualityEnabled = false;
    bool childLock = false;
    bool playMinutes = false;
    bool keptPictures = false;
};

// The two start options, each 0 (off) or non-zero (on), the language chosen (a code of the
// data's languages, or empty for the desktop's) and the parents' settings.
struct LaunchOptions {
    uint32_t musicEnabled;
    uint32_t highQualityEnabled;
    uint32_t childLock = setting::DefaultChildLock;
    // 0 for no limit, else 10 to 120.
    uint32_t playMinutes = setting::DefaultPlayMinutes;
    // 0 keeps every picture.
    uint32_t keptPictures = setting::DefaultKeptPictures;
    std::string language = {};
    OptionLocks locked {};
};

// Shows the options and lets the user choose. True for "START!", with the boxes' states
// (0 or 1) put back into the options; false when the dialog was cancelled.
using AskForOptions = std::function<bool(LaunchOptions& options)>;
using StartGameProgram = std::function<void()>;

// The whole life of the launcher: read the stored options (making the store on the first
// run) over the system-wide ones, ask the user, store the choice and start the game, or do
// neither on cancel. A locked option keeps its system-wide value whatever the answer, and is
// not written to the user's file. The language line is written only when the choice changed
// it, so a launcher whose data offers no languages leaves the file as it was.
void RunLauncher(SettingsStore& store, const SystemSettings& system, const AskForOptions& ask,
                 const StartGameProgram& startGame);
