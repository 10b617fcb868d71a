// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/active_area.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "scene/geometry.h"
#include "scene/record_line.h"
#include "shell/input.h"

namespace {

// (int)x for any float the caller may hold: out of range saturates, NaN is 0.
int TruncateToInt(float value)
{
    // Every comparison with NaN is false, so without this test NaN would pass both range checks
    // and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The bound is 2^31 because INT_MAX itself has no exact float; the next float below is
    // 2147483520, which the cast can take.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void ActiveArea::ReadLine(std::string_view line)
{
    std::string_view value;
    if (!TakeKey(line, "Point: ", value)) return;
    int x = 0;
    int y = 0;
    // Half a point is no corner at all.
    if (ScanIntPair(value, x, y)) AddPoint(x, y);
}

int ActiveArea::AddPoint(int x, int y)
{
    points.push_back(Point { x, y });
    UpdateCentre();
    return static_cast<int>(points.size()) - 1;
}

void ActiveArea::UpdateCentre()
{
    if (points.empty()) {
        centreX = centreY = 0;
        return;
    }
    int minX = points[0].x, maxX = points[0].x;
    int minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // In 64 bits: corners far apart must not overflow the span.
    centreX = static_cast<int>(minX + (static_cast<long long>(maxX) - minX) / 2);
    // Corners with y from 10 to 21 give 10 + 11 / 2 = 15.
    centreY = static_cast<int>(minY + (static_cast<long long>(maxY) - minY) / 2);
}

bool ActiveArea::Contains(int px, int py) const
{
    bool inside = false;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % count];
        // One end of the edge counts and the other does not, so a corner that the outline passes
        // through on the test line is crossed once, not twice. A horizontal edge never gets in
        // here, which keeps the division below from dividing by zero.
        if ((p.y <= py && py < q.y) || (q.y <= py && py < p.y)) {
            // The edge's x on the test line, truncated toward zero like the rest of the game's
            // integer geometry; wide enough that corners anywhere in the int range cannot overflow.
            using Wide = __int128;
            // For an edge from 0,0 to 10,4 and py = 3 this is 0 + 3 * 10 / 4 = 7: px 7 is on the
            // outline, px 5 flips the state, and px 8 leaves it alone.
            Wide crossing = p.x + (Wide(py) - p.y) * (Wide(q.x) - p.x) / (Wide(q.y) - p.y);
            if (px == crossing) return true;
            if (px < crossing) inside = !inside;
        }
        // Horizontal edges are tested here, since the crossing test skips them. With a single
        // corner, q is p itself and just that one pixel matches.
        if (p.y == py && q.y == py && std::min(p.x, q.x) <= px && px <= std::max(p.x, q.x)) return true;
    }
    return inside;
}

void ActiveArea::GetPoint(int index, float& x, float& y) const
{
    if (points.empty()) {
        x = y = 0.0f;
        return;
    }
    const Point& p = points[std::clamp(index, 0, PointCount() - 1)];
    x = static_cast<float>(p.x);
    y = static_cast<float>(p.y);
}

void ActiveArea::MoveAlongPath(float& x, float& y, int& index, float speed) const
{
    if (points.empty()) return;
    // In 64 bits, so that the step cannot overflow at either end of the int range. With four
    // corners, index 3 going forward wraps to 0 and index 0 going back wraps to 3.
    long long next = speed > 0 ? index + 1LL : (speed < 0 ? index - 1LL : 0);
    if (next >= PointCount()) next = 0;
    if (next < 0) next = PointCount() - 1;
    const int target = static_cast<int>(next);
    float tx = 0.0f;
    float ty = 0.0f;
    GetPoint(target, tx, ty);
    const float step = std::fabs(speed);
    const Point& corner = points[target];
    const int distance = PointDistance(TruncateToInt(x), TruncateToInt(y), corner.x, corner.y);
    // The step is never negative, so a distance that passes this test is above zero and can be
    // divided by. The index stays as it is until the corner is reached, so the next call heads for
    // the same corner.
    if (distance > step) {
        x += step * (tx - x) / static_cast<float>(distance);
        y += step * (ty - y) / static_cast<float>(distance);
        return;
    }
    x = tx;
    y = ty;
    index = target;
}

void ActiveArea::Update()
{
    if (bForceUpdate) CallProc(AreaTick);
    if (Contains(mouseState.x, mouseState.y)) {
        // The flag changes before the handler runs, so a handler that asks Hover gets the new
        // state, and a click in the same update comes after the enter event.
        if (!hover) {
            hover = true;
            CallProc(AreaEnter);
        }
        if (mouseState.leftPressed) CallProc(AreaClick);
        if (mouseState.rightPressed) CallProc(AreaRightClick);
        return;
    }
    if (hover) {
        hover = false;
        CallProc(AreaLeave);
    }
}
