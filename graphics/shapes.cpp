// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/shapes.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/display.h"

namespace {

// What drawing may touch: the clip rectangle within the target.
bool Bounds(Rect& bounds)
{
    const Surface* target = display.target;
    if (!target) return false;
    const Rect& clip = display.clip;
    bounds = Rect { std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target->Width()),
                    std::min(clip.bottom, target->Height()) };
    return !bounds.Empty();
}

} // namespace

void DrawLine(int x0, int y0, int x1, int y1, uint16_t color)
{
    Rect bounds;
    if (!Bounds(bounds)) return;
    Surface& target = *display.target;
    const uint64_t changesBefore = target.Changes();
    // Bresenham's walk; every step is tested against the bounds, which is plenty for the few
    // grid lines a frame draws and safe for lines reaching far outside.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    long error = static_cast<long>(dx) + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        if (x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom) target.At(x, y) = color;
        const long twice = 2 * error;
        if (twice >= dy) error += dy, x += sx;
        if (twice <= dx) error += dx, y += sy;
    }
    // The line's box within the bounds, so that ends far outside add nothing.
    const Rect drawn { std::max(std::min(x0, x1), bounds.left), std::max(std::min(y0, y1), bounds.top),
                       std::min(std::max(x0, x1), bounds.right - 1) + 1, std::min(std::max(y0, y1), bounds.bottom - 1) + 1 };
    display.backdrop.NoteDrawn(target, changesBefore, drawn);
}

void FillRect(const Rect& rect, uint16_t color)
{
    Rect bounds;
    if (!Bounds(bounds)) return;
    const int left = std::max(rect.left, bounds.left), right = std::min(rect.right, bounds.right);
    const int top = std::max(rect.top, bounds.top), bottom = std::min(rect.bottom, bounds.bottom);
    if (left >= right || top >= bottom) return;
    Surface& target = *display.target;
    const uint64_t changesBefore = target.Changes();
    for (int y = top; y < bottom; ++y) std::fill(target.Row(y) + left, target.Row(y) + right, color);
    display.backdrop.NoteDrawn(target, changesBefore, Rect { left, top, right, bottom });
}

PointPlotter::PointPlotter() : target(display.target)
{
    if (target) changesBefore = target->Changes();
}

PointPlotter::~PointPlotter()
{
    if (target && !drawn.Empty()) display.backdrop.NoteDrawn(*target, changesBefore, drawn);
}

void PointPlotter::Plot(int x, int y, uint16_t color)
{
    if (!target || !target->Contains(x, y)) return;
    target->At(x, y) = color;
    const Rect pixel { x, y, x + 1, y + 1 };
    drawn = drawn.Empty() ? pixel : Around(drawn, pixel);
}
