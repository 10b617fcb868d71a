// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "games/kit/drop_on_release.h"
#include "shell/input.h"

namespace {

// One tick: where the pointer is, whether the left button went down or is down, and whether
// the game holds a piece before its tick.
struct Tick {
    int x, y;
    bool pressed, down, carrying;
};

struct Case {
    const char* name;
    std::vector<Tick> ticks;
    // The tick whose release counts as the click that puts the piece down; -1 for none.
    int dropAt;
};

TEST(DropOnRelease, ADragThatPickedAPieceUpPutsItDownWhereTheButtonComesUp)
{
    const Case cases[] = {
        { "press on a piece, drag, let go", { { 10, 10, true, true, false }, { 60, 40, false, true, true }, { 90, 50, false, false, true } }, 2 },
        { "a tap and a still hold keep the piece at the pointer",
          { { 10, 10, true, true, false }, { 10, 10, false, true, true }, { 14, 12, false, false, true } }, -1 },
        { "just far enough", { { 10, 10, true, true, false }, { 10, 10 + DropOnRelease::MinDragDistance, false, false, true } }, 1 },
        { "a drag from a carried piece: its press already put it down",
          { { 10, 10, true, true, true }, { 90, 50, false, false, true } }, -1 },
        { "a press that picked nothing up", { { 10, 10, true, true, false }, { 90, 50, false, false, false } }, -1 },
        { "the piece went away during the drag", { { 10, 10, true, true, false }, { 90, 50, false, true, true }, { 90, 50, false, false, false } }, -1 },
        { "no press seen: a button held from before", { { 10, 10, false, true, true }, { 90, 50, false, false, true } }, -1 },
        { "one release, one drop", { { 10, 10, true, true, false }, { 90, 50, false, false, true }, { 90, 50, false, false, true } }, 1 },
    };
    for (const Case& c : cases) {
        DropOnRelease drop;
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            const Tick& tick = c.ticks[i];
            MouseState mouse;
            mouse.x = tick.x;
            mouse.y = tick.y;
            mouse.leftPressed = tick.pressed;
            mouse.leftDown = tick.down;
            EXPECT_EQ(drop.Update(mouse, tick.carrying), static_cast<int>(i) == c.dropAt) << c.name << ", tick " << i;
        }
    }
}

} // namespace
