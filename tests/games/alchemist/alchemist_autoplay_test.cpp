// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/alchemist/alchemist_bot.h"
#include "games/alchemist/alchemist_screen.h"
#include "games/autoplay.h"

using namespace alchemist;

namespace {

// Lets the bot play the alchemist's game from the hub at difficulties 1, 2 and 3, then checks the
// levels passed, the dialogs shown and the map piece earned.
class AlchemistAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (alchemist_bot.h) wins every level at each difficulty without losing one.
TEST_P(AlchemistAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    alchemist_bot::Bot bot;
    PlayFromHub<AlchemistScreen>('0', difficulty, [&](AlchemistScreen& screen) { return bot.Frame(screen, *this); });
    // The bot counts a level each time the number changes, starting from 0, so level 1 counts too.
    EXPECT_EQ(bot.levelsSeen, 6) << "levels began at" << bot.levelTicks;
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "alchemist-gameinfo");
    EXPECT_EQ(dialogs[1], "difficulty");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    // The run starts from the hub, so this also shows that the win reaches the shared settings.
    EXPECT_EQ(settings.mapPieces[AlchemistScreen::MapPiece], 1);
    RecordProperty("levelTicks", bot.levelTicks);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, AlchemistAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
