// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/settings.h"

#include "shell/settings_store.h"

// Fills the global settings from the per-user store and the system-wide file, and writes only the
// map pieces back. The pieces are one int each in memory and one bit each in the store, and the
// two helpers convert between these forms.
Settings settings;

namespace {

void UnfoldMapPieces(uint32_t bits)
{
    // Bits of 5 set pieces 0 and 2 and clear the others; bits 16 and up are ignored.
    for (int i = 0; i < Settings::MapPieceCount; ++i) settings.mapPieces[i] = (bits >> i) & 1;
}

// Any non-zero flag sets its bit, so a piece holding 2 comes back as 1 after a store and load.
uint32_t FoldMapPieces()
{
    uint32_t bits = 0;
    for (int i = 0; i < Settings::MapPieceCount; ++i)
        if (settings.mapPieces[i]) bits |= uint32_t(1) << i;
    return bits;
}

} // namespace

void LoadRegistrySettings()
{
    // A store made just now holds the defaults; an unusable one reads as empty, which leaves the
    // system-wide values and the built-in defaults.
    SettingsStore store(SettingsStore::UserFile());
    store.Open();
    const SystemSettings system(SystemSettings::SystemFile());
    // A locked system value wins, then the user's own, then an unlocked system value, then the
    // fallback.
    auto value = [&](const char* name, uint32_t fallback) { return ResolveOption(store, system, name, fallback).value; };
    settings.musicEnabled = value(setting::MusicEnabled, setting::DefaultMusicEnabled);
    settings.highQualityEnabled = value(setting::HighQualityEnabled, setting::DefaultHighQualityEnabled);
    settings.childLock = value(setting::ChildLock, setting::DefaultChildLock);
    settings.playMinutes = setting::UsablePlayMinutes(value(setting::PlayMinutes, setting::DefaultPlayMinutes));
    settings.keptPictures = value(setting::KeptPictures, setting::DefaultKeptPictures);
    // Read from the user's store directly, so the system-wide file can neither preset nor lock the
    // player's progress.
    UnfoldMapPieces(store.Read(setting::MapPieces).value_or(setting::DefaultMapPieces));
    settings.language = store.IsOpen() ? store.ReadText(setting::Language).value_or("") : "";
}

void StoreMapPieces()
{
    SettingsStore store(SettingsStore::UserFile());
    if (store.Open() == SettingsStore::OpenResult::Failed) return;
    // Write replaces just this line and keeps the others, so options the launcher stored survive.
    store.Write({{setting::MapPieces, FoldMapPieces()}});
}
