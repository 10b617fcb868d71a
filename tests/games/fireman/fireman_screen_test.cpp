// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "base/exception.h"
#include "games/autoplay.h"
#include "games/fireman/fireman_screen.h"
#include "graphics/bitmap.h"
#include "platform/virtual_keys.h"
#include "shell/frame_loop.h"

using namespace fireman;

namespace {

// A spot of open sky right of the house, and where the extinguisher's red body lies from the
// mouse.
constexpr int SkyX = 560, SkyY = 200;
constexpr int BodyDx = 24, BodyDy = 26;

// The fireman's game on the demo data with sound and music; the music player runs without
// its thread, so the track it would play next is read back exactly.
class FiremanScreenTest : public GameWithSoundTest {
protected:
    static std::string Pointer() { return CurrentGameCursor() ? CurrentGameCursor()->Name() : ""; }

    // Runs a game; every frame moves the clock by `ticks` and then calls `frame` with the frame
    // number, from 1. Keys and buttons pressed there go up in the next frame. The level dialogs
    // answer from `answers` in turn (0 when they run out) without showing, noting the pointer.
    int Run(int difficulty, const std::function<void(int, FiremanScreen&)>& frame, int ticks = 1, std::vector<int> answers = {})
    {
        auto owned = std::make_unique<FiremanScreen>(difficulty);
        FiremanScreen& screen = *owned;
        screen.Flow().runDialog = [this, answers, next = size_t(0)](const char* scene) mutable {
            dialogs.push_back(scene);
            pointers.push_back(Pointer());
            return next < answers.size() ? answers[next++] : 0;
        };
        const int firstFrame = TestWindow().frames + 1;
        TestWindow().maxFrames = firstFrame + 20000;
        TestWindow().script = [&](int number) {
            for (int key : keysDown) TestWindow().QueueKey(key, false);
            keysDown.clear();
            ReleaseButton();
            Clock().AdvanceTicks(ticks);
            frame(number - firstFrame + 1, screen);
        };
        int result = -1;
        try {
            result = FrameLoop(std::move(owned), true);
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
    std::vector<std::string> pointers;
};

TEST_F(FiremanScreenTest, EscapeEndsTheGameAtAnyMomentWithTheBirds)
{
    struct Case {
        const char* moment;
        int frame;
        bool pausedBefore;
    } cases[] = {
        { "at once", 1, false },
        { "before the first fire", 60, false },
        { "while a fire burns", 150, false },
        { "while paused", 150, true },
    };
    for (const Case& c : cases) {
        dialogs.clear();
        int endedAt = -1;
        const int result = Run(1, [&](int frame, FiremanScreen& screen) {
            if (frame == 1) {
                EXPECT_EQ(NextTrack(), "fireman") << c.moment;
                EXPECT_EQ(Pointer(), "fireman\\exting") << c.moment;
            }
            if (c.pausedBefore && frame == c.frame - 10) Press(vk::F1);
            if (frame == c.frame - 1) { EXPECT_EQ(screen.Paused(), c.pausedBefore) << c.moment; }
            if (frame == c.frame) Press(vk::Escape);
            // The key goes down in the frame after the one that pressed it.
            if (frame > c.frame + 1 && endedAt < 0) endedAt = frame;
        });
        EXPECT_EQ(result, 0) << c.moment;
        EXPECT_EQ(endedAt, -1) << c.moment << ": the game went on after Escape";
        EXPECT_EQ(NextTrack(), "birds") << c.moment;
        EXPECT_EQ(Pointer(), "mouse") << c.moment;
        EXPECT_TRUE(dialogs.empty()) << c.moment;
    }
}

TEST_F(FiremanScreenTest, PauseFreezesTheFiresAndHidesTheExtinguisher)
{
    int timer = 0;
    uint16_t body = 0;
    Run(1, [&](int frame, FiremanScreen& screen) {
        const Fire& fire = screen.Game().fires[0];
        if (frame == 1) TestWindow().QueueMouseMove(SkyX, SkyY);
        if (frame == 20) {
            body = TestWindow().Pixel(SkyX + BodyDx, SkyY + BodyDy);
            timer = fire.timer;
            Press(vk::Pause);
        }
        if (frame > 22 && frame < 80) {
            EXPECT_TRUE(screen.Paused());
            EXPECT_EQ(fire.timer, timer);
        }
        if (frame == 30) { EXPECT_NE(TestWindow().Pixel(SkyX + BodyDx, SkyY + BodyDy), body) << "the pointer is hidden"; }
        if (frame == 80) Press(vk::Pause);
        if (frame == 85) {
            EXPECT_FALSE(screen.Paused());
            EXPECT_LT(fire.timer, timer);
            EXPECT_EQ(TestWindow().Pixel(SkyX + BodyDx, SkyY + BodyDy), body) << "the pointer is back";
            Press(vk::Escape);
        }
    });
}

TEST_F(FiremanScreenTest, WastedChargesLoseTheLevelWhichCanBePlayedAgain)
{
    // Five clicks into the sky use up the charges; 90 ticks later the game over comes. The
    // first is answered with a replay, the second with an end.
    int replays = 0;
    int lastShots = -1;
    const int result = Run(3, [&](int frame, FiremanScreen& screen) {
        const FiremanGame& game = screen.Game();
        if (game.level.shots > lastShots && lastShots >= 0) {
            ++replays;
            EXPECT_EQ(screen.Level(), 5);
            EXPECT_EQ(Pointer(), "fireman\\exting") << "the extinguisher is back";
        }
        lastShots = game.level.shots;
        if (frame % 4 == 0 && game.level.shots > 0) Click(SkyX, SkyY);
    }, 1, { 1, 2 });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(Dialogs(), "common-gameover common-gameover");
    EXPECT_EQ(pointers, (std::vector<std::string> { "mouse", "mouse" })) << "the dialogs show the ordinary pointer";
    EXPECT_EQ(NextTrack(), "birds");
    EXPECT_EQ(Pointer(), "mouse");
}

} // namespace
