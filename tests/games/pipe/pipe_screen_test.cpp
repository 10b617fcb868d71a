// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/pipe/pipe_screen.h"
#include "platform/virtual_keys.h"

using namespace plumber;

namespace {

// The pipe game run alone, with sound and music over the built volumes, so that the water's
// loop and the tracks can be watched.
class PipeScreenTest : public GameWithSoundTest {
protected:
    static std::string NextTrack() { return CurrentMusicPlayer() ? CurrentMusicPlayer()->NextTrack() : ""; }

    // Presses a key in this frame; it goes up in the next.
    void Press(int key)
    {
        TestWindow().QueueKey(key, true);
        keyUp = key;
    }

    bool ReleaseKey()
    {
        if (keyUp == 0) return false;
        TestWindow().QueueKey(keyUp, false);
        keyUp = 0;
        return true;
    }

    int keyUp = 0;
};

// Nobody mends anything: a hole reaches the piston, the pipe stops and bursts, and only a key
// or click brings the game-over dialog, with the water already quiet. "Again" replays the level
// with new holes; the second time the player leaves.
TEST_F(PipeScreenTest, ALostLevelWaitsForTheChildThenReplaysWithNewHolesOrEnds)
{
    auto owned = std::make_unique<PipeScreen>(2, 5u);
    PipeScreen& screen = *owned;
    std::string asked;
    bool waterUnderDialog = false;
    int losses = 0, stillFrames = 0;
    std::array<int8_t, MaxSegments> holesBefore {};
    screen.Flow().runDialog = [&](const char* scene) {
        asked += std::string(asked.empty() ? "" : " ") + scene;
        waterUnderDialog = waterUnderDialog || screen.WaterRunning();
        EXPECT_GE(stillFrames, 10) << "the dialog waits for a key or a click";
        holesBefore = screen.Game().holes;
        return ++losses == 1 ? 1 : 2;
    };
    int64_t stoppedAt = -1;
    bool replayed = false, waterAfterReplay = false;
    TestWindow().maxFrames = 20000;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(2);
        if (ReleaseKey() || ReleaseButton()) return;
        const PipeGame& game = screen.Game();
        if (losses == 1 && !replayed) {
            replayed = true;
            EXPECT_FALSE(game.lost);
            EXPECT_LT(game.position, 20);
            EXPECT_NE(game.holes, holesBefore) << "a replayed level gets new holes";
            waterAfterReplay = screen.WaterRunning();
        }
        if (!game.lost) return;
        if (stoppedAt != game.position) {
            stoppedAt = game.position;
            stillFrames = 0;
            return;
        }
        // The pipe stands; the dialog waits for the child: Space the first time, a click the second.
        if (++stillFrames < 10) return;
        if (losses == 0) Press(vk::Space);
        else Click(300, 400);
    };
    FrameLoop(std::move(owned), false);
    TestWindow().script = nullptr;
    EXPECT_EQ(asked, "common-gameover common-gameover");
    EXPECT_FALSE(waterUnderDialog) << "the water stops before the dialog";
    EXPECT_TRUE(waterAfterReplay);
    EXPECT_EQ(NextTrack(), "birds.mp3");
}

// Pause and F1 freeze the pipe (the banner says so); Escape leaves at once, also while paused,
// with the water stopped and the birds' music on.
TEST_F(PipeScreenTest, PauseFreezesThePipeAndEscapeLeavesAtAnyMoment)
{
    auto owned = std::make_unique<PipeScreen>(1, 9u);
    PipeScreen& screen = *owned;
    int frame = 0;
    int64_t pausedAt = -1;
    TestWindow().maxFrames = 2000;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(2);
        if (ReleaseKey()) return;
        ++frame;
        const int64_t position = screen.Game().position;
        if (frame == 20) {
            EXPECT_EQ(NextTrack(), "pipe.mp3");
            EXPECT_TRUE(screen.WaterRunning());
            Press(vk::Pause);
        } else if (frame == 22) {
            EXPECT_TRUE(screen.Paused());
            pausedAt = position;
        } else if (frame == 40) {
            EXPECT_EQ(position, pausedAt) << "nothing moves while paused";
            Press(vk::F1);
        } else if (frame == 45) {
            EXPECT_FALSE(screen.Paused());
            EXPECT_GT(position, pausedAt);
            Press(vk::Pause);
        } else if (frame == 50) {
            Press(vk::Escape);
        }
    };
    FrameLoop(std::move(owned), false);
    TestWindow().script = nullptr;
    EXPECT_GE(frame, 50);
    EXPECT_LT(frame, 55) << "Escape ends the game at once, also paused";
    EXPECT_EQ(NextTrack(), "birds.mp3");
}

} // namespace
