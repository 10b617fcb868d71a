// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

// Points the per-user settings ($XDG_CONFIG_HOME) and the system-wide ones ($XDG_CONFIG_DIRS)
// at a fresh folder for one test and puts the old values back afterwards. Besides, every test program starts with a private settings folder
// of its own, so no test ever reads or writes the real user's settings.
class SettingsHome {
public:
    SettingsHome();
    ~SettingsHome();
    SettingsHome(const SettingsHome&) = delete;
    SettingsHome& operator=(const SettingsHome&) = delete;

    // The settings file of this home, whether it exists or not.
    std::filesystem::path File() const;
    // The file's bytes; nothing when it does not exist.
    std::optional<std::string> Text() const;
    void Write(const std::string& text) const;
    // The system-wide settings file of this home.
    std::filesystem::path SystemFile() const;
    void WriteSystem(const std::string& text) const;

    TempDir folder;

private:
    std::optional<std::string> previous;
    std::optional<std::string> previousSystem;
};

// The settings file's text right after a first run.
constexpr const char* DefaultSettingsText = "musicEnabled=1\nhighQualityEnabled=1\nmapPieces=0\n";
