// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/display.h"
#include "graphics/pixel_art.h"
#include "graphics/shapes.h"

namespace {

using Rows = std::vector<std::string>;

// Only 6 x 4 pixels, far smaller than Whole, so a shape can leave the surface while still inside
// the clip rectangle. Drawing has to respect both limits.
const Rows Empty { "......", "......", "......", "......" };
const Rect Whole { 0, 0, Display::Width, Display::Height };

TEST(Shapes, LinesLeaveOutTheirEndPointAndStayInsideTheClip)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        Rect clip;
        Rows expected;
    };
    // The shallow line takes the nearest row for each x: the height is x / 3, so it steps down at
    // x 2 (0.67) and at x 5 (1.67). The upward line leaves out row 0, because the end point is the
    // one left out, not the lowest one. Right and bottom of the clip are excluded too: 2 to 4 lets
    // columns 2 and 3 through.
    const Case cases[] = {
        { "horizontal", 1, 1, 5, 1, Whole, { "......", ".AAAA.", "......", "......" } },
        { "vertical upwards", 2, 3, 2, 0, Whole, { "......", "..A...", "..A...", "..A..." } },
        { "diagonal", 0, 0, 4, 4, Whole, { "A.....", ".A....", "..A...", "...A.." } },
        { "shallow", 0, 0, 6, 2, Whole, { "AA....", "..AAA.", ".....A", "......" } },
        { "a point draws nothing", 3, 2, 3, 2, Whole, Empty },
        { "reaching far outside the target", -100, 2, 100, 2, Whole, { "......", "......", "AAAAAA", "......" } },
        { "cut by the clip rectangle", 0, 1, 6, 1, Rect { 2, 0, 4, 4 }, { "......", "..AA..", "......", "......" } },
        { "entirely outside", 0, -3, 6, -3, Whole, Empty },
    };
    for (const Case& c : cases) {
        Surface target = pixel_art::Make(Empty);
        {
            // The block ends the guard before the result is read, so target and clip are back in
            // place for the next row.
            DrawInto into(target, c.clip);
            DrawLine(c.x0, c.y0, c.x1, c.y1, pixel_art::Pixel('A'));
        }
        EXPECT_EQ(pixel_art::Read(target), c.expected) << c.name;
    }
}

TEST(Shapes, FilledRectanglesExcludeTheirFarEdgesAndStayInsideTheClip)
{
    struct Case {
        const char* name;
        Rect rect;
        Rect clip;
        Rows expected;
    };
    // The rectangle from 1, 1 to 4, 3 fills columns 1 to 3 and rows 1 to 2. A clip reaching to 9,
    // 9 still ends at the surface, and a rectangle with swapped edges is not turned round but
    // draws nothing.
    const Case cases[] = {
        { "inside", { 1, 1, 4, 3 }, Whole, { "......", ".AAA..", ".AAA..", "......" } },
        { "over every edge", { -5, -5, 50, 50 }, Whole, { "AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA" } },
        { "cut by the clip rectangle", { 0, 0, 6, 4 }, Rect { 4, 2, 9, 9 }, { "......", "......", "....AA", "....AA" } },
        { "empty", { 3, 3, 3, 4 }, Whole, Empty },
        { "upside down", { 4, 3, 1, 1 }, Whole, Empty },
    };
    for (const Case& c : cases) {
        Surface target = pixel_art::Make(Empty);
        {
            DrawInto into(target, c.clip);
            FillRect(c.rect, pixel_art::Pixel('A'));
        }
        EXPECT_EQ(pixel_art::Read(target), c.expected) << c.name;
    }
}

TEST(Shapes, WithoutATargetNothingIsDrawn)
{
    // With no target there is no picture to compare; the test passes if both calls return without
    // touching memory through the null surface.
    DrawTargetScope none(nullptr);
    DrawLine(0, 0, 10, 10, 0xFFFF);
    FillRect(Rect { 0, 0, 10, 10 }, 0xFFFF);
}

} // namespace
