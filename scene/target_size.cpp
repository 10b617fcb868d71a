// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/target_size.h"

#include <algorithm>
#include <cstdlib>

TargetSize MeasureTarget(const std::vector<ActiveArea::Point>& corners)
{
    if (corners.empty()) return {};
    int left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    long long twiceSurface = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const ActiveArea::Point& a = corners[i];
        const ActiveArea::Point& b = corners[(i + 1) % corners.size()];
        left = std::min(left, a.x);
        right = std::max(right, a.x);
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        twiceSurface += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    // Hit tests count the far edges in, so a box from 0 to 31 is 32 pixels wide.
    return TargetSize { right - left + 1, bottom - top + 1, static_cast<int>(std::llabs(twiceSurface) / 2) };
}

bool FitsSmallHand(const TargetSize& size)
{
    // The surface is measured between the corners, one pixel short of the hit test each way.
    constexpr int side = MinTargetSide - 1;
    return size.width >= MinTargetSide && size.height >= MinTargetSide && size.surface >= side * side;
}
