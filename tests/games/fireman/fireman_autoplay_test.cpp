// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/fireman/fireman_bot.h"
#include "games/fireman/fireman_screen.h"
#include "games/kit/level_run.h"
#include "base/exception.h"
#include "graphics/bitmap.h"

using namespace fireman;

namespace {

class FiremanAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (fireman_bot.h) puts out every fire, so it wins every level at each difficulty. Every
// difficulty, the easiest too, has fires on the top floor as well.
TEST_P(FiremanAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    fireman_bot::Bot bot;
    bool topFloorFire = false;
    PlayFromHub<FiremanScreen>('5', difficulty, [&](FiremanScreen& screen) {
        const FiremanGame& game = screen.Game();
        for (int fire = 0; fire < MaxFires; ++fire) {
            if (game.Visible(fire) && game.fires[fire].window < FirstLowerWindow) topFloorFire = true;
        }
        return bot.Frame(screen, *this);
    }, 100000);
    EXPECT_TRUE(topFloorFire) << "no fire on the top floor at difficulty " << difficulty;
    EXPECT_EQ(bot.firstLevel, FirstLevelOfDifficulty(difficulty));
    EXPECT_EQ(bot.levelsSeen, 4) << "levels" << bot.levels;
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "fireman-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    EXPECT_EQ(settings.mapPieces[FiremanScreen::MapPiece], 1);
    // Back in the playroom the pointer is the hub's again (over a poster it is "mouse_go").
    EXPECT_FALSE(SameNameIgnoringCase(CurrentGameCursor()->Name(), "fireman\\exting")) << "the extinguisher is put away";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FiremanAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
