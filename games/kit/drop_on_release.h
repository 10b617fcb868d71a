// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct MouseState;

// The games that carry a piece (domino, jigsaw) pick it up with one click and put it down with
// the next. A finger on a touch screen, and many a child with a mouse, drags instead: presses
// on the piece, moves and lets go where it belongs. This tells a game when such a drag ends, so
// that the release counts as the click that puts the piece down; a click without a move still
// leaves the piece hanging at the pointer, as before.
class DropOnRelease {
public:
    // Called once a tick with the mouse as polled, before the game's own tick. `carrying`: the
    // game holds a piece now. True in the tick where the left button came up at least
    // MinDragDistance away from where it went down, when that press picked up the piece the
    // game still holds.
    bool Update(const MouseState& mouse, bool carrying);

    // Frame pixels; less is a finger's wobble during a tap.
    static constexpr int MinDragDistance = 10;

private:
    bool pressHeld = false;
    // The press found the game carrying nothing, so it was the one that picked the piece up.
    bool pressPicked = false;
    int pressX = 0;
    int pressY = 0;
};
