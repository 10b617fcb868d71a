// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/autoplay.h"
#include "games/train/train_bot.h"
#include "games/train/train_screen.h"
#include "scene/target_size.h"

using namespace train;

namespace {

class TrainAutoplayTest : public AutoplayTest {};

// The bot (train_bot.h) sets the switches so that the locomotive picks up every cargo. Every
// switch a child clicks on the way is big enough for a small hand.
TEST_F(TrainAutoplayTest, TheBotWinsEveryLevel)
{
    train_bot::Bot bot;
    PlayFromHub<TrainScreen>('F', 0, [&](TrainScreen& screen) {
        for (const TrainSwitch& trainSwitch : screen.Game().level.switches) {
            for (const SwitchMode& mode : trainSwitch.modes) {
                if (mode.picture.empty()) continue;
                EXPECT_GE(mode.width, MinTargetSide) << "level " << screen.Level() << ", " << mode.picture;
                EXPECT_GE(mode.height, MinTargetSide) << "level " << screen.Level() << ", " << mode.picture;
            }
        }
        return bot.Frame(screen, *this);
    }, 100000);
    EXPECT_EQ(bot.levelsSeen, 5);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "train-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[TrainScreen::MapPiece], 1);
}

} // namespace
