// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/twins/twins_screen.h"
#include "platform/virtual_keys.h"

using namespace twins;

namespace {

// The screen on the built data, with sound and music.
class TwinsScreenTest : public GameWithSoundTest {
protected:
    void SetUp() override
    {
        GameWithSoundTest::SetUp();
        ASSERT_NE(CurrentMusicPlayer(), nullptr);
    }

};

// The magician's tune plays; Escape while a wrong pair shows ends the game at once with
// "birds"; the next game takes the first click without waiting for the old pair to turn back.
TEST_F(TwinsScreenTest, EscapeDuringAWrongPairLeavesNothingForTheNextGame)
{
    for (int run = 0; run < 2; ++run) {
        auto owned = std::make_unique<TwinsScreen>();
        TwinsScreen& screen = *owned;
        int step = 0;
        std::string music;
        bool turnedAtOnce = false;
        TestWindow().maxFrames = TestWindow().frames + 200;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            if (ReleaseButton()) return;
            const TwinsGame& game = screen.Game();
            const TwinsLevel& level = game.Level();
            auto click = [&](int column, int row) {
                int x = 0, y = 0;
                game.CellCorner(column, row, x, y);
                Click(x + 5, y + 5);
            };
            if (step == 0) music = CurrentMusicPlayer()->NextTrack();
            if (run == 1) {
                if (step++ == 0) return click(0, 0);
                if (step == 2) turnedAtOnce = !game.At(0, 0).covered;
                // A key needs a poll up before it can be pressed again.
                TestWindow().QueueKey(vk::Escape, step % 2 == 1);
                return;
            }
            if (step == 0) return ++step, click(0, 0);
            if (step == 1) {
                // A card unlike the first one.
                for (int column = 0; column < level.mapWidth; ++column) {
                    for (int row = 0; row < level.mapHeight; ++row) {
                        if (game.At(column, row).picture != game.At(0, 0).picture) return ++step, click(column, row);
                    }
                }
            }
            if (step == 2 && game.MismatchTimer() > 0) {
                ++step;
                TestWindow().QueueKey(vk::Escape, true);
            }
        };
        try {
            FrameLoop(std::move(owned), true);
        } catch (const ExceptionQuit&) {
            TestWindow().script = nullptr;
            FAIL() << "run " << run << " did not end; step " << step;
        }
        TestWindow().QueueKey(vk::Escape, false);
        EXPECT_EQ(music, "twins.mp3");
        EXPECT_EQ(CurrentMusicPlayer()->NextTrack(), "birds.mp3");
        if (run == 0) { EXPECT_EQ(step, 3) << "the game ended while the wrong pair showed"; }
        if (run == 1) { EXPECT_TRUE(turnedAtOnce); }
    }
    TestWindow().script = nullptr;
}

} // namespace
