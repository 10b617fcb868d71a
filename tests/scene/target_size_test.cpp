// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "scene/target_size.h"

namespace {

// Measures polygons given as lists of corners and checks which of them are large enough for a
// small hand. The first test sends each shape of a table through MeasureTarget and on to
// FitsSmallHand; the second checks the measured numbers of one rectangle.
struct TargetCase {
    const char* what;
    std::vector<ActiveArea::Point> corners;
    bool fits;
};

// Corners are inclusive, as the hit test counts them: 0 to 31 is 32 pixels.
TEST(TargetSizeTest, OnlyPlacesASmallHandCanHitFit)
{
    // The slanted strip has a box of 201 x 201 but a surface of only 4 * 200 = 800, so the box
    // alone would let it pass.
    const TargetCase cases[] = {
        { "a square of exactly 32 pixels", { { 10, 10 }, { 41, 10 }, { 41, 41 }, { 10, 41 } }, true },
        { "one pixel too narrow", { { 10, 10 }, { 40, 10 }, { 40, 41 }, { 10, 41 } }, false },
        { "one pixel too low", { { 10, 10 }, { 41, 10 }, { 41, 40 }, { 10, 40 } }, false },
        { "a wide bar too low to hit", { { 0, 0 }, { 300, 0 }, { 300, 20 }, { 0, 20 } }, false },
        { "a thin slanted strip in a big box", { { 0, 0 }, { 4, 0 }, { 200, 200 }, { 196, 200 } }, false },
        { "a triangle, half of a big square", { { 0, 0 }, { 80, 0 }, { 0, 80 } }, true },
        { "corners given the other way round", { { 10, 41 }, { 41, 41 }, { 41, 10 }, { 10, 10 } }, true },
        { "no corners", {}, false },
    };
    for (const TargetCase& test : cases) EXPECT_EQ(FitsSmallHand(MeasureTarget(test.corners)), test.fits) << test.what;
}

TEST(TargetSizeTest, MeasuresTheBoxAndTheSurface)
{
    const TargetSize size = MeasureTarget({ { 100, 50 }, { 199, 50 }, { 199, 89 }, { 100, 89 } });
    EXPECT_EQ(size.width, 100);
    EXPECT_EQ(size.height, 40);
    // The box counts both end pixels, 199 - 100 + 1 = 100, but the surface is taken between the
    // corner points, so its sides are 99 and 39.
    EXPECT_EQ(size.surface, 99 * 39);
}

} // namespace
