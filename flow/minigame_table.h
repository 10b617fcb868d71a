// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <span>

#include "resources/resource_path.h"
#include "shell/screen.h"

// Makes a minigame's screen for the difficulty chosen (0 for games that ask none).
using MinigameFactory = std::unique_ptr<Screen> (*)(int difficulty);

// A resource a game asks for by name. `count` > 0 makes `name` a pattern with one integer
// conversion, numbered from `first` (a series of pictures or levels); `innerCount` > 0 a
// pattern with two, each counting from 0 (count x innerCount pictures).
struct MinigameResource {
    ResourceKind kind;
    const char* name;
    int count = 0;
    int first = 0;
    int innerCount = 0;
};

// One minigame, declared once in its own folder: what the hub needs to start it, and what the
// data checker needs to know that the data folder holds everything the game will ask for.
struct MinigameEntry {
    // "!" and this key in a scene's area start the game ('0'..'9', 'A'..'F').
    char key;
    const char* name;
    const char* infoDialog;
    bool asksDifficulty;
    bool drawEveryFrame;
    // The hub's music once the game is over (outside the playroom scenes).
    const char* music;
    MinigameFactory create;
    // The map piece its award level brings, or -1.
    int mapPiece;
    // Every picture, sound, track, scene, animation and script the game loads by a fixed name.
    std::span<const MinigameResource> resources;
    // The handlers its scenes may name in "strProc: " lines.
    std::span<const char* const> handlers;
    // Reads every level of the data folder with the game's own readers; throws Exception with
    // the reader's message for the first bad one. Null when the game has no level files.
    void (*checkLevels)() = nullptr;
};

// The games the hub can start; the program installs the registered ones at start-up.
void SetMinigameTable(std::span<const MinigameEntry* const> entries);
std::span<const MinigameEntry* const> MinigameTable();
// The entry for a key, or null.
const MinigameEntry* FindMinigame(char key);
