// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/domino/domino_game.h"

#include <utility>

namespace domino {

// Holds the rules of a road laid from pieces: which sides each type joins, where the road leads
// and what a mouse press lifts or puts down. Here `side` is the side of a cell by which the road
// comes in. FollowRoad checks each piece with Accepts and crosses it with Pass, from the top row
// until the road leaves the grid at the bottom or breaks off. DominoGame::Tick handles the press
// first and then follows the road afresh, so a change counts at once.
bool Accepts(int type, Side side)
{
    switch (side) {
    case Side::Above: return type == 2 || type == 3 || type == 5;
    case Side::Right: return type == 0 || type == 2 || type == 4;
    case Side::Left: return type == 1 || type == 3 || type == 4;
    case Side::Below: return type == 0 || type == 1 || type == 5;
    }
    return false;
}

// Expects a type that Accepts has passed for `side`. Column and row move on to the next cell, side
// becomes the side by which that cell is entered, and lastColumn and lastRow give the piece's own
// last cell. Bend 0 at column 5, row 2, entered from Below, leads to column 6, row 2, entered from
// the Left.
void Pass(int type, Side& side, int& column, int& row, int& lastColumn, int& lastRow)
{
    lastColumn = column;
    lastRow = row;
    switch (type) {
    case 0:
        if (side == Side::Below) ++column, side = Side::Left;
        else ++row, side = Side::Above;
        break;
    case 1:
        if (side == Side::Below) --column, side = Side::Right;
        else ++row, side = Side::Above;
        break;
    case 2:
        if (side == Side::Above) ++column, side = Side::Left;
        else --row, side = Side::Below;
        break;
    case 3:
        if (side == Side::Above) --column, side = Side::Right;
        else --row, side = Side::Below;
        break;
    case 4:
        // A straight covers two cells, and its far cell is worked out before column changes:
        // entered from the Right at 6, the last cell is 5 and the next piece is looked for at 4.
        if (side == Side::Right) lastColumn = column - 1, column -= 2, side = Side::Right;
        else lastColumn = column + 1, column += 2, side = Side::Left;
        break;
    // From FollowRoad only type 5 gets here, since Accepts turns down any type above it.
    default:
        if (side == Side::Below) lastRow = row - 1, row -= 2, side = Side::Below;
        else lastRow = row + 1, row += 2, side = Side::Above;
        break;
    }
}

Road FollowRoad(const DominoLevel& level)
{
    Road road;
    int column = TrayColumns;
    while (column < Columns) {
        const int piece = level.At(column, 0);
        // The road starts at the leftmost fitting piece of the top row outside the tray; a second
        // one further right is not tried.
        if (piece >= 0 && piece < MaxPieces && Accepts(level.pieces[piece].type, Side::Above)) break;
        ++column;
    }
    if (column == Columns) return road;

    int row = 0;
    Side side = Side::Above;
    // Every piece joins two sides, so a road never comes back to a cell; the bound only
    // guards against a grid that breaks that.
    for (int step = 0; step <= Columns * Rows; ++step) {
        const int piece = level.At(column, row);
        // Needs no range check: the search above or the test at the end of the previous step has
        // already passed this cell.
        const int type = level.pieces[piece].type;
        int lastColumn = 0, lastRow = 0;
        Pass(type, side, column, row, lastColumn, lastRow);
        // Must come before the test below, which would take a road leaving at the bottom for a
        // broken one.
        if (row >= Rows) {
            road.complete = true;
            return road;
        }
        // The order matters: the grid's limits guard the calls of At, and the index limits guard
        // the access to pieces.
        const bool good = column >= TrayColumns && column < Columns && row >= 0 && row < Rows && level.At(column, row) >= 0
                          && level.At(column, row) < MaxPieces && Accepts(level.pieces[level.At(column, row)].type, side);
        if (!good) {
            road.endColumn = lastColumn;
            road.endRow = lastRow;
            return road;
        }
    }
    return road;
}

bool CellAt(int x, int y, int& column, int& row)
{
    // Division truncates towards zero, so a slightly negative coordinate would otherwise count as
    // cell 0.
    if (x < 0 || y < 0) return false;
    column = x / CellSize;
    row = y / CellSize;
    return OnGrid(column, row);
}

void DropCell(const Piece& piece, int x, int y, int& column, int& row)
{
    // A long piece is shifted back half a cell along its length to lie centred under the mouse: at
    // 2.3 cells across it starts in column 1, at 2.7 in column 2.
    const int dx = piece.Size() == 2 && !piece.Vertical() ? -CellSize / 2 : 0;
    const int dy = piece.Vertical() ? -CellSize / 2 : 0;
    // Divisions truncate: with the mouse in the first half cell, a long piece still lands on
    // the grid's first cell.
    column = (x + dx) / CellSize;
    row = (y + dy) / CellSize;
}

void DominoGame::Start(DominoLevel newLevel)
{
    level = std::move(newLevel);
    dragged = -1;
    state = Playing;
    road = Road {};
}

void DominoGame::PickUp(const DominoInput& input, DominoEvents& events)
{
    int column = 0, row = 0;
    if (!CellAt(input.mouseX, input.mouseY, column, row)) return;
    const int index = level.At(column, row);
    if (index < 0 || index >= MaxPieces) return;
    Piece& piece = level.pieces[index];
    // Empties the piece's cells, so that the road breaks there while it is carried.
    level.Mark(piece, EmptyCell);
    piece.state = Dragged;
    dragged = index;
    events.OnPickUp(index);
}

void DominoGame::Drop(const DominoInput& input, DominoEvents& events)
{
    Piece& piece = level.pieces[dragged];
    int column = 0, row = 0;
    DropCell(piece, input.mouseX, input.mouseY, column, row);
    // The piece stays in hand when it does not fit, and the next press tries again.
    if (!level.Fits(piece, column, row)) return;
    piece.column = column;
    piece.row = row;
    level.Mark(piece, dragged);
    // Reset only after Mark has written the index into the grid, and before the event is sent.
    const int index = std::exchange(dragged, -1);
    std::array<std::array<int, 2>, 2> cells;
    const int count = piece.Cells(column, row, cells);
    // The last cell decides whether the piece is on the site or in the tray.
    if (cells[count - 1][0] >= TrayColumns) {
        piece.state = OnSite;
        events.OnDropOnSite(index);
    } else {
        piece.state = InTray;
        events.OnDropInTray(index);
    }
}

DominoOutcome DominoGame::Tick(const DominoInput& input, DominoEvents& events)
{
    if (state == Playing && input.leftPressed) {
        if (dragged < 0) PickUp(input, events);
        else Drop(input, events);
    }
    // Tested before the press below, so LevelEnds comes one tick after the player leaves. The
    // press that completes the road cannot leave either, as RoadDone is set further down.
    if (state == Leaving) return DominoOutcome::LevelEnds;
    if (state == RoadDone && (input.leftPressed || input.rightPressed)) {
        events.OnLeave();
        state = Leaving;
    }
    if (state == Playing) {
        road = FollowRoad(level);
        if (road.complete) {
            state = RoadDone;
            events.OnComplete();
        }
    }
    return DominoOutcome::Playing;
}

} // namespace domino
