// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "base/surface.h"
#include "graphics/rect.h"

// Solid one-pixel lines and filled rectangles in the display's draw target, within the clip
// rectangle and the target's bounds.

// A line from x0, y0 towards x1, y1; the end point itself is left out, so that lines laid end
// to end, and a line along the far edge of a rectangle, do not overlap by a pixel.
void DrawLine(int x0, int y0, int x1, int y1, uint16_t color);

// Fills the rectangle, its right and bottom edges excluded.
void FillRect(const Rect& rect, uint16_t color);

// Single pixels put into the display's draw target one by one (sparks, twinkling stars); a
// pixel outside the target is left out. The clip rectangle does not apply.
class PointPlotter {
public:
    PointPlotter();
    ~PointPlotter();
    PointPlotter(const PointPlotter&) = delete;
    PointPlotter& operator=(const PointPlotter&) = delete;

    void Plot(int x, int y, uint16_t color);

private:
    Surface* target;
    uint64_t changesBefore = 0;
    // Round every pixel plotted so far; empty at first.
    Rect drawn;
};
