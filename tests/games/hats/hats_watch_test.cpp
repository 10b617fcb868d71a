// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/hats/hats_screen.h"

using namespace hats;
using watch::Becomes;

namespace {

// Plays the hats game through a scripted watch plan that also lists the sounds, pictures and music
// to expect. The play callback looks at the game's phase, turn and button hat and clicks a hat
// only while a guess is awaited. The cues and moments watch the same game state, so each one is
// tied to a change of phase, timer or lives rather than to a frame number.
class HatsWatchTest : public GameWatchTest {};

Phase PhaseOf(HatsScreen& screen) { return screen.Game().phase; }

// The first turn is guessed right, the second wrong once and then right; the game is left as
// the third turn shows its button. The shell game gives no map piece.
TEST_F(HatsWatchTest, SoundsPicturesAndNoMapPiece)
{
    constexpr int TicksPerFrame = 2;
    constexpr int WrongTurn = 2;
    // Shared by all calls of the play callback. Without it the second turn would get the same
    // wrong hat again and again, and a third turn would never come.
    bool wrongGiven = false;
    // The callbacks hold references to the locals above, so the plan must be run inside this test.
    watch::Plan<HatsScreen> plan {
        .name = "hats",
        .key = '7',
        .play = [&](HatsScreen& screen, BotHands& hands) {
            const ShellGame& game = screen.Game();
            if (game.phase != Phase::WaitingForGuess) return TicksPerFrame;
            int pick = game.buttonHat;
            if (game.turn == WrongTurn && !wrongGiven) {
                // The neighbour by index, wrapping round: with the button under hat 2 the pick is
                // hat 0.
                pick = (game.buttonHat + 1) % HatCount;
                wrongGiven = true;
            }
            // The hat's own position is used, because after a shuffle its index no longer tells
            // where it stands.
            hands.Click(static_cast<int>(game.hats[pick].x), static_cast<int>(game.hats[pick].y));
            return TicksPerFrame;
        },
        .leave = [](HatsScreen& screen, int) { return screen.Game().turn > WrongTurn + 1; },
        .music = "hats",
        .musicOnEscape = "birds",
        .sounds = {
            { "the shuffle starts", Becomes<HatsScreen>([](HatsScreen& s) { return PhaseOf(s) == Phase::Shuffling; }),
              watch::LoopCue("Hats\\shake") },
            { "the shuffle ends", Becomes<HatsScreen>([](HatsScreen& s) { return PhaseOf(s) == Phase::WaitingForGuess && !s.Game().hats[0].lifted
                                                                                && !s.Game().hats[1].lifted && !s.Game().hats[2].lifted; }),
              watch::StopCue("Hats\\shake") },
            { "the button is found", Becomes<HatsScreen>([](HatsScreen& s) { return PhaseOf(s) == Phase::Lowering; }), watch::SoundCue("good") },
            { "a wrong hat is lifted", watch::Rises<HatsScreen, int>([](HatsScreen& s) { return -s.Game().lives; }), watch::SoundCue("wrong") },
        },
        .moments = {
            // The button's hat has only begun to rise: the hat still hides the button.
            { "button-hat-rising", [](HatsScreen& s, int) { return PhaseOf(s) == Phase::ShowingButton && s.Game().timer <= 54; } },
            { "button-shown", [](HatsScreen& s, int) { return PhaseOf(s) == Phase::ShowingButton && s.Game().timer <= 30; } },
            { "wrong-hat-up", [](HatsScreen& s, int) { return PhaseOf(s) == Phase::WaitingForGuess && s.Game().lives < StartSpareLives; } },
            { "guessed-hat-rising", [](HatsScreen& s, int) { return PhaseOf(s) == Phase::Lifting && s.Game().timer <= 24; } },
        },
    };
    Watch(plan);
    ExpectNoMapPiece();
}

} // namespace
