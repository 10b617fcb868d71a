// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "games/autoplay.h"
#include "games/cook/cook_bot.h"
#include "games/cook/cook_screen.h"

using namespace cook;

namespace {

class CookAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The pigs come in at random, and now and then they come in a way that beats the bot's policy
// (cook_bot.h), so one random sequence proves little either way. Over several seeds the bot
// must finish the game every time (a lost level is played again) and win each level at the
// first go with most of them.
TEST_P(CookAutoplayTest, TheBotWinsEveryLevelWithMostSeeds)
{
    constexpr unsigned Seeds = 3;
    const int difficulty = GetParam();
    // Per level: the seeds that lost it at least once.
    std::map<int, int> seedsLosing;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::srand(seed);
        for (int& piece : settings.mapPieces) piece = 0;
        dialogs.clear();
        ticks = 0;
        TestWindow().frames = 0;
        cook_bot::Bot bot;
        int level = 0, lostAt = 0;
        onDialog = [&](const std::string& name) {
            if (name == "common-gameover" && lostAt != level) ++seedsLosing[level], lostAt = level;
        };
        PlayFromHub<CookScreen>('3', difficulty, [&](CookScreen& screen) {
            level = screen.Level();
            return bot.Frame(screen, *this);
        });
        onDialog = nullptr;
        EXPECT_EQ(bot.levelsSeen, 6) << "levels began at" << bot.levelTicks;
        ASSERT_GE(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[0], "cook-gameinfo");
        EXPECT_EQ(dialogs[1], "difficulty");
        EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
        EXPECT_EQ(settings.mapPieces[CookScreen::MapPiece], 1);
    }
    for (const auto& [level, losing] : seedsLosing) EXPECT_LE(losing, static_cast<int>(Seeds) / 2) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, CookAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
