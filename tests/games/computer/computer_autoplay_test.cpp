// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/computer/computer_bot.h"
#include "games/computer/computer_screen.h"
#include "platform/virtual_keys.h"

using namespace computer;

namespace {

// Plays the computer quiz from the hub with a callback that acts as the player once a frame and
// returns how many ticks to let pass. One test hands the frames to the bot until the game is won,
// then checks the bot's counts, the dialogs shown and the map piece. The other presses Escape once
// in each of three quiz states and checks that the game stops there. Both read the dialogs and
// settings held by the fixture, so the second test clears the dialogs before each round.
class ComputerAutoplayTest : public GameWithSoundTest {};

// The bot (computer_bot.h) never picks a wrong number, so every level asks exactly its number
// of exercises.
TEST_F(ComputerAutoplayTest, TheBotAnswersEveryExerciseOfEveryLevel)
{
    computer_bot::Bot bot;
    PlayFromHub<ComputerScreen>('E', 0, [&](ComputerScreen& screen) { return bot.Frame(screen, *this); });
    EXPECT_EQ(bot.levelsSeen, LastLevel);
    EXPECT_EQ(bot.wrongReactions, 0);
    // Levels 1 to 5 ask ten exercises and levels 6 to 10 fifteen: 50 + 75 = 125. A wrong answer
    // would add an exercise and raise the count.
    EXPECT_EQ(bot.exercises, 5 * 10 + 5 * 15);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "computer-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[ComputerScreen::MapPiece], 1);
}

// Escape ends the quiz at once whatever it is doing: no dialog follows, the hub comes back.
TEST_F(ComputerAutoplayTest, EscapeEndsTheQuizAtAnyMoment)
{
    const QuizState moments[] = { QuizState::Choosing, QuizState::Flying, QuizState::Reaction };
    for (const QuizState moment : moments) {
        SCOPED_TRACE("state " + std::to_string(static_cast<int>(moment)));
        dialogs.clear();
        bool escaped = false;
        int framesAfter = 0;
        std::string trackInGame;
        PlayFromHub<ComputerScreen>('E', 0, [&](ComputerScreen& screen) {
            const Quiz& quiz = screen.Game();
            if (escaped) {
                ++framesAfter;
                return 1;
            }
            // Taken before Escape is queued, so the value left at the end is the track of the
            // running game.
            trackInGame = NextTrack();
            if (quiz.state == moment) {
                TestWindow().QueueKey(vk::Escape, true);
                TestWindow().QueueKey(vk::Escape, false);
                escaped = true;
            } else if (quiz.state == QuizState::Choosing) {
                // Answer 0 is the right one, so 1 is wrong. This click leads the quiz on through
                // Flying to Reaction for the rounds that wait for those states; a click that
                // misses is tried again in the next frame.
                const Answer& wrong = quiz.answers[1];
                Click(static_cast<int>(wrong.x) + wrong.width / 2, static_cast<int>(wrong.y) + wrong.height / 2);
            }
            return 1;
        });
        EXPECT_TRUE(escaped);
        EXPECT_EQ(trackInGame, "computer");
        EXPECT_LE(framesAfter, 1) << "the game went on after Escape";
        EXPECT_EQ(Dialogs(), "computer-gameinfo");
        EXPECT_EQ(settings.mapPieces[ComputerScreen::MapPiece], 0);
    }
}

} // namespace
