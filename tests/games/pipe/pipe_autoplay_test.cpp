// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/pipe/pipe_bot.h"
#include "games/pipe/pipe_screen.h"
#include "scene/target_size.h"

using namespace plumber;

namespace {

class PipeAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot (pipe_bot.h) mends every hole at the first try, at each difficulty, whatever the
// holes: the game draws them from the clock, so three start times give three different pipes.
// A child clicks a hole's segment across the pipe's height: every level's segments are wide
// enough for that.
TEST_P(PipeAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    for (int start : { 0, 7, 19 }) {
        SCOPED_TRACE("started " + std::to_string(start) + " ticks later");
        Clock().AdvanceTicks(start);
        for (int& piece : settings.mapPieces) piece = 0;
        dialogs.clear();
        pipe_bot::Bot bot;
        PlayFromHub<PipeScreen>('D', difficulty, [&](PipeScreen& screen) {
            EXPECT_GE(screen.Game().level.segmentWidth, MinTargetSide) << "level " << screen.Level();
            return bot.Frame(screen, *this);
        }, 20000);
        EXPECT_EQ(bot.holeKinds, HoleKinds(difficulty));
        EXPECT_EQ(bot.missingButtons, "") << "no patch button for these kinds";
        EXPECT_EQ(bot.levelsSeen, 5);
        EXPECT_EQ(Dialogs(), "pipe-gameinfo difficulty common-nextlevel common-nextlevel common-nextlevel common-nextlevel common-winner");
        EXPECT_EQ(bot.clicksOnHoles, bot.holesSeen) << "every hole mended at the first try";
        EXPECT_EQ(settings.mapPieces[PipeScreen::MapPiece], 1);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, PipeAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
