// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/jigsaw/puzzle.h"

#include <algorithm>
#include <cstdlib>

#include "scene/geometry.h"
#include "scene/target_size.h"

namespace jigsaw {

// Holds the geometry of the grid and the rules for moving pieces. A level becomes a Layout,
// SetUp() makes one piece for each cell and puts a random one in the tray, and Tick() turns
// presses into Pick() and Drop(). A piece's index is also the number of its own cell, so the
// picture is complete when the two agree for all pieces. While a piece is dragged it keeps its old
// cell, and only a drop changes that.
Layout Layout::ForLevel(int level)
{
    // Each level adds a column or a row in turn, so the pieces grow in number slowly: a child of
    // four places a piece in some five seconds, and the tenth level of the easiest run (7 by 7)
    // still fits in a few minutes.
    constexpr int FirstColumns = 2, FirstRows = 3;
    const int maxColumns = BoardSpace.Width() / MinTargetSide;
    const int maxRows = BoardSpace.Height() / MinTargetSide;
    // Levels below 1 count as 1. The halves round down, so columns and rows grow in turn: level 2
    // gives 3 by 3, level 3 gives 3 by 4, and level 10 gives 7 by 7, unless the limits are lower.
    const int step = std::max(level, 1);
    return ForGrid(std::min(FirstColumns + step / 2, maxColumns), std::min(FirstRows + (step - 1) / 2, maxRows));
}

Layout Layout::ForGrid(int columns, int rows)
{
    Layout layout;
    layout.columns = columns;
    layout.rows = rows;
    // Whole pixels only; the rest becomes a margin. With 7 columns, 384 / 7 gives 54, the board is
    // 378 wide, and the 6 left over put its left edge at 15 + 3 = 18.
    layout.cellWidth = BoardSpace.Width() / columns;
    layout.cellHeight = BoardSpace.Height() / rows;
    Rect& board = layout.board;
    board.left = BoardSpace.left + (BoardSpace.Width() - columns * layout.cellWidth) / 2;
    board.top = BoardSpace.top + (BoardSpace.Height() - rows * layout.cellHeight) / 2;
    board.right = board.left + columns * layout.cellWidth;
    board.bottom = board.top + rows * layout.cellHeight;
    Rect& tray = layout.tray;
    // A cell may be wider than the tray space: with 2 columns it is 192 against 190, so the tray
    // starts at 421, one pixel outside.
    tray.left = TraySpace.left + (TraySpace.right - layout.cellWidth - TraySpace.left) / 2;
    tray.top = TraySpace.top + (TraySpace.bottom - layout.cellHeight - TraySpace.top) / 2;
    tray.right = tray.left + layout.cellWidth;
    tray.bottom = tray.top + layout.cellHeight;
    return layout;
}

int Layout::CellAt(int x, int y) const
{
    if (!PointInRect(board, x, y)) return -1;
    const int column = (x - board.left) / cellWidth;
    const int row = (y - board.top) / cellHeight;
    if (column >= columns || row >= rows) return -1;
    // Cells are numbered row by row from 0: with 3 columns, column 1 of row 2 is cell 7.
    return column + row * columns;
}

Rect Layout::PieceSource(int piece) const
{
    // Measured from the picture's corner, not the screen's. In a grid of 3 by 3, piece 7 starts at
    // 128 across and 306 down.
    const int left = piece % columns * cellWidth;
    const int top = piece / columns * cellHeight;
    return Rect { left, top, left + cellWidth, top + cellHeight };
}

int PictureSequence::Take()
{
    current = next;
    next = (next + 1) % PictureCount;
    return current;
}

Puzzle::Puzzle() : random([] { return std::rand(); }) {}

void Puzzle::SetUp(int columns, int rows)
{
    draggedPiece = -1;
    layout = Layout::ForGrid(columns, rows);
    pieces.assign(static_cast<size_t>(layout.Cells()), Piece {});
    complete = false;
    ChooseTrayPiece();
}

void Puzzle::ChooseTrayPiece()
{
    trayPiece = -1;
    const int count = static_cast<int>(pieces.size());
    if (count == 0) return;
    // Starts at a random piece and goes round once, so a piece off the board is found if there is
    // one. With 6 pieces and start 4 the order is 4, 5, 0, 1, 2, 3. When all are on the board, the
    // tray stays at -1.
    const int start = random() % count;
    for (int step = 0; step < count; ++step) {
        const int piece = (start + step) % count;
        if (OnBoard(piece)) continue;
        trayPiece = piece;
        pieces[piece].x = layout.tray.left;
        pieces[piece].y = layout.tray.top;
        return;
    }
}

int Puzzle::PieceInCell(int cell) const
{
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].cell == cell) return static_cast<int>(i);
    }
    return -1;
}

PuzzleOutcome Puzzle::Tick(const PuzzleInput& input, PuzzleEvents& events)
{
    // Tested before OnClick(), so changing the picture makes no click sound. With a piece in hand,
    // the preview does not react.
    if (draggedPiece < 0 && input.leftPressed && PointInRect(PreviewArea, input.mouseX, input.mouseY)) {
        return PuzzleOutcome::NextPicture;
    }
    if (draggedPiece >= 0) {
        pieces[draggedPiece].x = input.mouseX - layout.cellWidth / 2;
        pieces[draggedPiece].y = input.mouseY - layout.cellHeight / 2;
    }
    if (input.leftPressed) {
        events.OnClick();
        if (draggedPiece < 0) Pick(input.mouseX, input.mouseY);
        else Drop(input.mouseX, input.mouseY, events);
        return PuzzleOutcome::Playing;
    }
    if (input.rightPressed && draggedPiece >= 0) {
        // Pick() left the piece's cell unchanged, so putting back its position is enough to undo
        // the drag.
        pieces[draggedPiece].x = rememberedX;
        pieces[draggedPiece].y = rememberedY;
        draggedPiece = -1;
    }
    return PuzzleOutcome::Playing;
}

void Puzzle::Pick(int x, int y)
{
    // An empty tray gives -1, the same as an empty cell, and then nothing is picked up.
    if (PointInRect(layout.tray, x, y)) draggedPiece = trayPiece;
    if (const int cell = layout.CellAt(x, y); cell >= 0) draggedPiece = PieceInCell(cell);
    if (draggedPiece < 0) return;
    rememberedX = pieces[draggedPiece].x;
    rememberedY = pieces[draggedPiece].y;
}

void Puzzle::Drop(int x, int y, PuzzleEvents& events)
{
    Piece& dragged = pieces[draggedPiece];
    if (PointInRect(layout.tray, x, y)) {
        dragged.x = layout.tray.left;
        dragged.y = layout.tray.top;
        dragged.cell = OffBoard;
        // A piece brought back from the board takes the tray over. The one that waited there stays
        // off the board, unseen, until ChooseTrayPiece() finds it again.
        trayPiece = draggedPiece;
        draggedPiece = -1;
        return;
    }
    const int cell = layout.CellAt(x, y);
    // Neither tray nor board: the piece stays in hand.
    if (cell < 0) return;
    int occupant = PieceInCell(cell);
    // The dragged piece still counts as lying in its old cell, so dropping it there must not look
    // like a swap with itself.
    if (occupant == draggedPiece) occupant = -1;
    if (occupant >= 0) {
        // The piece in the way goes where the dragged one came from. If that was the tray, it gets
        // OffBoard and the tray's corner.
        pieces[occupant].cell = dragged.cell;
        pieces[occupant].x = rememberedX;
        pieces[occupant].y = rememberedY;
    }
    dragged.cell = cell;
    dragged.x = layout.CellX(cell);
    dragged.y = layout.CellY(cell);
    // This comes after the dragged piece has its new cell; otherwise ChooseTrayPiece() could
    // choose that same piece again.
    if (draggedPiece == trayPiece) {
        if (occupant >= 0) trayPiece = occupant;
        else ChooseTrayPiece();
    }
    draggedPiece = -1;
    CheckComplete(events);
}

void Puzzle::CheckComplete(PuzzleEvents& events)
{
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].cell != static_cast<int>(i)) return;
    }
    complete = true;
    events.OnComplete();
}

} // namespace jigsaw
