// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/autoplay.h"
#include "games/twins/twins_bot.h"
#include "games/twins/twins_screen.h"

using namespace twins;

namespace {

class TwinsAutoplayTest : public AutoplayTest {};

// The bot (twins_bot.h) remembers every face it has seen and clears every level.
TEST_F(TwinsAutoplayTest, TheBotWinsEveryLevel)
{
    twins_bot::Bot bot;
    PlayFromHub<TwinsScreen>('8', 0, [&](TwinsScreen& screen) { return bot.Frame(screen, *this); });
    EXPECT_EQ(bot.levelsSeen, 6);
    EXPECT_GT(bot.turns, 0);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "twins-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[TwinsScreen::MapPiece], 1);
}

} // namespace
