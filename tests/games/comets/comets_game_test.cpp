// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/comets/comets_game.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace comets;

namespace {

// Drives the comets game rules one tick at a time, without a window, and checks the levels file
// that feeds them. The levels tests parse short script texts, and several pass the resulting rules
// to a game to see what a level makes of them. The game tests start a level, then often overwrite
// its public fields to reach a chosen moment, so those writes must come after StartLevel, which
// sets them afresh. Random numbers are replaced before StartLevel, because it already launches the
// first comet. Shots and catches are observed through the event counters, everything else through
// the game's fields and the outcome of each tick.
class Recorder : public CometsEvents {
public:
    void OnShot() override { ++shots; }
    void OnCatch(float, float) override { ++catches; }
    // Nothing resets these counts, so a test that shares one recorder across several steps
    // compares running totals.
    int shots = 0;
    int catches = 0;
};

// Random numbers from a list, in turn.
std::function<int()> Script(std::vector<int> numbers)
{
    // The closure owns both the list and its position, so it outlives the argument. The position
    // wraps round: four numbers serve one comet, and the next comet gets the same four. The list
    // must not be empty, since its size is the divisor.
    return [numbers, next = size_t(0)]() mutable { return numbers[next++ % numbers.size()]; };
}

CometsLevels Read(const std::string& text)
{
    return ReadScriptText(text, [&](Parser& p) { return ReadCometsLevels(p); });
}

std::string ErrorOf(const std::string& text)
{
    // The levels that were read are dropped; only the text of the error raised on the way matters.
    return GameErrorOf([&] { Read(text); });
}

// Lets the current comet fly until it has left the sky; the outcome of the tick it left in.
CometsOutcome LetItFly(CometsGame& game, Recorder& events)
{
    // A comet that leaves with more to come shows only as a higher launch count while the outcome
    // stays Playing. The level's last comet shows as Won or Lost instead, so the loop below
    // watches for both.
    const int launched = game.cometsLaunched;
    // The bound turns a comet that never leaves into a test failure instead of an endless loop. It
    // has to cover the start delay as well as the flight.
    for (int tick = 0; tick < 1000; ++tick) {
        const CometsOutcome outcome = game.Tick(events);
        if (outcome != CometsOutcome::Playing || game.cometsLaunched != launched) return outcome;
    }
    ADD_FAILURE() << "the comet never left the sky";
    return CometsOutcome::Playing;
}

// Puts a net under the comet so that the next tick catches it.
void NetUnder(CometsGame& game)
{
    // The catch box reaches from 5 to 85 to the right of the net, so an offset of 40 puts the
    // comet well inside it. Equal heights put the comet on the box's upper edge, which still
    // counts.
    game.netX = game.cometX - 40;
    game.netY = game.cometY;
}

} // namespace

TEST(CometsLevelsTest, ReadsTheLevelCountAndSkipsOtherGroups)
{
    // The upper-case name shows that group names are matched without regard to case, and the
    // nested group that an unknown group is skipped whole.
    const CometsLevels levels = Read("(LEVELS 8)\n(startlevel 2)\n(comment (nested 1) \"x\")\n");
    EXPECT_EQ(levels.levelCount, 8);
    EXPECT_EQ(levels.startLevel, 2);
    EXPECT_EQ(Read("").levelCount, DefaultLevelCount);
}

TEST(CometsLevelsTest, EveryDifficultyPlaysTheLevelCountFromItsFirstLevelWhateverTheCount)
{
    struct Case {
        int count, first, number;
        bool played;
    };
    // The levels played run from first to first + count - 1: five levels from 5 end at 9, so 10 is
    // out. A count of zero or less plays none. With INT_MAX levels from 5 that sum no longer fits
    // an int, so the check must not overflow on the way to its answer.
    const Case cases[] = {
        { 5, 1, 5, true },
        { 5, 1, 6, false },
        { 5, 5, 9, true },
        { 5, 5, 10, false },
        { 0, 1, 1, false },
        { -3, 3, 3, false },
        { INT_MAX, 5, 6, true },
        { INT_MAX, 5, INT_MAX, true },
        { INT_MIN, 1, 1, false },
    };
    for (const Case& c : cases) {
        CometsLevels levels;
        levels.levelCount = c.count;
        EXPECT_EQ(levels.Has(c.number, c.first), c.played) << c.count << " levels from " << c.first << ", level " << c.number;
    }
    EXPECT_EQ(Read("(levels 2147483647)").levelCount, INT_MAX);
}

TEST(CometsLevelsTest, ANumberLeftOutReadsAsZeroAndOneCutOffByTheEndIsAnError)
{
    // The second group in each text shows that a missing number does not swallow what follows it.
    const struct {
        const char* text;
        int levelCount;
        int startLevel;
    } cases[] = {
        { "(levels) (startlevel 4)", 0, 4 },
        { "(levels ) (startlevel 4)", 0, 4 },
        { "(startlevel)\n(levels 3)", 3, 0 },
        { "(startlevel )\n(levels 3)", 3, 0 },
    };
    for (const auto& c : cases) {
        const CometsLevels levels = Read(c.text);
        EXPECT_EQ(levels.levelCount, c.levelCount) << c.text;
        EXPECT_EQ(levels.startLevel, c.startLevel) << c.text;
    }
    for (const char* text : { "(levels", "(startlevel\n" }) EXPECT_EQ(ErrorOf(text), "Parser: Int expected!") << text;
}

// The file says how the levels grow; a rule left out keeps the game's own.
TEST(CometsLevelsTest, TheRulesOfTheLevelsComeFromTheFile)
{
    const CometsLevels levels = Read("(levels 5) (lives 4) (comets 5 1) (speed 3.5 0.5) (net 12 2)");
    CometsGame game;
    // Each growing rule is a base plus a step times the level number. At level 3 that gives 5 + 3
    // * 1 = 8 comets, a speed of 3.5 + 3 * 0.5 = 5 and a net speed of 12 + 3 * 2 = 18, negative
    // because y grows downwards.
    game.StartLevel(3, levels.rules);
    EXPECT_EQ(game.lives, 4);
    EXPECT_EQ(game.cometsPerLevel, 8);
    EXPECT_EQ(game.cometSpeed, 5);
    EXPECT_EQ(game.netVy, -18.0f);

    // Only the speed is given here, and its step of 0 keeps it at 6 on level 9. Lives and comets
    // keep the game's own values, 4 + 5 * 2 = 14 comets at level 5.
    const CometsRules kept = Read("(speed 6 0)").rules;
    EXPECT_EQ(kept.lives, StartLives);
    EXPECT_EQ(kept.cometSpeed.At(9), 6);
    EXPECT_EQ(kept.comets.At(5), 14);
}

// No file can make a level that never ends or cannot be drawn: a comet that would not move,
// a net that would not rise, a level without comets, more spare comets than the top row holds.
TEST(CometsLevelsTest, RulesOutsideTheirBoundsAreKeptWithinThem)
{
    // The bounds hold for the value worked out for the level, not just for the numbers in the
    // file: a speed of 10 - 3 * 20 = -50 becomes 1, though its base is fine. Not-a-number ends at
    // the lower bound and infinity at the upper. Where a rule is left out, level 3 expects 10
    // comets, speed 7 and net speed 13.
    const struct {
        const char* text;
        int lives, comets, speed, net;
    } cases[] = {
        { "(speed 0 0) (net -5 0) (comets 0 0)", StartLives, 1, 1, 1 },
        { "(speed 10 -20) (comets 4 -1)", StartLives, 1, 1, 13 },
        { "(speed 1e300 1e300) (comets 1e9 0) (net 1e9 0)", StartLives, 1000, 200, 400 },
        { "(speed nan 0) (comets inf 0)", StartLives, 1000, 1, 13 },
        { "(lives -2)", 0, 10, 7, 13 },
        { "(lives 2147483647)", CometsRules::MostLives, 10, 7, 13 },
        { "(lives)", 0, 10, 7, 13 },
    };
    for (const auto& c : cases) {
        CometsGame game;
        game.StartLevel(3, Read(c.text).rules);
        EXPECT_EQ(game.lives, c.lives) << c.text;
        EXPECT_EQ(game.cometsPerLevel, c.comets) << c.text;
        EXPECT_EQ(game.cometSpeed, c.speed) << c.text;
        EXPECT_EQ(game.netVy, -static_cast<float>(c.net)) << c.text;
    }
    EXPECT_EQ(ErrorOf("(speed 4"), "Parser: Float expected!");
}

TEST(CometsLevelsTest, AMissingFileNamesItsPath)
{
    TempDir dir;
    dir.Enter();
    try {
        LoadCometsLevels();
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Cannot read script file: " + CometsLevelsPath());
    }
}

TEST(CometsGameTest, ALevelSetsItsCometsSpeedsAndLives)
{
    CometsGame game;
    game.StartLevel(5);
    // Level 5 by the game's own rules: 4 + 2 * 5 comets, speed 4 + 5 and net speed 10 + 5. One
    // comet is already launched, which leaves 13 to come.
    EXPECT_EQ(game.cometsPerLevel, 14);
    EXPECT_EQ(game.cometSpeed, 9);
    EXPECT_EQ(game.netVy, -15.0f);
    EXPECT_EQ(game.cometsLaunched, 1);
    EXPECT_EQ(game.lives, StartLives);
    EXPECT_EQ(game.startDelay, StartDelay);
    EXPECT_EQ(game.netY, NetIdleY);
    EXPECT_EQ(game.CometsToCome(), 13);
}

TEST(CometsGameTest, LaunchValuesComeFromTheRandomNumbers)
{
    // The numbers in order: height, drift, side, extra speed.
    struct Case {
        // Height is 75 plus the first number mod 50, so 49 gives 124 and 100 wraps to 75. Drift is
        // the second number mod 10 in tenths, so 13 gives 0.3. The extra speed is taken mod a
        // quarter of the level's speed, rounded down.
        int level;
        std::vector<int> numbers;
        float x, y, vx, vy;
    } cases[] = {
        { 1, { 0, 0, 1, 0 }, -200, 75, 5, 0 },           // odd: from the left, flying right
        { 1, { 49, 9, 2, 7 }, 840, 124, -5, 0.9f },      // even: from the right; speed 5 / 4 = 1 spread, +0
        { 8, { 100, 13, 3, 2 }, -200, 75, 14, 0.3f },    // speed 12, spread 3: 12 + 2
        { 8, { 0, 0, 0, 5 }, 840, 75, -14, 0 },          // 5 mod 3 = 2
    };
    for (const Case& c : cases) {
        CometsGame game;
        game.random = Script(c.numbers);
        game.StartLevel(c.level);
        EXPECT_EQ(game.cometX, c.x) << c.level;
        EXPECT_EQ(game.cometY, c.y) << c.level;
        EXPECT_EQ(game.cometVx, c.vx) << c.level;
        EXPECT_FLOAT_EQ(game.cometVy, c.vy) << c.level;
        EXPECT_FALSE(game.caught);
    }
}

TEST(CometsGameTest, TheSameSeedGivesTheSameComets)
{
    // No random source is set here, so the comets come from the game's own, which has to follow
    // std::srand for this to hold.
    auto launch = [](unsigned seed) {
        std::srand(seed);
        CometsGame game;
        game.StartLevel(3);
        return std::vector<float> { game.cometX, game.cometY, game.cometVx, game.cometVy };
    };
    EXPECT_EQ(launch(42), launch(42));
    for (unsigned seed = 1; seed < 50; ++seed) {
        const std::vector<float> comet = launch(seed);
        EXPECT_TRUE(comet[0] == SkyLeft || comet[0] == SkyRight);
        EXPECT_GE(comet[1], 75);
        EXPECT_LE(comet[1], 124);
        // Together the two bounds demand exactly 7. Level 3 has speed 7 and so a spread of 7 / 4 =
        // 1, which leaves no room for extra speed.
        EXPECT_GE(std::abs(comet[2]), 7);
        EXPECT_LE(std::abs(comet[2]), 7);
        EXPECT_EQ(comet[0] < 0, comet[2] > 0) << "a comet flies into the sky";
    }
}

TEST(CometsGameTest, TheCarFollowsTheMouseInsideTheWindowOnly)
{
    // The order matters, because one game runs through all the cases: the last two mice are
    // outside the window and must leave the car at the 265 set by the case before them. Inside,
    // the car sits 55 left of the mouse until it meets its limits, so 0 gives -20, not -55.
    const int cases[][2] = { { 0, -20 }, { 639, 549 }, { 320, 265 }, { -1, 265 }, { 640, 265 } };
    CometsGame game;
    Recorder events;
    for (auto [mouse, car] : cases) {
        game.MoveCar({ mouse, false }, events);
        EXPECT_EQ(game.carX, car) << mouse;
    }
}

TEST(CometsGameTest, ANewNetGoesOnlyOnceTheLastHasRisenAboveTheTop)
{
    CometsGame game;
    Recorder events;
    game.StartLevel(1);
    game.MoveCar({ 320, true }, events);
    EXPECT_EQ(events.shots, 1);
    EXPECT_EQ(game.netX, 273.0f);
    EXPECT_EQ(game.netY, NetStartY);
    int ticks = 0;
    while (game.netY >= FreeNetY) {
        // The mouse is moved away and keeps shooting, so each round tests both that no second net
        // goes and that the flying one keeps its column.
        game.MoveCar({ 100, true }, events);
        EXPECT_EQ(events.shots, 1) << "a second net at y " << game.netY;
        EXPECT_EQ(game.netX, 273.0f) << "the flying net follows the car";
        game.Tick(events);
        ++ticks;
    }
    // From 366, 35 ticks of 11 bring the net to -19, which is not yet above -20, so a 36th is
    // needed.
    EXPECT_EQ(ticks, 36) << "366 / 11 ticks up to above -20";
    game.MoveCar({ 100, true }, events);
    EXPECT_EQ(events.shots, 2);
}

TEST(CometsGameTest, TheCometWaitsAtItsEdgeDuringTheStartDelay)
{
    CometsGame game;
    // Height 75, drift 0.5, from the right, no extra speed: the first moving tick must go 5 to the
    // left and 0.5 down.
    game.random = Script({ 0, 5, 0, 0 });
    Recorder events;
    game.StartLevel(1);
    game.MoveCar({ 320, true }, events);
    for (int tick = 0; tick < StartDelay; ++tick) {
        EXPECT_EQ(game.Tick(events), CometsOutcome::Playing);
        ASSERT_EQ(game.cometX, SkyRight) << tick;
    }
    EXPECT_TRUE(game.CometInSky());
    EXPECT_LT(game.netY, NetIdleY) << "the net rose meanwhile";
    game.Tick(events);
    EXPECT_EQ(game.cometX, SkyRight - 5);
    EXPECT_FLOAT_EQ(game.cometY, 75.5f);
}

TEST(CometsGameTest, TheCatchBoxIncludesItsEdges)
{
    // Net at (100, 200), rising 11 a tick: the box spans x 105 to 185 and y 200 to 218.
    struct Case {
        // Positions count by whole pixels, fractions dropped: 185.9 and 218.9 are still inside,
        // while 104.9 and 199.5 fall short of 105 and 200.
        float x, y;
        bool caught;
    } cases[] = {
        { 105, 200, true }, { 185, 218, true }, { 104.9f, 210, false }, { 185.9f, 210, true },
        { 186, 210, false }, { 150, 199.5f, false }, { 150, 199, false }, { 150, 218.9f, true },
        { 150, 219, false },
    };
    for (const Case& c : cases) {
        CometsGame game;
        Recorder events;
        game.StartLevel(1);
        // Ends the wait at the edge, so the single tick below treats the comet as flying.
        game.startDelay = 0;
        game.netX = 100;
        game.netY = 200;
        game.cometX = c.x;
        game.cometY = c.y;
        game.Tick(events);
        EXPECT_EQ(game.caught, c.caught) << c.x << "," << c.y;
        EXPECT_EQ(events.catches, c.caught ? 1 : 0);
    }
}

TEST(CometsGameTest, ACaughtCometRidesUpAndLeavesThroughTheTopWithoutCostingALife)
{
    CometsGame game;
    Recorder events;
    game.StartLevel(1);
    game.startDelay = 0;
    game.cometX = 300;
    NetUnder(game);
    game.Tick(events);
    ASSERT_TRUE(game.caught);
    // Taken after the catching tick, since from then on the comet must no longer move sideways.
    const float x = game.cometX;
    EXPECT_EQ(game.Tick(events), CometsOutcome::Playing);
    EXPECT_EQ(game.cometX, x);
    EXPECT_EQ(LetItFly(game, events), CometsOutcome::Playing);
    EXPECT_EQ(game.lives, StartLives);
    EXPECT_EQ(game.cometsLaunched, 2);
    EXPECT_EQ(events.catches, 1) << "a caught comet is caught once";
}

TEST(CometsGameTest, ThreeMissesStillWinTheFourthLoses)
{
    // Level 1: six comets. Catching does not shorten the level.
    struct Case {
        // One letter per comet. Lives may fall to 0 without losing; the miss that takes them to -1
        // loses at once, even with comets to come, as in "mmmm". In the last pattern that miss is
        // also the sixth comet, and losing goes before winning.
        const char* pattern; // m: missed, c: caught
        CometsOutcome last;
        int lives;
    } cases[] = {
        { "cccccc", CometsOutcome::Won, 3 },
        { "mmmccc", CometsOutcome::Won, 0 },
        { "cmcmcm", CometsOutcome::Won, 0 },
        { "mmmm", CometsOutcome::Lost, -1 },
        { "cmmcm" "m", CometsOutcome::Lost, -1 },
    };
    for (const Case& c : cases) {
        CometsGame game;
        Recorder events;
        game.StartLevel(1);
        CometsOutcome outcome = CometsOutcome::Playing;
        for (const char* p = c.pattern; *p; ++p) {
            // The level must still be running before each comet, so an ending that comes before
            // the pattern is used up fails here.
            ASSERT_EQ(outcome, CometsOutcome::Playing) << c.pattern;
            if (*p == 'c') {
                game.startDelay = 0;
                NetUnder(game);
            }
            outcome = LetItFly(game, events);
        }
        EXPECT_EQ(outcome, c.last) << c.pattern;
        EXPECT_EQ(game.lives, c.lives) << c.pattern;
    }
}
