// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/autoplay.h"
#include "games/cook/cook_screen.h"
#include "platform/virtual_keys.h"
#include "shell/game_timer.h"

using namespace cook;

namespace {

class CookScreenTest : public AutoplayTest {};

// A cook who does nothing: the first pig reaches him and the level is lost. The game-over
// dialog answered with 1 plays the same level again, uncut pigs and all; Pause freezes the
// pigs and the banner goes on; F1 lets them go; Escape during the level's end leaves at once,
// without a dialog.
TEST_F(CookScreenTest, LosingReplayingPausingAndLeaving)
{
    enum class Stage { FirstLoss, Replay, Paused, Resumed, SecondEnding, Done };
    Stage stage = Stage::FirstLoss;
    int frames = 0, levelAtReplay = 0;
    float frozenAt = -1;
    bool sawBoom = false;
    PlayFromHub<CookScreen>('3', 2, [&](CookScreen& screen) {
        const CookGame& game = screen.Game();
        ++frames;
        auto firstPig = [&]() -> const CookPig* {
            for (const CookPig& pig : game.pigs) {
                if (pig.state != PigFree) return &pig;
            }
            return nullptr;
        };
        switch (stage) {
        case Stage::FirstLoss:
            EXPECT_EQ(screen.Level(), 3) << "difficulty 2 starts at level 3";
            if (game.ending != 0) sawBoom = !game.won;
            if (!dialogs.empty() && dialogs.back() == "common-gameover") stage = Stage::Replay, levelAtReplay = screen.Level();
            return game.ending != 0 ? 1 : GameTimer::MaxTicksPerFrame;
        case Stage::Replay:
            if (game.ending != 0 || !firstPig()) return GameTimer::MaxTicksPerFrame;
            TestWindow().QueueKey(vk::Pause, true);
            stage = Stage::Paused;
            return 1;
        case Stage::Paused:
            TestWindow().QueueKey(vk::Pause, false);
            if (!screen.Paused()) return 1;
            if (frozenAt < 0) {
                frozenAt = firstPig()->position;
                frames = 0;
            }
            EXPECT_EQ(firstPig()->position, frozenAt) << "the pigs stand still while paused";
            if (frames < 30) return GameTimer::MaxTicksPerFrame;
            TestWindow().QueueKey(vk::F1, true);
            stage = Stage::Resumed;
            return 1;
        case Stage::Resumed:
            TestWindow().QueueKey(vk::F1, false);
            if (screen.Paused()) return 1;
            EXPECT_LT(firstPig()->position, frozenAt) << "the pigs walk again";
            stage = Stage::SecondEnding;
            return 1;
        case Stage::SecondEnding:
            if (game.ending < 10) return GameTimer::MaxTicksPerFrame;
            TestWindow().QueueKey(vk::Escape, true);
            stage = Stage::Done;
            return 1;
        case Stage::Done:
            return 1;
        }
        return 1;
    });
    EXPECT_TRUE(sawBoom);
    EXPECT_EQ(levelAtReplay, 3);
    EXPECT_EQ(stage, Stage::Done);
    EXPECT_EQ(Dialogs(), "cook-gameinfo difficulty common-gameover") << "Escape during the ending asks nothing";
    EXPECT_EQ(settings.mapPieces[CookScreen::MapPiece], 0);
}

} // namespace
