// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/pipe/pipe_game.h"

using namespace plumber;

namespace {

// Steps PipeGame tick by tick without a screen and compares its position, holes, patch in hand and
// outcome with exact numbers. Level builds a pipe in code and Empty starts one without holes;
// tests then write holes, position or patchInHand straight into the game to reach a state quickly.
// Tick takes an input, often from ClickAt, and reports to a Recorder. Its log joins the events in
// the order they came, each with a trailing space, so one string comparison checks both their
// number and their order.
class Recorder : public PipeEvents {
public:
    void OnPatchGood() override { log += "good "; }
    void OnPatchWrong() override { log += "wrong "; }
    void OnBurst() override { log += "burst "; }
    std::string log;
};

// With the default width of 140, a pipe of 40 segments is 5600 long, the number by which the speed
// sums below divide.
PipeLevel Level(int length, int randMin, int randMax, int segmentWidth = 140, int minSpeed = 3, int maxSpeed = 8)
{
    PipeLevel level;
    level.hasScene = true;
    level.length = length;
    level.randMin = randMin;
    level.randMax = randMax;
    level.segmentWidth = segmentWidth;
    level.minSpeed = minSpeed;
    level.maxSpeed = maxSpeed;
    return level;
}

// A pipe of 40 segments without holes but the ones a test makes.
PipeGame Empty(int holeKinds = 3)
{
    PipeGame game(7);
    // A randMin of 0 draws no holes, so a test knows that only the holes it sets itself can stop
    // the pipe.
    game.Start(Level(40, 0, 1), holeKinds);
    return game;
}

PipeInput ClickAt(int x, int y)
{
    PipeInput input;
    input.mouseX = x;
    input.mouseY = y;
    input.leftPressed = true;
    return input;
}

} // namespace

TEST(PipeGameTest, HolesFollowTheLevelsOddsAndSpareTheFirstFiveSegments)
{
    // A randMin equal to or above randMax puts a hole in each segment after the first five: 40 - 5
    // = 35. A randMin of 0 gives none. At these edges the count doesn't depend on the draw, so it
    // can be compared exactly.
    const struct {
        const char* name;
        int randMin, randMax;
        int holes;
    } cases[] = {
        { "randmin equal to randmax", 3, 3, 35 },
        { "randmin above randmax", 5, 2, 35 },
        { "randmin 0", 0, 4, 0 },
    };
    for (const auto& c : cases) {
        PipeGame game(1);
        game.Start(Level(40, c.randMin, c.randMax), 5);
        EXPECT_EQ(game.HolesLeft(), c.holes) << c.name;
        for (int i = 0; i < 40; ++i) {
            const int hole = game.HoleAt(i);
            if (i < SafeSegments) { EXPECT_EQ(hole, NoHole) << c.name << " segment " << i; }
            if (hole != NoHole) { EXPECT_TRUE(hole >= 0 && hole < 5) << c.name << " kind " << hole; }
        }
    }
}

TEST(PipeGameTest, HoleKindsFollowTheDifficulty)
{
    // The values just outside 1 to 3 give 3 kinds, the same as difficulty 1.
    for (auto [difficulty, kinds] : { std::pair{ 1, 3 }, { 2, 5 }, { 3, 8 }, { 0, 3 }, { 4, 3 }, { -1, 3 } }) {
        EXPECT_EQ(HoleKinds(difficulty), kinds) << "difficulty " << difficulty;
    }
}

TEST(PipeGameTest, AReplayedLevelGetsNewHolesAndForgetsALongerLevelsHoles)
{
    PipeGame game(3);
    game.Start(Level(40, 1, 2), 8);
    // Copied before the second Start, which writes into the same array. Both calls get an equal
    // level, so the holes differ only if the game's random numbers run on between them.
    const auto first = game.holes;
    game.Start(Level(40, 1, 2), 8);
    EXPECT_NE(game.holes, first);

    game.Start(Level(1024, 1, 1), 3);
    game.Start(Level(10, 0, 1), 3);
    // Reads the array itself instead of asking HoleAt, so a hole left from the 1024 segments shows
    // even past the short pipe's ten.
    for (int i = 0; i < MaxSegments; ++i) ASSERT_EQ(game.holes[i], NoHole) << "segment " << i;
}

TEST(PipeGameTest, SegmentsUnderTheMouseAndAtThePiston)
{
    PipeGame game = Empty();
    const struct {
        int position;
        int mouseX;
        int64_t underMouse;
        int64_t atPiston;
    } cases[] = {
        { 0, 639, 0, 0 },     // the pipe's right end is at the screen's edge
        { 0, 500, 1, 0 },     // 500 lies at the right edge of segment 1: (140 - 0) / 140
        { 0, 501, 0, 0 },
        { 0, 0, 4, 0 },
        { 44, 639, 0, 0 },    // (44 - 70 + 95) / 140: still the first segment at the piston
        { 115, 0, 5, 1 },     // a segment reaches the piston when its middle does
        { 114, 0, 5, 0 },
        { 5600, 0, 44, 40 },  // past the pipe's end
    };
    for (const auto& c : cases) {
        // At position 115 the piston's segment is (115 - 70 + 95) / 140 = 1; at 114 it is 139 /
        // 140 = 0. Under a mouse at x 0, position 114 gives (640 + 114) / 140 = 5.
        game.position = c.position;
        EXPECT_EQ(game.SegmentUnder(c.mouseX), c.underMouse) << "position " << c.position << " mouse " << c.mouseX;
        EXPECT_EQ(game.SegmentAtPiston(), c.atPiston) << "position " << c.position;
    }
    game.position = 115;
    EXPECT_EQ(game.SegmentCentre(1), PistonX);
    // An index on either side of the pipe answers NoHole; -1 would otherwise read before the
    // array.
    EXPECT_EQ(game.HoleAt(-1), NoHole);
    EXPECT_EQ(game.HoleAt(40), NoHole);
}

TEST(PipeGameTest, PatchesMendOnlyHolesOfTheirKindInsideThePipesBand)
{
    // The band's limits are exclusive: 63 mends, while 62 and 226 do nothing and keep the patch.
    // The last row presses both buttons in one tick: the left click is judged first, with the
    // patch still in hand, and gives "wrong ", then the right click drops it.
    const struct {
        const char* name;
        int patch;
        int mouseY;
        bool rightPressed;
        bool mended;
        int patchAfter;
        const char* events;
    } cases[] = {
        { "the right patch", 2, 144, false, true, NoPatch, "good " },
        { "a wrong patch stays in hand", 1, 144, false, false, 1, "wrong " },
        { "no patch in hand", NoPatch, 144, false, false, NoPatch, "" },
        { "just below the band's top", 2, 63, false, true, NoPatch, "good " },
        { "on the band's top", 2, 62, false, false, 2, "" },
        { "on the band's bottom", 2, 226, false, false, 2, "" },
        { "a right click drops the patch", 1, 144, true, false, NoPatch, "wrong " },
    };
    for (const auto& c : cases) {
        PipeGame game = Empty();
        game.holes[20] = 2;
        game.patchInHand = c.patch;
        game.position = 2000;
        // The pipe moves before the click is taken: aim at where segment 20 will be.
        const int speed = 3 + 5 * 2000 / 5600;
        // The division 5 * 2000 / 5600 rounds down to 1, so the coming step is 4.
        const int x = static_cast<int>(game.SegmentCentre(20)) + speed;
        PipeInput input = ClickAt(x, c.mouseY);
        input.rightPressed = c.rightPressed;
        Recorder events;
        EXPECT_EQ(game.Tick(input, events), PipeOutcome::Playing) << c.name;
        EXPECT_EQ(game.HoleAt(20) == NoHole, c.mended) << c.name;
        EXPECT_EQ(game.patchInHand, c.patchAfter) << c.name;
        EXPECT_EQ(events.log, c.events) << c.name;
    }
}

TEST(PipeGameTest, PickingAPatchTakesOnlyKindsTheLevelHas)
{
    PipeGame game = Empty(5);
    EXPECT_TRUE(game.PickPatch(4));
    EXPECT_EQ(game.patchInHand, 4);
    // With 5 kinds the valid ones are 0 to 4. A refused pick must leave the patch already in hand
    // alone.
    EXPECT_FALSE(game.PickPatch(5));
    EXPECT_FALSE(game.PickPatch(-1));
    EXPECT_EQ(game.patchInHand, 4);
    EXPECT_TRUE(game.PickPatch(0));
    EXPECT_EQ(game.patchInHand, 0);
}

TEST(PipeGameTest, TheSpeedGrowsWithThePositionAndStaysBelowTheMaximum)
{
    PipeGame game = Empty();
    Recorder events;
    int ticks = 0, lastSpeed = 0;
    PipeOutcome outcome = PipeOutcome::Playing;
    while (outcome == PipeOutcome::Playing && ticks < 10000) {
        // Tick works out the speed from the position before its step, so that position is saved
        // first.
        const int64_t before = game.position;
        outcome = game.Tick({}, events);
        EXPECT_EQ(game.speed, 3 + 5 * before / 5600);
        EXPECT_GE(game.speed, lastSpeed);
        lastSpeed = game.speed;
        if (++ticks == 1) { EXPECT_EQ(game.speed, 3); }
    }
    EXPECT_EQ(outcome, PipeOutcome::Won);
    // Speed 8 would need a step starting at 5600, where the pipe has already won. From 5599 the
    // sum is 3 + 27995 / 5600 = 7.
    EXPECT_EQ(lastSpeed, 7) << "the maximum is approached, never reached";
    EXPECT_GE(game.position, game.totalLength);
}

TEST(PipeGameTest, AHoleAtThePistonStopsThePipeUntilAClickOrSpace)
{
    PipeGame game = Empty();
    // Segment 6 reaches the piston at position 6 * 140 + 70 - 95 = 815. The speed is still 3
    // there, so the pipe bursts in tick 272, at 816.
    game.holes[6] = 1;
    Recorder events;
    int ticks = 0;
    while (!game.lost && ticks++ < 1000) EXPECT_EQ(game.Tick({}, events), PipeOutcome::Playing);
    ASSERT_TRUE(game.lost);
    EXPECT_EQ(events.log, "burst ");
    EXPECT_EQ(game.SegmentAtPiston(), 6);
    const int64_t stopped = game.position;
    // Without input a lost game goes on answering Playing, so the caller has to look at lost to
    // know that the pipe burst.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game.Tick({}, events), PipeOutcome::Playing);
    EXPECT_EQ(game.position, stopped);

    PipeInput space;
    space.spacePressed = true;
    EXPECT_EQ(game.Tick(space, events), PipeOutcome::GameOver);
    PipeInput right;
    right.rightPressed = true;
    // GameOver doesn't clear the loss: each further press answers GameOver again, and a left click
    // counts even at y 400, outside the pipe's band.
    EXPECT_EQ(game.Tick(right, events), PipeOutcome::GameOver);
    EXPECT_EQ(game.Tick(ClickAt(10, 400), events), PipeOutcome::GameOver);
    EXPECT_EQ(events.log, "burst ") << "a lost pipe takes no more patches";
}

TEST(PipeGameTest, AClickInTheTickOfTheBurstAsksAtOnce)
{
    PipeGame game = Empty();
    game.holes[6] = 1;
    Recorder events;
    // Up to the tick whose step brings segment 6 to the piston.
    const auto nextAtPiston = [&game] { return (game.position + 3 + 5 * game.position / 5600 - 70 + 95) / 140; };
    while (nextAtPiston() < 6) ASSERT_EQ(game.Tick({}, events), PipeOutcome::Playing);
    // The loop ends one step short, at 813, where the next step of 3 gives (816 - 70 + 95) / 140 =
    // 6. The click therefore arrives in the very tick that sets lost.
    ASSERT_FALSE(game.lost);
    EXPECT_EQ(game.Tick(ClickAt(10, 400), events), PipeOutcome::GameOver);
    EXPECT_TRUE(game.lost);
}

TEST(PipeGameTest, ThePipesEndPassingWinsOverAHoleReachingThePistonInTheSameTick)
{
    // Wide segments at a fast even speed: the last segment reaches the piston only in the tick
    // in which the pipe's end passes.
    PipeGame game(1);
    // Only segment 5 can have a hole, as the first five are spared. The pipe is 6 * 200 = 1200
    // long and moves 300 a tick. At 900 the piston has segment (900 - 100 + 95) / 200 = 4, at 1200
    // it has 1195 / 200 = 5, just as the end passes.
    game.Start(Level(6, 1, 1, 200, 300, 300), 3);
    ASSERT_EQ(game.HoleAt(5), game.holes[5]);
    ASSERT_NE(game.HoleAt(5), NoHole);
    Recorder events;
    EXPECT_EQ(game.Tick({}, events), PipeOutcome::Playing);
    EXPECT_EQ(game.Tick({}, events), PipeOutcome::Playing);
    EXPECT_EQ(game.Tick({}, events), PipeOutcome::Playing);
    EXPECT_EQ(game.Tick({}, events), PipeOutcome::Won);
    EXPECT_EQ(game.SegmentAtPiston(), 5);
}

TEST(PipeGameTest, TheLongestPipeEndsWithoutLookingPastItsHoles)
{
    PipeGame game(5);
    game.Start(Level(1024, 0, 1, 140, 100, 100), 3);
    game.holes.fill(NoHole);
    game.patchInHand = 0;
    Recorder events;
    PipeOutcome outcome = PipeOutcome::Playing;
    // Clicks sweep the pipe's left end, where the segments past its end come on screen.
    for (int tick = 0; outcome == PipeOutcome::Playing && tick < 5000; ++tick) outcome = game.Tick(ClickAt(tick % 640, 144), events);
    // The pipe is 1024 * 140 = 143360 long, so at 100 a tick it wins in tick 1434, well under the
    // limit of 5000. One tick earlier the mouse is at x 152 and the position 143300: (640 - 152 +
    // 143300) / 140 = 1027, past the last segment, 1023.
    EXPECT_EQ(outcome, PipeOutcome::Won);
    // A click with a patch where there is no hole is silent, neither good nor wrong.
    EXPECT_EQ(events.log, "");
}
