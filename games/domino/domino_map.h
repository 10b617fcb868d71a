// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/kit/level_files.h"

class Parser;

// A domino level: a grid of 40-pixel cells, the tray of road pieces on the left (columns 0 to
// 3) and the building site on the right (columns 4 to 15), where the child lays a road from
// the top edge to the bottom edge.
//
//     (background "bkg01")     <- picture "Domino\bkg01", which paints the blocked cells
//     (blocked 6 3)            <- a cell nothing can be laid on
//     (piece 4)                <- a piece of type 4 in the first free place of the tray
//     (piece_set 2 5 0)        <- a piece of type 2 already on the site, at column 5, row 0
namespace domino {

constexpr int Columns = 16;
constexpr int Rows = 12;
constexpr int CellSize = 40;
constexpr int TrayColumns = 4;
constexpr int MaxPieces = 32;
// Piece pictures are numbered with two digits.
constexpr int MaxType = 99;

constexpr int EmptyCell = -1;
constexpr int BlockedCell = 100;

enum PieceState { Dragged = 0, InTray = 1, OnSite = 2 };

// Types 0 to 3 are one-cell bends, 4 a straight across two cells side by side, 5 a straight
// down two cells one above the other; higher types are two cells side by side without road.
struct Piece {
    int type = 0;
    int state = InTray;
    int column = 0;
    int row = 0;

    int Size() const { return type < 4 ? 1 : 2; }
    bool Vertical() const { return type == 5; }
    // The piece's cells if its first cell were at (column, row).
    int Cells(int atColumn, int atRow, std::array<std::array<int, 2>, 2>& cells) const;
};

using Grid = std::array<std::array<int, Rows>, Columns>;

struct DominoLevel {
    std::string background;
    std::vector<Piece> pieces;
    // Per cell: EmptyCell, the index of the piece on it, or BlockedCell.
    Grid grid;

    DominoLevel() { for (auto& column : grid) column.fill(EmptyCell); }
    int& At(int column, int row) { return grid[column][row]; }
    int At(int column, int row) const { return grid[column][row]; }
    // Whether the piece fits with its first cell at (column, row): all cells on the grid and
    // empty, and not lying across the tray's edge.
    bool Fits(const Piece& piece, int column, int row) const;
    // Writes `value` into the piece's cells at its place.
    void Mark(const Piece& piece, int value);
};

bool OnGrid(int column, int row);

// Reads a level file. Throws the parser's errors and "Bad domino map - ..." with the path for
// what the grid cannot hold: more than 32 pieces, a type without picture (below 0 or above
// 99), a "piece_set" off the grid, across the tray's edge or onto a taken cell, a "blocked"
// onto a piece. A "blocked" off the grid is ignored, and a tray piece that finds no free place
// is left out.
DominoLevel ReadDominoLevel(Parser& parser, const std::string& path);
// The level files "bitmaps\domino\map%02d", numbered from 1.
extern const LevelFiles DominoLevels;
// The file of level n, resolved.
std::string DominoLevelPath(int level);
bool DominoLevelExists(int level);
// Throws "Cannot read script file: <path>" when the file cannot be read.
DominoLevel LoadDominoLevel(int level);

} // namespace domino
