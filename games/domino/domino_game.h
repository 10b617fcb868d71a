// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "games/domino/domino_map.h"

// The rules of the domino game, without pictures or sounds: a click picks up the piece under
// the mouse, the next click lays it down where it fits; every tick the road is followed from
// the site's top edge, and when it leaves at the bottom the level is done and waits for a
// click.
namespace domino {

// What the player did in one tick.
struct DominoInput {
    int mouseX = 0;
    int mouseY = 0;
    bool leftPressed = false;
    bool rightPressed = false;
};

// Told about everything the screen plays or shows.
class DominoEvents {
public:
    virtual ~DominoEvents() = default;
    virtual void OnPickUp(int /*piece*/) {}
    virtual void OnDropInTray(int /*piece*/) {}
    virtual void OnDropOnSite(int /*piece*/) {}
    // The road is complete: the done message and its sound.
    virtual void OnComplete() {}
    // The click after the road was complete: the banner goes.
    virtual void OnLeave() {}
};

enum class DominoOutcome { Playing, LevelEnds };

// Where a road ends: complete, or the last cell it reached.
struct Road {
    bool complete = false;
    int endColumn = -1;
    int endRow = -1;
};

// The side of a cell a road enters it from.
enum class Side { Above, Below, Left, Right };

// Whether a piece type has road on the side it is entered from.
bool Accepts(int type, Side side);

// Takes the road through a piece of `type` entered at (column, row) from `side`: moves
// (column, row) to the cell the road reaches next and `side` to the side it enters that cell
// from; (lastColumn, lastRow) is the piece's cell the road leaves by.
void Pass(int type, Side& side, int& column, int& row, int& lastColumn, int& lastRow);

// Follows the road from the first site column whose top cell holds a piece open to the top.
Road FollowRoad(const DominoLevel& level);

// The cell of a pixel; false for a pixel outside the grid.
bool CellAt(int x, int y, int& column, int& row);

// The first cell a dragged piece would be laid on for a mouse at (x, y): a long piece hangs
// centred on the mouse, so its first cell is half a cell before it.
void DropCell(const Piece& piece, int x, int y, int& column, int& row);

class DominoGame {
public:
    enum State { Playing = 0, RoadDone = 1, Leaving = 2 };

    void Start(DominoLevel level);
    DominoOutcome Tick(const DominoInput& input, DominoEvents& events);

    const Piece* DraggedPiece() const { return dragged < 0 ? nullptr : &level.pieces[dragged]; }

    DominoLevel level;
    int dragged = -1;
    State state = Playing;
    Road road;

private:
    void PickUp(const DominoInput& input, DominoEvents& events);
    void Drop(const DominoInput& input, DominoEvents& events);
};

} // namespace domino
