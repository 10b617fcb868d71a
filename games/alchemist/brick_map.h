// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/kit/level_files.h"

// The playfield of the ball game: 18 columns by 20 rows of cells, each 38 by 25 units. The
// outer columns and the top row are walls, the bottom row is floor between two wall corners,
// and the 16 by 18 cells inside hold the bricks of a level.
namespace alchemist {

constexpr int Columns = 18;
constexpr int Rows = 20;
constexpr int CellWidth = 38;
constexpr int CellHeight = 25;
constexpr int InnerColumns = Columns - 2;
constexpr int InnerRows = Rows - 2;
// Brick pictures exist for colours 0 to 4, each with 5 frames of breaking.
constexpr int BrickColours = 5;
constexpr int BreakFrames = 5;

enum CellKind : uint8_t { Empty = 0, Wall = 1, Floor = 2, Brick = 3, Breaking = 4 };

struct Cell {
    uint8_t kind = Empty;
    uint8_t colour = 0;
    int16_t frame = 0;
};

// A level as its file gives it: the ball's speed limits and the bricks.
struct BrickMap {
    int maxVx = 0;
    int maxVy = 0;
    std::array<std::array<Cell, Rows>, Columns> cells{};

    Cell& At(int column, int row) { return cells[column][row]; }
    const Cell& At(int column, int row) const { return cells[column][row]; }
    // Empties every cell and lays the walls and the floor.
    void Frame();
};

// A row of the map in a level file: a character for each of the 16 inner columns, then one
// that is skipped (the line end, where the file is laid out in lines).
constexpr int MapGroupLength = InnerColumns + 1;

// Reads a level file's text: the header, then 18 groups of MapGroupLength characters, rows 1
// to 18. The map starts right after the closing parenthesis, so the first row goes on the
// header's own line:
//
//     (maxVel 6 8)................
//     ....0000........                <- rows 2 to 18, 16 characters and the line end
//
// A digit 0 to 4 is a brick of that colour, anything else is empty. A line end straight
// after the header is the first cell of row 1 (and every row then starts one cell to the
// right). "\r\n" counts as one line end. A short file leaves the rest empty. Throws "Script
// file broken: <path>" when the header lacks its two numbers or a brick has a colour
// without pictures (5 to 9).
BrickMap ParseBrickMap(std::string_view text, const std::string& path);
// The level files: "bitmaps\alchemist\map01", "map02", ... as text scripts.
extern const LevelFiles BrickMaps;
// The file of level n, resolved.
std::string BrickMapPath(int level);
// Throws "Cannot read script file: <path>" when the file cannot be read.
BrickMap LoadBrickMap(int level);
bool BrickMapExists(int level);

} // namespace alchemist
