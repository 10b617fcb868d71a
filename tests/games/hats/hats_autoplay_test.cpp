// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/autoplay.h"
#include "games/hats/hats_bot.h"
#include "games/hats/hats_screen.h"

using namespace hats;

namespace {

class HatsAutoplayTest : public AutoplayTest {};

// The bot (hats_bot.h) follows the button for seven turns, then loses, takes "again" and
// leaves the new game with Escape.
TEST_F(HatsAutoplayTest, TheBotFollowsTheButtonThenLosesAndLeaves)
{
    using Bot = hats_bot::Bot;
    Bot bot;
    PlayFromHub<HatsScreen>('7', 0, [&](HatsScreen& screen) { return bot.Frame(screen, *this); });
    EXPECT_EQ(bot.stage, Bot::Stage::Left);
    EXPECT_EQ(Dialogs(), "hats-gameinfo common-gameover");
    EXPECT_EQ(bot.highestTurn, Bot::RightTurns + 2) << "seven right guesses, then three turns of losing";
    EXPECT_EQ(bot.lowestLives, 0) << "the game ends at the wrong guess with no spare life left";
    EXPECT_EQ(bot.livesAfter, 2) << "the dialog's \"again\" starts a new game";
    EXPECT_EQ(bot.turnAfter, 1);
}

} // namespace
