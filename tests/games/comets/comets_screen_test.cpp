// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/comets/comets_screen.h"
#include "platform/virtual_keys.h"
#include "base/exception.h"
#include "shell/frame_loop.h"

using namespace comets;

namespace {

// The comets game on the demo data with sound and music; the music player runs without its
// thread, so the track it would play next is read back exactly.
class CometsScreenTest : public GameWithSoundTest {
protected:
    // Runs a game; every frame moves the clock by `ticks` and then calls `frame` with the frame
    // number, from 1. A key pressed there goes up in the next frame. The level dialogs answer
    // from `answers` in turn (0 when they run out) without showing.
    int Run(int difficulty, const std::function<void(int, CometsScreen&)>& frame, int ticks = 1, std::vector<int> answers = {})
    {
        auto owned = std::make_unique<CometsScreen>(difficulty);
        CometsScreen& screen = *owned;
        screen.Flow().runDialog = [this, &screen, answers, next = size_t(0)](const char* scene) mutable {
            dialogs.push_back(scene);
            engineInDialogs.push_back(screen.EngineRunning());
            return next < answers.size() ? answers[next++] : 0;
        };
        const int firstFrame = TestWindow().frames + 1;
        TestWindow().maxFrames = firstFrame + 20000;
        TestWindow().script = [&](int number) {
            for (int key : keysDown) TestWindow().QueueKey(key, false);
            keysDown.clear();
            Clock().AdvanceTicks(ticks);
            frame(number - firstFrame + 1, screen);
        };
        int result = -1;
        try {
            result = FrameLoop(std::move(owned), false);
        } catch (const Exception& error) {
            ADD_FAILURE() << error.Text();
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "the game did not end";
        }
        TestWindow().script = nullptr;
        return result;
    }

    void Press(int key)
    {
        TestWindow().QueueKey(key, true);
        keysDown.push_back(key);
    }

    std::vector<int> keysDown;
    std::vector<bool> engineInDialogs;
};

TEST_F(CometsScreenTest, EscapeEndsTheGameAtAnyMomentWithTheBirds)
{
    struct Case {
        const char* moment;
        int frame;
        bool pausedBefore;
    } cases[] = {
        { "at once", 1, false },
        { "while the comet waits", 50, false },
        { "while a comet flies", 200, false },
        { "while paused", 200, true },
    };
    for (const Case& c : cases) {
        dialogs.clear();
        int endedAt = -1;
        const int result = Run(1, [&](int frame, CometsScreen& screen) {
            if (frame == 1) { EXPECT_EQ(NextTrack(), "comets") << c.moment; }
            if (frame == c.frame) { EXPECT_TRUE(screen.EngineRunning()) << c.moment; }
            if (c.pausedBefore && frame == c.frame - 10) Press(vk::Pause);
            if (frame == c.frame) Press(vk::Escape);
            // The key goes down in the frame after the one that pressed it.
            if (frame > c.frame + 1 && endedAt < 0) endedAt = frame;
            if (frame == c.frame - 1) { EXPECT_EQ(screen.Paused(), c.pausedBefore) << c.moment; }
        });
        EXPECT_EQ(result, 0) << c.moment;
        EXPECT_EQ(endedAt, -1) << c.moment << ": the game went on after Escape";
        EXPECT_EQ(NextTrack(), "birds") << c.moment;
        EXPECT_TRUE(dialogs.empty()) << c.moment;
    }
}

TEST_F(CometsScreenTest, PauseAndF1FreezeTheSkyUntilPressedAgain)
{
    for (int key : { vk::Pause, vk::F1 }) {
        float cometX = 0, netY = 0;
        Run(1, [&](int frame, CometsScreen& screen) {
            const CometsGame& game = screen.Game();
            if (frame == 150) {
                TestWindow().QueueMouseMove(300, 440);
                TestWindow().QueueButton(WindowEvent::Button::Left, true, 300, 440);
            }
            if (frame == 151) TestWindow().QueueButton(WindowEvent::Button::Left, false, 300, 440);
            if (frame == 153) {
                Press(key);
                cometX = game.cometX;
                netY = game.netY;
                ASSERT_GT(netY, FreeNetY) << "the net is flying";
            }
            if (frame > 155 && frame < 200) {
                EXPECT_TRUE(screen.Paused());
                EXPECT_EQ(game.cometX, cometX);
                EXPECT_EQ(game.netY, netY);
            }
            if (frame == 200) Press(key);
            if (frame == 205) {
                EXPECT_FALSE(screen.Paused());
                EXPECT_NE(game.cometX, cometX);
                EXPECT_LT(game.netY, netY);
                Press(vk::Escape);
            }
        });
    }
}

TEST_F(CometsScreenTest, TheMissAfterTheLastSpareCometEndsTheLevelAndItCanBePlayedAgain)
{
    // Nobody shoots: the comet after the levels file's spare ones is the one too many. The first
    // game over is answered with a replay, the second with an end.
    const int spare = LoadCometsLevels().rules.lives;
    // The replay may begin at any of a frame's ticks, and the rest of them run on.
    constexpr int TicksPerFrame = 5;
    int replayedAt = -1;
    int comets = 0;
    const int result = Run(2, [&](int, CometsScreen& screen) {
        const CometsGame& game = screen.Game();
        if (dialogs.size() == 1 && replayedAt < 0) {
            replayedAt = game.level;
            EXPECT_EQ(game.lives, spare);
            EXPECT_EQ(game.cometsLaunched, 1);
            EXPECT_GT(game.startDelay, StartDelay - TicksPerFrame) << "the replay starts afresh";
        }
        if (dialogs.empty()) comets = game.cometsLaunched;
    }, TicksPerFrame, { 1, 2 });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(comets, spare + 1);
    EXPECT_EQ(replayedAt, 3);
    EXPECT_EQ(Dialogs(), "common-gameover common-gameover");
    EXPECT_EQ(engineInDialogs, (std::vector<bool> { false, false })) << "the engine stops for the dialog";
    EXPECT_EQ(NextTrack(), "birds");
}

} // namespace
