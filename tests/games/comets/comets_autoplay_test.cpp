// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/comets/comets_bot.h"
#include "games/comets/comets_screen.h"
#include "games/kit/level_run.h"

using namespace comets;

namespace {

class CometsAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (comets_bot.h) catches every comet, so it wins every level at each difficulty.
TEST_P(CometsAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    comets_bot::Bot bot;
    PlayFromHub<CometsScreen>('1', difficulty, [&](CometsScreen& screen) { return bot.Frame(screen, *this); }, 100000);
    EXPECT_EQ(bot.firstLevel, FirstLevelOfDifficulty(difficulty));
    EXPECT_EQ(bot.levelsSeen, bot.levelCount) << "levels" << bot.levels;
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "comets-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    EXPECT_EQ(settings.mapPieces[CometsScreen::MapPiece], 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, CometsAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
