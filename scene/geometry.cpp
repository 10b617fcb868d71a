// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

int PointDistance(int x1, int y1, int x2, int y2)
{
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    // Points at opposite ends of the int range are farther apart than an int can say.
    return static_cast<int>(std::min(std::sqrt(dx * dx + dy * dy), static_cast<double>(INT_MAX)));
}

bool PointInRect(const Rect& rect, int x, int y)
{
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}
