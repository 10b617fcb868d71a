// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "games/autoplay.h"
#include "games/comets/comets_bot.h"
#include "games/comets/comets_screen.h"
#include "games/kit/level_run.h"

using namespace comets;

namespace {

class CometsAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (comets_bot.h) catches every comet, so it wins every level at each difficulty,
// whatever the comets do: three seeds give three different skies.
TEST_P(CometsAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    for (unsigned seed : { 1u, 2u, 3u }) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::srand(seed);
        for (int& piece : settings.mapPieces) piece = 0;
        dialogs.clear();
        comets_bot::Bot bot;
        PlayFromHub<CometsScreen>('1', difficulty, [&](CometsScreen& screen) { return bot.Frame(screen, *this); }, 100000);
        EXPECT_EQ(bot.firstLevel, FirstLevelOfDifficulty(difficulty));
        EXPECT_EQ(bot.levelsSeen, bot.levelCount) << "levels" << bot.levels;
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.front(), "comets-gameinfo");
        EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
        EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
        EXPECT_EQ(settings.mapPieces[CometsScreen::MapPiece], 1);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, CometsAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
