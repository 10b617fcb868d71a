// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/kit/level_files.h"

class Parser;

// What a level's switches file gives: switches whose active mode redirects the locomotive at
// certain points, and the cargo to pick up.
//
//     (switch 300 200                       <- picture centre; the picture's corner is 25 up-left
//       (mode "switch_a"                    <- picture "Train\switch_a"; "none" for no picture
//         (redir (from 1 4 5) (to 2 0 1)))  <- on track 1, from point 4 at point 5: onto track 2
//       (mode "switch_b"                       at point 0, heading for point 1
//         (redir (from 1 4 5) (to 0 0 0)))) <- to track 0: turn back on the spot
//     (cargo 320 120)                       <- on a track point, or it is never reached
namespace train {

constexpr int MaxModes = 5;
constexpr int MaxRedirections = 10;
constexpr int MaxCargo = 24;
// The switches file gives a picture's centre; the game keeps its top-left corner.
constexpr int SwitchCentreOffset = 25;

struct Redirection {
    int fromArea = 0;
    int fromPreviousPoint = 0;
    int fromPoint = 0;
    // 0: turn back where the locomotive stands.
    int toArea = 0;
    int toPoint = 0;
    int toHeadingPoint = 0;
};

struct SwitchMode {
    // "" for a mode without picture: it is neither drawn nor clickable.
    std::string picture;
    // Size of the picture, filled in by whoever loads it; the click test uses it.
    int width = 0;
    int height = 0;
    std::vector<Redirection> redirections;
};

struct TrainSwitch {
    int x = 0;
    int y = 0;
    int currentMode = 0;
    std::vector<SwitchMode> modes;
};

struct CargoSlot {
    bool present = false;
    int x = 0;
    int y = 0;
};

struct TrainLevel {
    std::vector<TrainSwitch> switches;
    std::vector<CargoSlot> cargo;
};

// Reads a switches file. Unknown groups are skipped with what they hold. Throws the parser's
// errors and "Bad switch description - %s" for a switch without modes, for more than 5 modes,
// 10 redirections or 24 cargo: a file beyond those limits was not made for this game.
TrainLevel ReadTrainLevel(Parser& parser, const std::string& path);
// The switch files of the levels: "bitmaps\train\level01", ... as text scripts.
extern const LevelFiles TrainLevels;
// The switches file of level n, resolved.
std::string TrainLevelPath(int level);
bool TrainLevelExists(int level);
// Throws "Cannot Load Switches File: <path>" when the file cannot be read.
TrainLevel LoadTrainLevel(int level);

} // namespace train
