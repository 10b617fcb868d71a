// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "graphics/rect.h"

// Solid one-pixel lines and filled rectangles in the display's draw target, within the clip
// rectangle and the target's bounds.

// A line from x0, y0 towards x1, y1; the end point itself is left out, so that lines laid end
// to end, and a line along the far edge of a rectangle, do not overlap by a pixel.
void DrawLine(int x0, int y0, int x1, int y1, uint16_t color);

// Fills the rectangle, its right and bottom edges excluded.
void FillRect(const Rect& rect, uint16_t color);
