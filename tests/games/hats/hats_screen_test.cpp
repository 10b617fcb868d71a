// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/hats/hats_screen.h"
#include "platform/virtual_keys.h"

using namespace hats;

namespace {

class HatsScreenTest : public GameWithSoundTest {
protected:
    static std::string NextTrack() { return CurrentMusicPlayer() ? CurrentMusicPlayer()->NextTrack() : ""; }
};

// The shaking sound loops while the hats move and stops when they stand still; a pause longer
// than the showing of the button ends the showing at once when the game resumes; Escape ends
// the game with the birds' music.
TEST_F(HatsScreenTest, TheShakeFollowsTheShuffleAndThePauseLetsThePhaseTimeRun)
{
    auto owned = std::make_unique<HatsScreen>(3u);
    HatsScreen& screen = *owned;
    int frame = 0, shakingFrames = 0, quietShuffleFrames = 0, keyUp = 0;
    bool sawGuessPhase = false, shakeAtGuess = true;
    Phase phaseAfterPause = Phase::ShowingButton;
    TestWindow().maxFrames = 5000;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(1);
        if (keyUp) {
            TestWindow().QueueKey(keyUp, false);
            keyUp = 0;
            return;
        }
        ++frame;
        const ShellGame& game = screen.Game();
        if (frame == 1) {
            EXPECT_EQ(NextTrack(), "hats.mp3");
            TestWindow().QueueKey(keyUp = vk::Pause, true);
        } else if (frame == 80) {
            EXPECT_TRUE(screen.Paused());
            EXPECT_EQ(game.phase, Phase::ShowingButton);
            EXPECT_EQ(game.timer, -1) << "the phase timer ran on under the pause";
            TestWindow().QueueKey(keyUp = vk::F1, true);
        } else if (frame == 82) {
            phaseAfterPause = game.phase;
        } else if (frame > 82 && !sawGuessPhase) {
            if (game.phase == Phase::Shuffling) (screen.ShakeRunning() ? shakingFrames : quietShuffleFrames)++;
            if (game.phase == Phase::WaitingForGuess) {
                sawGuessPhase = true;
                shakeAtGuess = screen.ShakeRunning();
                TestWindow().QueueKey(keyUp = vk::Escape, true);
            }
        }
    };
    FrameLoop(std::move(owned), false);
    TestWindow().script = nullptr;
    EXPECT_EQ(phaseAfterPause, Phase::Shuffling);
    EXPECT_TRUE(sawGuessPhase);
    EXPECT_GT(shakingFrames, 100);
    EXPECT_EQ(quietShuffleFrames, 0);
    EXPECT_FALSE(shakeAtGuess);
    EXPECT_EQ(NextTrack(), "birds.mp3");
}

} // namespace
