#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "games/autoplay.h"
#include "games/comets/comets_screen.h"
#include "base/exception.h"
#include "shell/game_timer.h"

using namespace comets;

namespace {

constexpr int RoadY = 440;
constexpr int FlightTicks = 80;
constexpr int MouseStep = 4;

// Whether a net shot on the next tick with the mouse at `mouseX` catches the current comet,
// found by flying a copy of the game (the copy draws no random numbers).
bool ShotCatches(const CometsGame& game, int mouseX)
{
    CometsGame flight = game;
    flight.random = [] { return 0; };
    CometsEvents quiet;
    const int comet = flight.cometsLaunched;
    if (flight.Tick(quiet) != CometsOutcome::Playing || flight.cometsLaunched != comet) return false;
    flight.MoveCar(CarInput { mouseX, true }, quiet);
    if (!flight.NetFlying()) return false;
    for (int tick = 0; tick < FlightTicks; ++tick) {
        if (flight.Tick(quiet) != CometsOutcome::Playing || flight.cometsLaunched != comet) return false;
        if (flight.caught) return true;
    }
    return false;
}

// The middle of the mouse positions from which a shot now catches the comet; -1 for none.
int CatchingMouseX(const CometsGame& game)
{
    int first = -1, last = -1;
    for (int x = 0; x <= MouseRight; x += MouseStep) {
        if (!ShotCatches(game, x)) continue;
        if (first < 0) first = x;
        last = x;
    }
    return first < 0 ? -1 : (first + last) / 2;
}

class CometsAutoplayTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The bot shoots whenever a net shot from some place catches the comet, from the middle of
// those places, and otherwise lets the time run. It catches every comet, so it never loses.
TEST_P(CometsAutoplayTest, TheBotWinsEveryLevel)
{
    const int difficulty = GetParam();
    int levelsSeen = 0, lastLevel = 0, firstLevel = 0, levelCount = 0;
    std::string levels;
    PlayFromHub<CometsScreen>('1', difficulty, [&](CometsScreen& screen) {
        const CometsGame& game = screen.Game();
        levelCount = screen.LevelCount();
        if (game.level != lastLevel) {
            lastLevel = game.level, ++levelsSeen;
            if (firstLevel == 0) firstLevel = lastLevel;
            levels += " " + std::to_string(lastLevel);
        }
        stuckNote = "levels" + levels + ", comet " + std::to_string(game.cometsLaunched);
        if (!game.caught && !game.NetFlying()) {
            const int x = CatchingMouseX(game);
            if (x >= 0) Click(x, RoadY);
            return 1;
        }
        // Nothing to do until the caught comet has left through the top.
        if (game.caught) return std::clamp(static_cast<int>((game.cometY - SkyTop) / -game.netVy) - 1, 1, GameTimer::MaxTicksPerFrame);
        return 1;
    }, 100000);
    EXPECT_EQ(firstLevel, FirstLevel(difficulty));
    EXPECT_EQ(levelsSeen, levelCount) << "levels" << levels;
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "comets-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(Dialogs().find("common-gameover"), std::string::npos) << "the bot lost a level: " << Dialogs();
    EXPECT_EQ(settings.mapPieces[CometsScreen::MapPiece], 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, CometsAutoplayTest, ::testing::Values(1, 2, 3));

} // namespace
