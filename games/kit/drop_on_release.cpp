// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/drop_on_release.h"

#include <cstdlib>

#include "shell/input.h"

// Remembers where a press began and whether it found the game's hand empty, then judges its
// release once. Ten pixels along either axis are enough: 10 across and 0 down count as a drag, 9
// and 9 do not.
bool DropOnRelease::Update(const MouseState& mouse, bool carrying)
{
    if (mouse.leftPressed) {
        pressHeld = true;
        pressPicked = !carrying;
        pressX = mouse.x;
        pressY = mouse.y;
        return false;
    }
    if (!pressHeld || mouse.leftDown) return false;
    pressHeld = false;
    const bool moved = std::abs(mouse.x - pressX) >= MinDragDistance || std::abs(mouse.y - pressY) >= MinDragDistance;
    return pressPicked && carrying && moved;
}
