#include <gtest/gtest.h>

#include <memory>

#include "games/autoplay.h"
#include "games/hats/hats_screen.h"
#include "platform/virtual_keys.h"
#include "shell/exception.h"
#include "shell/frame_loop.h"

using namespace hats;

namespace {

class HatsAutoplayTest : public AutoplayTest {};

// The bot watches the button's hat through the shuffle and clicks it: seven right guesses
// bring the turns to their longest. Then it guesses wrong until the spare lives are gone,
// takes the game-over dialog's "again", and leaves the new game with Escape.
TEST_F(HatsAutoplayTest, TheBotFollowsTheButtonThenLosesAndLeaves)
{
    constexpr int TicksPerFrame = 2;
    constexpr int RightTurns = 8;
    auto owned = std::make_unique<HatsScreen>(1234u);
    HatsScreen& screen = *owned;
    WatchDialogs(screen.Flow());

    enum class Stage { Following, Losing, Leaving, Left } stage = Stage::Following;
    int highestTurn = 0, livesAtGameOver = 9, livesAfter = 0, turnAfter = 0, escapeFrames = 0;
    TestWindow().maxFrames = 60000;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(TicksPerFrame);
        if (stage == Stage::Left) {
            if (++escapeFrames == 2) TestWindow().QueueKey(vk::Escape, false);
            return;
        }
        if (ReleaseButton()) return;
        const ShellGame& game = screen.Game();
        if (!dialogUp.empty()) {
            livesAtGameOver = game.lives;
            AnswerDialog();
            stage = Stage::Leaving;
            return;
        }
        highestTurn = std::max(highestTurn, game.turn);
        if (stage == Stage::Leaving) {
            livesAfter = game.lives;
            turnAfter = game.turn;
            TestWindow().QueueKey(vk::Escape, true);
            stage = Stage::Left;
            return;
        }
        if (stage == Stage::Following && game.turn >= RightTurns) stage = Stage::Losing;
        if (game.phase != Phase::WaitingForGuess) return;
        int pick = game.buttonHat;
        if (stage == Stage::Losing) {
            for (int i = 0; i < HatCount; ++i) {
                if (i != game.buttonHat && !game.hats[i].lifted) pick = i;
            }
        }
        Click(static_cast<int>(game.hats[pick].x), static_cast<int>(game.hats[pick].y));
    };
    try {
        FrameLoop(std::move(owned), false);
    } catch (const Exception& error) {
        TestWindow().script = nullptr;
        FAIL() << error.Text();
    } catch (const ExceptionQuit&) {
        TestWindow().script = nullptr;
        FAIL() << "stuck at turn " << highestTurn << "; dialogs: " << Dialogs();
    }
    TestWindow().script = nullptr;
    EXPECT_EQ(stage, Stage::Left);
    EXPECT_GE(highestTurn, RightTurns + 2) << "seven right guesses, then three turns of losing";
    EXPECT_EQ(livesAtGameOver, -1) << "the wrong guess with no spare life left ends the game";
    EXPECT_EQ(livesAfter, 2) << "the dialog's \"again\" starts a new game";
    EXPECT_EQ(turnAfter, 1);
    EXPECT_EQ(Dialogs(), "common-gameover");
}

} // namespace
