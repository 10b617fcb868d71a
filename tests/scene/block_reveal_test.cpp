// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "scene/block_reveal.h"
#include "base/exception.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace {

// Checks how BlockReveal uncovers a picture on a canvas in blocks of 16 pixels. Each test writes
// plain pictures, gets them from the bitmap cache, hands them to Init and calls Step until it
// returns true, reading the canvas on the way or afterwards. Red marks what is revealed and black
// what is not. The cache and the display are global, so references and cached canvases have to be
// dropped before a name is used again.
constexpr TgaPixel Black { 0, 0, 0 };
constexpr TgaPixel Red { 255, 0, 0 };
constexpr TgaPixel Green { 0, 255, 0 };
constexpr uint16_t Red565 = 0xF800;

class BlockRevealTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
    }
    void TearDown() override
    {
        // The cache is emptied while the engine is still up, before the base class takes it down.
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // The caller holds one reference to the result. The name is the cache's key, so a new picture
    // under a name still cached would not be loaded.
    Bitmap* Picture(const std::string& name, int width, int height, TgaPixel color, std::optional<TgaPixel> topLeft = {})
    {
        TgaImage image(width, height, color);
        if (topLeft) image.At(0, 0) = *topLeft;
        WritePicture(folder, name, image);
        return bitmapCache.Acquire(name.c_str());
    }

    TempDir folder;
};

// The bounding box and the count of the red pixels of a surface.
struct Painted {
    // Starts as an inside-out box, so the first red pixel sets all four sides. Right and bottom
    // are exclusive: right - left is the width.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
Painted RedPixels(const Surface& surface)
{
    Painted p;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.At(x, y) != Red565) continue;
            p.left = std::min(p.left, x);
            p.top = std::min(p.top, y);
            p.right = std::max(p.right, x + 1);
            p.bottom = std::max(p.bottom, y + 1);
            ++p.count;
        }
    }
    return p;
}

TEST_F(BlockRevealTest, ABlockGrowsFromItsCentreOneRingEverySecondStep)
{
    Bitmap* picture = Picture("block", 16, 16, Red);
    Bitmap* canvas = Picture("canvas", 32, 32, Black);
    BlockReveal reveal;
    reveal.Init(picture, canvas, 8, 8, 0);
    // Step n, counted from 1, shows a side of 2 * ceil(n / 2), up to 16. Step 5 gives side 6: 36
    // pixels from 8 + (16 - 6) / 2 = 13 up to 19. The full block is reached at step 15, and Step
    // first returns true at 18.
    const int sides[] = { 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16, 16, 16, 16 };
    for (int step = 0; step < 18; ++step) {
        EXPECT_EQ(reveal.Step(), step == 17) << "step " << step + 1;
        const Painted p = RedPixels(*canvas->GetSurface());
        const int side = sides[step];
        const int corner = 8 + (16 - side) / 2;
        EXPECT_EQ(p.count, side * side) << "step " << step + 1;
        EXPECT_EQ(p.left, corner) << "step " << step + 1;
        EXPECT_EQ(p.top, corner) << "step " << step + 1;
        EXPECT_EQ(p.right, corner + side) << "step " << step + 1;
    }
    EXPECT_TRUE(reveal.Step()) << "a finished reveal stays finished";
}

TEST_F(BlockRevealTest, TheWaveMovesOneBlockDiagonalPerStep)
{
    Bitmap* picture = Picture("wide", 48, 32, Red);
    Bitmap* canvas = Picture("canvas", 48, 32, Black);
    BlockReveal reveal;
    reveal.Init(picture, canvas, 0, 0, 0);
    // The block in column c and row r starts at step c + r + 1, so the last one, column 2 and row
    // 1, starts at step 4. The sampled centre pixel already belongs to a block's first 2 by 2
    // square.
    const std::vector<std::vector<std::string>> expected {
        { "X..", "..." },
        { "XX.", "X.." },
        { "XXX", "XX." },
        { "XXX", "XXX" },
    };
    for (const auto& blocks : expected) {
        reveal.Step();
        std::vector<std::string> seen;
        for (int row = 0; row < 2; ++row) {
            std::string line;
            for (int column = 0; column < 3; ++column) {
                const uint16_t centre = canvas->GetSurface()->At(column * 16 + 8, row * 16 + 8);
                line += centre == Red565 ? 'X' : '.';
            }
            seen.push_back(line);
        }
        EXPECT_EQ(seen, blocks);
    }
}

TEST_F(BlockRevealTest, FinishesAfterSixteenStepsPlusTheBlocksAcrossAndDown)
{
    struct Case {
        int width, height, steps;
    };
    // The divisions drop the remainder: 64x48 gives 16 + 4 + 3 = 23, while 10x5 holds no whole
    // block either way and gives 16.
    for (const Case c : { Case { 64, 48, 23 }, Case { 16, 16, 18 }, Case { 640, 480, 86 }, Case { 10, 5, 16 } }) {
        Bitmap* picture = Picture("p", c.width, c.height, Red);
        Bitmap* canvas = Picture("c", c.width, c.height, Black);
        BlockReveal reveal;
        reveal.Init(picture, canvas, 0, 0, 0);
        // Starts at 1 to count the final Step, the one that returns true and ends the loop.
        int steps = 1;
        while (!reveal.Step() && steps < 1000) ++steps;
        EXPECT_EQ(steps, c.steps) << c.width << "x" << c.height;
        if (c.width >= 16) {
            EXPECT_EQ(RedPixels(*canvas->GetSurface()).count, c.width * c.height) << "everything revealed";
        }
        // With the reveal finished, these are the last references, so the next round loads its own
        // sizes under the same names.
        bitmapCache.Release(picture);
        bitmapCache.Release(canvas);
    }
}

TEST_F(BlockRevealTest, KeyedRevealLeavesTheKeyOutAndPutsTargetAndClipBack)
{
    for (int keyed : { 0, 1 }) {
        Bitmap* picture = Picture("keyed", 16, 16, Red, Green);
        Bitmap* canvas = Picture("canvas", 16, 16, Black);
        Surface* screen = display.target;
        // A clip rectangle smaller than the picture: both corners must still be painted, and
        // afterwards the clip reaches the display's full width instead of 10.
        display.SetClipRect(5, 5, 10, 10);
        BlockReveal reveal;
        reveal.Init(picture, canvas, 0, 0, keyed);
        while (!reveal.Step()) {
        }
        EXPECT_EQ(canvas->GetSurface()->At(0, 0), keyed ? 0x0000 : 0x07E0) << "keyed " << keyed;
        EXPECT_EQ(canvas->GetSurface()->At(15, 15), Red565);
        EXPECT_EQ(display.target, screen);
        EXPECT_EQ(display.clip.right, Display::Width);
        // The canvas has been painted on; if it stayed cached, the keyed round would find the
        // first round's green corner instead of black.
        bitmapCache.Clear();
    }
}

TEST_F(BlockRevealTest, HoldsBothPicturesUntilItIsDone)
{
    Bitmap* picture = Picture("title", 16, 16, Red);
    Bitmap* canvas = Picture("black", 16, 16, Black);
    BlockReveal reveal;
    reveal.Init(picture, canvas, 0, 0, 0);
    // From here on the reveal's own references are what keeps both bitmaps alive.
    bitmapCache.Release(picture);
    bitmapCache.Release(canvas);
    EXPECT_EQ(bitmapCache.Size(), 2u);
    while (!reveal.Step()) {
    }
    EXPECT_EQ(bitmapCache.Size(), 0u) << "a finished reveal gives its pictures back";

    // Made by hand and unknown to the cache, so Init cannot take a reference to it and has to
    // refuse.
    Bitmap outside(Surface(4, 4));
    Bitmap* cached = Picture("cached", 4, 4, Red);
    EXPECT_THROW(reveal.Init(&outside, cached, 0, 0, 0), Exception);
    EXPECT_THROW(reveal.Init(cached, nullptr, 0, 0, 0), Exception);
    // The one left is the reference Picture took. The refused reveal also counts as finished, so
    // its Step returns true at once.
    EXPECT_EQ(bitmapCache.References(cached), 1) << "a refused start keeps no reference";
    EXPECT_TRUE(reveal.Step());
}

} // namespace
