// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The start options, the installation's configuration and the player's map pieces.
struct Settings {
    static constexpr int MapPieceCount = 16;

    uint32_t musicEnabled = 1;
    uint32_t highQualityEnabled = 1;
    int mapPieces[MapPieceCount] = {};
    // The language chosen in the launcher; empty for the desktop's.
    std::string language;
    // The parents' settings: the child lock (the game cannot be left or put in a window but
    // by the parents' gesture), the play-time limit in minutes (0: none) and how many of the
    // painter's pictures are kept (0: every one).
    uint32_t childLock = 0;
    uint32_t playMinutes = 0;
    uint32_t keptPictures = 0;
    int fullscreen = 1;
    int showfps = 0;
    // The folder the painter saves pictures into.
    std::string savepath;
};

extern Settings settings;

// The per-user store shared with the launcher, over the system-wide defaults.
void LoadRegistrySettings();
// Writes the map-piece flags back to the per-user store as "mapPieces", one bit per piece;
// silently does nothing when the store cannot be written.
void StoreMapPieces();
// "config.cfg" in the current directory (config_file.cpp).
void LoadConfigFile();
