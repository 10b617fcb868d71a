// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "graphics/rect.h"

// The rules of the jigsaw, without pictures or sounds: a picture cut into a grid, one piece
// waiting in the tray, pieces dragged from the tray onto the board and between cells (the
// piece in the way swaps places), done when every piece lies in its own cell.
namespace jigsaw {

// Screen areas; the right and bottom edges lie outside.
constexpr Rect BoardSpace { 15, 8, 399, 469 };
constexpr Rect PreviewArea { 415, 7, 630, 250 };
constexpr Rect TraySpace { 422, 287, 612, 440 };
constexpr int PictureCount = 14;
constexpr int LevelCount = 10;
// The cell of a piece that is not on the board.
constexpr int OffBoard = -3000;

// The grid of a level: 2 by 3 cells at level 1, then a column more at every even level and a row
// more at every odd one (never so many that a cell is smaller than a small hand's target), equal
// cells centred in the board space, and the tray rectangle of one cell, centred in the tray space.
struct Layout {
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    Rect board;
    Rect tray;

    static Layout ForGrid(int columns, int rows);
    static Layout ForLevel(int level);
    int Cells() const { return columns * rows; }
    // The cell under the point, or -1.
    int CellAt(int x, int y) const;
    // The top-left corner of a cell on the screen.
    int CellX(int cell) const { return board.left + cell % columns * cellWidth; }
    int CellY(int cell) const { return board.top + cell / columns * cellHeight; }
    // The part of the scaled picture that piece i shows.
    Rect PieceSource(int piece) const;
};

struct Piece {
    int cell = OffBoard;
    int x = 0;
    int y = 0;
};

struct PuzzleInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
    bool rightPressed = false;
};

class PuzzleEvents {
public:
    virtual ~PuzzleEvents() = default;
    virtual void OnClick() {}
    virtual void OnComplete() {}
};

enum class PuzzleOutcome { Playing, NextPicture };

// The pictures in turn: each set-up of a grid takes the next one, so a level, a replay and a
// click on the preview each show a new picture and none is skipped.
class PictureSequence {
public:
    explicit PictureSequence(int first) : next(first) {}
    // The picture for a new set-up.
    int Take();
    int Current() const { return current; }

private:
    int next;
    int current = -1;
};

class Puzzle {
public:
    Puzzle();

    // Cuts the grid anew: every piece off the board, a piece in the tray, nothing dragged.
    void SetUp(int columns, int rows);
    // The play of one tick while the picture is not complete. NextPicture asks the screen to
    // set up the same grid with the next picture.
    PuzzleOutcome Tick(const PuzzleInput& input, PuzzleEvents& events);

    bool OnBoard(int piece) const { return pieces[piece].cell != OffBoard; }
    // Whether a piece is drawn where it lies (the dragged one is drawn last, on top).
    bool Visible(int piece) const { return OnBoard(piece) || piece == trayPiece; }
    int PieceInCell(int cell) const;

    Layout layout;
    std::vector<Piece> pieces;
    int trayPiece = -1;
    int draggedPiece = -1;
    int rememberedX = 0;
    int rememberedY = 0;
    bool complete = false;
    // Non-negative random numbers; the standard generator unless a test scripts them.
    std::function<int()> random;

private:
    void ChooseTrayPiece();
    void Pick(int x, int y);
    void Drop(int x, int y, PuzzleEvents& events);
    void CheckComplete(PuzzleEvents& events);
};

} // namespace jigsaw
