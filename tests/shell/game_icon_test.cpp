// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/game_icon.h"
#include "shell/main_window.h"

namespace {

// The pixels are stored row by row, four bytes each with alpha last. In a 16-pixel icon, pixel (2,
// 1) has its alpha at (16 + 2) * 4 + 3 = 75. Nothing checks the range, so x and y must lie within
// 0 to size - 1.
uint8_t Alpha(const IconPixels& icon, int x, int y) { return icon.rgba[(size_t(y) * icon.size + x) * 4 + 3]; }

} // namespace

TEST(GameIcon, TheMainWindowOpensWithTheGamesIcon)
{
    HeadlessPlatform platform;
    ASSERT_NE(CreateMainWindow(640, 480, false), nullptr);
    CloseMainWindow();

    // The platform keeps the options of the last window asked for, so they can still be read after
    // the window is closed.
    const IconPixels& icon = platform.lastOptions.icon;
    ASSERT_NE(icon.rgba, nullptr);
    EXPECT_EQ(icon.size, 128);
    // This compares addresses, not pixels: the window must be given the very buffer that
    // GameIcon(128) returns.
    EXPECT_EQ(icon.rgba, GameIcon(128).rgba);
}

// Every rendering is the round badge: clear corners, opaque from near the edge to the middle.
TEST(GameIcon, EachSizeIsTheRoundBadge)
{
    std::vector<int> sizes;
    for (const IconPixels& icon : GameIcons()) {
        SCOPED_TRACE(icon.size);
        sizes.push_back(icon.size);
        ASSERT_NE(icon.rgba, nullptr);
        const int last = icon.size - 1, middle = icon.size / 2;
        EXPECT_EQ(Alpha(icon, 0, 0), 0);
        EXPECT_EQ(Alpha(icon, last, last), 0);
        EXPECT_EQ(Alpha(icon, middle, middle), 255);
        // The row scales with the icon: row 1 at size 16, row 8 at size 128.
        EXPECT_EQ(Alpha(icon, middle, icon.size / 16), 255) << "the badge fills the square";
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128}));
    EXPECT_EQ(GameIcon(48).size, 48);
    EXPECT_EQ(GameIcon(1000).size, 128) << "an unknown size gets the largest";
}
