// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/cook/cook_bot.h"
#include "games/cook/cook_screen.h"

using namespace cook;

namespace {

class CookAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (cook_bot.h) feeds every pig and breaks no plate at each difficulty.
TEST_P(CookAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    cook_bot::Bot bot;
    PlayFromHub<CookScreen>('3', difficulty, [&](CookScreen& screen) { return bot.Frame(screen, *this); });
    EXPECT_EQ(bot.levelsSeen, 6) << "levels began at" << bot.levelTicks;
    ASSERT_GE(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0], "cook-gameinfo");
    EXPECT_EQ(dialogs[1], "difficulty");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    EXPECT_EQ(settings.mapPieces[CookScreen::MapPiece], 1);
    RecordProperty("levelTicks", bot.levelTicks);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, CookAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
