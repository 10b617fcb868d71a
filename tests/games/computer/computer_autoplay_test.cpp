#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/computer/computer_screen.h"
#include "platform/virtual_keys.h"

using namespace computer;

namespace {

class ComputerAutoplayTest : public GameWithSoundTest {};

// The bot clicks the middle of the right number where it will be after this tick's drift,
// waiting a tick while a wrong number floats over that spot (the later number would take the
// click). It never picks a wrong one, so every level asks exactly its number of exercises.
TEST_F(ComputerAutoplayTest, TheBotAnswersEveryExerciseOfEveryLevel)
{
    constexpr int TicksWhileWaiting = 4;
    int levelsSeen = 0, lastLevel = 0, exercises = 0, wrongReactions = 0;
    bool wasChoosing = false, wasAngry = false;
    PlayFromHub<ComputerScreen>('E', 0, [&](ComputerScreen& screen) {
        const Quiz& quiz = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen;
        stuckNote = "level " + std::to_string(lastLevel) + ", " + std::to_string(exercises) + " exercises";
        const bool angry = quiz.angryFrame >= 0;
        if (angry && !wasAngry) ++wrongReactions;
        wasAngry = angry;
        const bool choosing = quiz.state == QuizState::Choosing;
        if (choosing && !wasChoosing) ++exercises;
        wasChoosing = choosing;
        if (!choosing) return TicksWhileWaiting;
        Quiz next = quiz;
        next.MoveAnswers();
        const Answer& right = next.answers[0];
        const int x = static_cast<int>(right.x) + right.width / 2;
        const int y = static_cast<int>(right.y) + right.height / 2;
        if (next.AnswerAt(x, y) == 0) Click(x, y);
        return 1;
    });
    EXPECT_EQ(levelsSeen, LastLevel);
    EXPECT_EQ(wrongReactions, 0);
    EXPECT_EQ(exercises, 5 * 10 + 5 * 15);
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
            trackInGame = NextTrack();
            if (quiz.state == moment) {
                TestWindow().QueueKey(vk::Escape, true);
                TestWindow().QueueKey(vk::Escape, false);
                escaped = true;
            } else if (quiz.state == QuizState::Choosing) {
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
