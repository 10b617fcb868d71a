// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/computer/computer_bot.h"
#include "games/computer/computer_screen.h"
#include "games/game_watch.h"

using namespace computer;
using watch::Becomes;
using watch::SoundCue;

namespace {

// Plays the quiz up to the start of level 3 under a watch plan, which pairs each sound and picture
// with the quiz state that should bring it. The play callback first makes one wrong answer on
// purpose, because the angry computer, the "wrong" sound and the hidden number come from that
// alone, and then leaves the rest to the bot. The sound and moment conditions read the same Quiz
// that the callback plays.
class ComputerWatchTest : public GameWatchTest {};

bool Choosing(ComputerScreen& screen) { return screen.Game().state == QuizState::Choosing; }

// The quiz's first exercise is answered wrong (answer 1), the rest right, up to the start of
// level 3: the piece comes with level 2, the computer's cross face hides the wrong number.
TEST_F(ComputerWatchTest, SoundsPicturesAndTheMapPieceOfLevelTwo)
{
    computer_bot::Bot bot;
    bool wrongGiven = false;
    watch::Plan<ComputerScreen> plan {
        .name = "computer",
        .key = 'E',
        .play = [&](ComputerScreen& screen, BotHands& hands) {
            // The bot also gets the frames in which nothing can be clicked, so it sees the levels
            // change before the wrong answer is given.
            if (wrongGiven || !Choosing(screen)) return bot.Frame(screen, hands);
            // Works on a copy moved one step ahead, because the numbers drift in the tick that
            // takes the click. The running quiz is left as it is.
            Quiz next = screen.Game();
            next.MoveAnswers();
            const Answer& wrong = next.answers[1];
            const int x = static_cast<int>(wrong.x) + wrong.width / 2, y = static_cast<int>(wrong.y) + wrong.height / 2;
            // A later number floating over this spot would take the click. Then nothing is clicked
            // and wrongGiven stays false, so the next frame tries again with new positions.
            if (next.AnswerAt(x, y) == 1) hands.Click(x, y), wrongGiven = true;
            return 1;
        },
        .leave = watch::OnceLevelStarts<ComputerScreen>(3),
        .music = "computer",
        .musicOnEscape = "birds",
        .sounds = {
            { "a number is clicked", Becomes<ComputerScreen>([](ComputerScreen& s) { return s.Game().state == QuizState::Flying; }),
              SoundCue("Computer\\click") },
            { "the right number lands", Becomes<ComputerScreen>([](ComputerScreen& s) { return s.Game().happyFrame >= 0; }), SoundCue("good") },
            { "a wrong number lands", Becomes<ComputerScreen>([](ComputerScreen& s) { return s.Game().angryFrame >= 0; }), SoundCue("wrong") },
        },
        .moments = {
            { "level1", [](ComputerScreen& s, int ordinal) { return ordinal == 1 && Choosing(s); } },
            { "wrong-number-hidden", [](ComputerScreen& s, int) { return s.Game().hideChosen; } },
            { "level2", [](ComputerScreen& s, int ordinal) { return ordinal == 2 && Choosing(s); } },
        },
    };
    Watch(plan);
    constexpr int MapPiece = 2, AwardLevel = 2;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
