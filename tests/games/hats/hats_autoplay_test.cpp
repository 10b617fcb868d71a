#include <gtest/gtest.h>

#include <algorithm>

#include "games/autoplay.h"
#include "games/hats/hats_screen.h"
#include "platform/virtual_keys.h"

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
    enum class Stage { Following, Losing, Leaving, Left } stage = Stage::Following;
    int highestTurn = 0, lowestLives = 9, livesAfter = 0, turnAfter = 0;
    PlayFromHub<HatsScreen>('7', 0, [&](HatsScreen& screen) {
        const ShellGame& game = screen.Game();
        stuckNote = "turn " + std::to_string(game.turn);
        if (stage == Stage::Left) {
            TestWindow().QueueKey(vk::Escape, false);
            return TicksPerFrame;
        }
        highestTurn = std::max(highestTurn, game.turn);
        lowestLives = std::min(lowestLives, game.lives);
        if (stage == Stage::Losing && dialogs.back() == "common-gameover") stage = Stage::Leaving;
        if (stage == Stage::Leaving) {
            livesAfter = game.lives;
            turnAfter = game.turn;
            TestWindow().QueueKey(vk::Escape, true);
            stage = Stage::Left;
            return TicksPerFrame;
        }
        if (stage == Stage::Following && game.turn >= RightTurns) stage = Stage::Losing;
        if (game.phase != Phase::WaitingForGuess) return TicksPerFrame;
        int pick = game.buttonHat;
        if (stage == Stage::Losing) {
            for (int i = 0; i < HatCount; ++i) {
                if (i != game.buttonHat && !game.hats[i].lifted) pick = i;
            }
        }
        Click(static_cast<int>(game.hats[pick].x), static_cast<int>(game.hats[pick].y));
        return TicksPerFrame;
    });
    EXPECT_EQ(stage, Stage::Left);
    EXPECT_EQ(Dialogs(), "hats-gameinfo common-gameover");
    EXPECT_EQ(highestTurn, RightTurns + 2) << "seven right guesses, then three turns of losing";
    EXPECT_EQ(lowestLives, 0) << "the game ends at the wrong guess with no spare life left";
    EXPECT_EQ(livesAfter, 2) << "the dialog's \"again\" starts a new game";
    EXPECT_EQ(turnAfter, 1);
}

} // namespace
