// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "graphics/bitmap_ref.h"

class Bitmap;

// A transition that paints a picture onto another in a diagonal wave of growing squares: each
// 16x16 block of the picture appears as a small square at its centre and reaches its full
// size fifteen steps later, the wave starting in the top-left corner and moving one block
// diagonal per step. Made for one transition, stepped once per tick until done.
class BlockReveal {
public:
    static constexpr int BlockSize = 16;
    // Each block grows over this many steps, one more ring of pixels every second step.
    static constexpr int GrowthSteps = 16;

    // Starts revealing `picture` onto `target` with its top-left corner at x, y, keyed when
    // colorKey is non-zero. Both must be cached pictures: the reveal holds a reference to each
    // until it is discarded or started again. Throws otherwise.
    void Init(Bitmap* picture, Bitmap* target, int x, int y, int colorKey);
    // Draws one step; true once the reveal is complete (and from then on). A reveal never
    // started answers true at once.
    bool Step();

    bool Done() const { return done; }
    int Progress() const { return progress; }

private:
    void DrawBand(const Bitmap& shown) const;

    BitmapRef picture;
    BitmapRef target;
    int x = 0;
    int y = 0;
    int progress = 0;
    bool done = true;
    int colorKey = 0;
};
