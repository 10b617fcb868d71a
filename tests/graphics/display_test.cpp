// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/display.h"
#include "base/exception.h"

namespace {

// Checks the colour and clipping arithmetic of Display with small tables of cases. The masks go in
// through AnalyseMasks first, because PackColor and UnpackColor then work from the layout it
// found; masks whose red lies above the low 16 bits make it throw. Clip needs no masks: it
// rewrites the position and the source rectangle it is given, and its result tells whether the
// blit goes ahead.
TEST(Display, PacksColoursForEachPixelLayout)
{
    struct Case {
        const char* name;
        PixelMasks masks;
        uint16_t white, red, green;
    };
    const Case cases[] = {
        { "5-6-5", { 0xF800, 0x07E0, 0x001F }, 65535, 63488, 0x07E0 },
        { "5-5-5", { 0x7C00, 0x03E0, 0x001F }, 32767, 31744, 0x03E0 },
    };
    for (const Case& c : cases) {
        Display d;
        d.AnalyseMasks(c.masks);
        EXPECT_EQ(d.PackColor(255, 255, 255), c.white) << c.name;
        EXPECT_EQ(d.PackColor(255, 0, 0), c.red) << c.name;
        EXPECT_EQ(d.PackColor(0, 255, 0), c.green) << c.name;
        int r, g, b;
        d.UnpackColor(c.red, r, g, b);
        // Red has five bits in both layouts, so 255 packs to 31 and comes back as 31 * 8 = 248;
        // the low three bits are lost.
        EXPECT_EQ(r, 248) << c.name;
        EXPECT_EQ(g, 0) << c.name;
    }
}

TEST(Display, RefusesALayoutWithoutAChannelInTheLow16Bits)
{
    Display d;
    try {
        d.AnalyseMasks(PixelMasks { 0xFF0000, 0x00FF00, 0x0000FF });
        FAIL() << "a 32-bit layout was accepted";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.Text(), "RGB surface without R mask");
    }
}

TEST(Display, ClipsBlitsAgainstTheClipRectangle)
{
    struct Case {
        const char* name;
        int x, y;
        Rect source;
        bool drawn;
        int clippedX;
        Rect clipped;
    };
    // The far edges follow from a 640 x 480 clip: 600 + 100 is 60 too wide, so right becomes 40,
    // and 460 + 50 is 30 too low, so bottom becomes 20. On the left, x moves up to 0 and
    // source.left by the same amount. A refused blit keeps its values, while one that only touches
    // the edge is accepted with a source of no width.
    const Case cases[] = {
        { "inside", 10, 10, { 0, 0, 100, 50 }, true, 10, { 0, 0, 100, 50 } },
        { "across the left edge", -30, 0, { 0, 0, 100, 50 }, true, 0, { 30, 0, 100, 50 } },
        { "across the right edge", 600, 0, { 0, 0, 100, 50 }, true, 600, { 0, 0, 40, 50 } },
        { "across the bottom", 0, 460, { 0, 0, 100, 50 }, true, 0, { 0, 0, 100, 20 } },
        { "outside", 700, 0, { 0, 0, 100, 50 }, false, 700, { 0, 0, 100, 50 } },
        { "touching the left edge", -100, 0, { 0, 0, 100, 50 }, true, 0, { 100, 0, 100, 50 } },
    };
    Display d;
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        Rect source = c.source;
        EXPECT_EQ(d.Clip(x, y, source), c.drawn) << c.name;
        EXPECT_EQ(x, c.clippedX) << c.name;
        EXPECT_EQ(source.left, c.clipped.left) << c.name;
        EXPECT_EQ(source.right, c.clipped.right) << c.name;
        EXPECT_EQ(source.bottom, c.clipped.bottom) << c.name;
    }
}

} // namespace
