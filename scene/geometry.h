// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "graphics/rect.h"

// The distance between two points, computed in floating point and truncated toward zero.
int PointDistance(int x1, int y1, int x2, int y2);

// Whether x, y lies in the rectangle with all four edges inclusive: left <= x <= right and
// top <= y <= bottom. (Unlike drawing, where right and bottom are exclusive, hit tests of the
// game count the far edges in.)
bool PointInRect(const Rect& rect, int x, int y);
