// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher: the start-options dialog that stores the options and starts the game.
#include "loader/game_starter.h"
#include "loader/launcher_dialog.h"
#include "loader/launcher_flow.h"
#include "resources/languages.h"
#include "base/exception.h"
#include "platform/posix/file_size_limit.h"
#include "shell/settings_store.h"

int main()
{
    FailWritesPastTheFileSizeLimit();
    SettingsStore store(SettingsStore::UserFile());
    const SystemSettings system(SystemSettings::SystemFile());
    // The languages of the data beside the launcher; broken or missing, the dialog offers none
    // and the game reports a broken list itself.
    std::vector<Language> languages;
    try {
        languages = ReadLanguages();
    } catch (const Exception&) {
        languages.clear();
    }
    RunLauncher(
        store, system, [&](LaunchOptions& options) { return ShowLaunchDialog(options, languages); },
        [] { StartGame(); });
    return 0;
}
