// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "graphics/display.h"

class LevelFiles;
class Parser;

// One level of the mower's game, as its file gives it:
//
//     (background "lawn01-cut")     the cut lawn, picture "mower\<name>"
//     (foreground "lawn01")         the uncut lawn shown, into which cut cells are copied
//     (collision "lawn01-hit")      640x480 24-bit picture: red above 128 wrecks the mower
//     (voxWidth 40) (voxHeight 40)  cell size
//     (voxXcnt 16) (voxYcnt 12)     cells across and down, at most 64 each
//     (mapX1 0) (mapY1 0) (mapX2 639) (mapY2 479)   where probes cut, ends included
//     (block 3 4)                   a cell without grass
//     (mStartPos 60 60)             where the mower starts
//
// The cell size and count and the cutting area carry over from the level read before when a
// file leaves them out. "mControlSensitivity", "mVelocityMax", "mVelocityDamp",
// "mAcceleration" and "mFullSpeed" are read, but the difficulty decides the driving.
namespace mower {

constexpr int MaxCells = 64;
// The collision mask covers the whole screen.
constexpr int MaskWidth = Display::Width;
constexpr int MaskHeight = Display::Height;

// The lawn's cells and the area in which the mower cuts them.
struct LawnGrid {
    int cellWidth = 40;
    int cellHeight = 40;
    int columns = 16;
    int rows = 12;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MowerLevel {
    LawnGrid grid;
    std::vector<std::pair<int, int>> blocks;
    std::string background;
    std::string foreground;
    std::string collision;
    bool hasStart = false;
    int startX = 0;
    int startY = 0;
};

// Reads a level file from the open parser, starting from the grid `carried` over from the
// level before. A value left out before its group closes reads as 0, a name as no name.
// Throws "Parser: Int expected!", "Parser: String expected!" or "Parser: Float expected!" for a
// value missing at the end of the file, the parser's own errors, and "Script file broken:
// <path>" with the reason for a level the game cannot play: a picture left out, a cell size
// below 1 or larger than the lawn, a cell count outside 0 to 64, a blocked cell outside the 64
// by 64 cells, a cutting area or a start off the 640x480 lawn, or a cutting area whose cells
// reach beyond the 64 by 64.
MowerLevel ReadMowerLevel(Parser& parser, const std::string& path, const LawnGrid& carried);
// The levels' files, "bitmaps\mower\map%02d".
const LevelFiles& MowerLevelFiles();
// The file of level n, resolved.
std::string MowerLevelPath(int level);
bool MowerLevelExists(int level);
// Throws "Cannot read script file: <path>" when the file cannot be opened.
MowerLevel LoadMowerLevel(int level, const LawnGrid& carried);
// The picture "mower\<name>" that a level file names, and its resolved file.
std::string MowerLevelPicture(const std::string& name);
std::string MowerPicturePath(const std::string& name);
// Reads a level's collision picture. Throws the TGA reader's errors, and "Script file broken:
// <path>" when it is not 640 by 480.
std::vector<unsigned char> LoadCollisionMask(const std::string& name);

} // namespace mower
