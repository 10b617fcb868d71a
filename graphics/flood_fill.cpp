// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/flood_fill.h"

#include <algorithm>
#include <vector>

#include "graphics/display.h"
#include "graphics/pixel_vector.h"

namespace {

constexpr uint16_t Black = 0;

// A run of filled pixels xl..xr on row y; the run to look at next is on row y + dy.
struct Segment {
    int y, xl, xr, dy;
};

// A scanline seed fill. The stack grows as the region needs, so a region of any shape is filled
// whole.
class ScanlineFill {
public:
    ScanlineFill(Surface& surface, const Rect& bounds, uint16_t old, uint16_t color)
        : surface(surface), bounds(bounds), old(old), color(color), olds(pixel_vector::Splat(old)),
          colors(pixel_vector::Splat(color))
    {
    }

    void Run(int x, int y)
    {
        Push(y, x, x, 1);
        Push(y + 1, x, x, -1);
        while (!stack.empty()) {
            Segment segment = stack.back();
            stack.pop_back();
            FillFrom(segment);
        }
    }

private:
    void Push(int y, int xl, int xr, int dy)
    {
        int next = y + dy;
        if (next < bounds.top || next >= bounds.bottom) return;
        stack.push_back(Segment { y, xl, xr, dy });
    }

    void FillFrom(const Segment& segment)
    {
        const int y = segment.y + segment.dy;
        const int x1 = segment.xl;
        const int x2 = segment.xr;
        const int dy = segment.dy;
        uint16_t* row = surface.Row(y);

        int x = FillLeft(row, x1);
        int left;
        if (x >= x1) {
            x = SkipOthers(row, x + 1, x2);
            left = x;
            if (x > x2) return;
        } else {
            left = x + 1;
            if (left < x1) Push(y, left, x1 - 1, -dy);
            x = x1 + 1;
        }
        while (true) {
            x = FillRight(row, x);
            Push(y, left, x - 1, dy);
            if (x > x2 + 1) Push(y, x2 + 1, x - 1, -dy);
            x = SkipOthers(row, x + 1, x2);
            left = x;
            if (x > x2) return;
        }
    }

    // Fills the run of old pixels that starts at x and goes left; returns the first x left of
    // it that was not filled (bounds.left - 1 at the edge).
    int FillLeft(uint16_t* row, int x) const
    {
        using namespace pixel_vector;
        while (x - (Lanes - 1) >= bounds.left) {
            if (!All(Equal(Load(row + x - (Lanes - 1)), olds))) break;
            Store(row + x - (Lanes - 1), colors);
            x -= Lanes;
        }
        while (x >= bounds.left && row[x] == old) row[x--] = color;
        return x;
    }

    // Fills the run of old pixels that starts at x and goes right; returns the first x right of
    // it that was not filled (bounds.right at the edge).
    int FillRight(uint16_t* row, int x) const
    {
        using namespace pixel_vector;
        while (x + Lanes <= bounds.right && All(Equal(Load(row + x), olds))) {
            Store(row + x, colors);
            x += Lanes;
        }
        while (x < bounds.right && row[x] == old) row[x++] = color;
        return x;
    }

    // The first x from `x` up to x2 whose pixel is the old colour, or x2 + 1.
    int SkipOthers(const uint16_t* row, int x, int x2) const
    {
        using namespace pixel_vector;
        while (x + Lanes <= x2 + 1 && None(Equal(Load(row + x), olds))) x += Lanes;
        while (x <= x2 && row[x] != old) ++x;
        return x;
    }

    Surface& surface;
    Rect bounds;
    uint16_t old;
    uint16_t color;
    pixel_vector::Pixels olds;
    pixel_vector::Pixels colors;
    std::vector<Segment> stack;
};

} // namespace

void FloodFill(int x, int y, uint16_t color)
{
    Surface* target = display.target;
    if (!target) return;
    const Rect& clip = display.clip;
    Rect bounds { std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target->Width()),
                  std::min(clip.bottom, target->Height()) };
    if (x < bounds.left || x >= bounds.right || y < bounds.top || y >= bounds.bottom) return;
    uint16_t old = target->At(x, y);
    if (old == Black || old == color) return;
    ScanlineFill(*target, bounds, old, color).Run(x, y);
}
