// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/launcher_flow.h"

#include <iterator>

namespace {

// One option of the dialog: its name in the store, where it lives in the options, its default,
// and whether "START!" always stores it (the start options) or only when it was changed (the
// parents' settings, so that a file keeps following the system-wide defaults until a parent
// chooses otherwise).
struct OptionField {
    const char* name;
    uint32_t LaunchOptions::*value;
    bool OptionLocks::*locked;
    uint32_t fallback;
    bool alwaysStored;
};

constexpr OptionField Fields[] = {
    { setting::MusicEnabled, &LaunchOptions::musicEnabled, &OptionLocks::musicEnabled, setting::DefaultMusicEnabled, true },
    { setting::HighQualityEnabled, &LaunchOptions::highQualityEnabled, &OptionLocks::highQualityEnabled,
      setting::DefaultHighQualityEnabled, true },
    { setting::ChildLock, &LaunchOptions::childLock, &OptionLocks::childLock, setting::DefaultChildLock, false },
    { setting::PlayMinutes, &LaunchOptions::playMinutes, &OptionLocks::playMinutes, setting::DefaultPlayMinutes, false },
    { setting::KeptPictures, &LaunchOptions::keptPictures, &OptionLocks::keptPictures, setting::DefaultKeptPictures,
      false },
};

} // namespace

void RunLauncher(SettingsStore& store, const SystemSettings& system, const AskForOptions& ask,
                 const StartGameProgram& startGame)
{
    // Without a store the dialog still works and the game still starts, only nothing is
    // remembered.
    store.Open();
    LaunchOptions shown { setting::DefaultMusicEnabled, setting::DefaultHighQualityEnabled };
    for (const OptionField& field : Fields) {
        const OptionValue option = ResolveOption(store, system, field.name, field.fallback);
        shown.*field.value = option.value;
        shown.locked.*field.locked = option.locked;
    }
    shown.playMinutes = setting::UsablePlayMinutes(shown.playMinutes);
    if (store.IsOpen()) shown.language = store.ReadText(setting::Language).value_or("");

    LaunchOptions chosen = shown;
    if (!ask(chosen)) return;

    if (store.IsOpen()) {
        SettingsStore::Value values[std::size(Fields)];
        size_t count = 0;
        for (const OptionField& field : Fields) {
            if (shown.locked.*field.locked) continue;
            const uint32_t value = field.value == &LaunchOptions::playMinutes
                                       ? setting::UsablePlayMinutes(chosen.*field.value)
                                       : chosen.*field.value;
            if (field.alwaysStored || value != shown.*field.value) values[count++] = { field.name, value };
        }
        if (count > 0) store.Write(std::span<const SettingsStore::Value>(values, count));
        if (chosen.language != shown.language) store.WriteText(setting::Language, chosen.language);
    }
    startGame();
}
