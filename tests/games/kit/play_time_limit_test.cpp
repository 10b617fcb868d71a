// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "games/autoplay.h"
#include "games/twins/twins_bot.h"
#include "games/twins/twins_screen.h"
#include "shell/play_time.h"

namespace {

class PlayTimeLimitTest : public AutoplayTest {
protected:
    void TearDown() override
    {
        playTime.Start(0);
        AutoplayTest::TearDown();
    }
};

// The time runs out at the first tick of the first level (the limit's clock shortened to one
// tick, since a lucky deal can win the first level within a second): the child finishes the
// level, is not asked about the next one, and the hub then walks to bed.
TEST_F(PlayTimeLimitTest, TheRunningLevelEndsThenTheWalkLeadsToTheGoodNightScene)
{
    constexpr int LimitTicks = 1;
    twins_bot::Bot bot;
    bool limitSet = false;
    int gameTicksAfterTimeUp = 0;
    std::vector<std::string> scenesAfterGame;
    PlayFromHub<TwinsScreen>(
        '8', 0,
        [&](TwinsScreen& screen) {
            if (!limitSet) playTime.StartTicks(LimitTicks);
            limitSet = true;
            if (playTime.Up()) ++gameTicksAfterTimeUp;
            return bot.Frame(screen, *this);
        },
        20000,
        [&](HubScreen& hub) {
            const std::string name = hub.Scene() ? hub.Scene()->Name() : std::string();
            if (scenesAfterGame.empty() || scenesAfterGame.back() != name) scenesAfterGame.push_back(name);
            return name == "a_exit01";
        });
    EXPECT_TRUE(playTime.Up());
    EXPECT_GT(gameTicksAfterTimeUp, 0) << "the level went on after the time was up";
    EXPECT_EQ(bot.levelsSeen, 1) << "the game ended with its first level";
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "common-nextlevel"), 0) << Dialogs();
    ASSERT_FALSE(scenesAfterGame.empty());
    EXPECT_EQ(scenesAfterGame.back(), "a_exit01");
}

} // namespace
