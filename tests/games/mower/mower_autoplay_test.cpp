// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/mower/mower_bot.h"
#include "games/mower/mower_screen.h"

using namespace mower;

namespace {

// Lets the bot play the mower game from the hub at each of the three difficulties, then judges the
// run by the bot's own counters, the list of dialogs shown and the map piece won.
class MowerAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (mower_bot.h) cuts all the grass of every level without a wreck.
TEST_P(MowerAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    // Kept outside the callback, so that one bot with its counters and held keys lasts from frame
    // to frame and level to level.
    mower_bot::Bot bot;
    PlayFromHub<MowerScreen>('6', difficulty, [&](MowerScreen& screen) { return bot.Frame(screen, *this); }, 100000);
    EXPECT_EQ(bot.levelsSeen, 4) << "levels began at" << bot.levelTicks;
    EXPECT_EQ(bot.wrecks, 0);
    ASSERT_GE(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0], "mower-gameinfo");
    EXPECT_EQ(dialogs[1], "difficulty");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    EXPECT_EQ(settings.mapPieces[MowerScreen::MapPiece], 1);
    RecordProperty("levelTicks", bot.levelTicks);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, MowerAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
