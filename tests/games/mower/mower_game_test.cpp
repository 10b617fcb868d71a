// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/mower/mower_game.h"

using namespace mower;

namespace {

// Runs the mower's rules directly, one Tick at a time, with no screen or bot. Started makes a game
// on a plain lawn with an obstacle-free mask; a test then overwrites fields to set up its
// situation, ticks with chosen keys, and looks at the fields and at what the Recorder was told.
// StartLevel leaves a start delay running, so a test that needs the mower to move clears
// startDelay or ticks through it, while one that needs it to stay put sets it high.
struct Recorder : MowerEvents {
    void OnGrass() override { ++grass; }
    void OnHit() override { ++hits; }
    void OnCellOpens(int column, int row, int inset) override { opened.push_back(std::to_string(column) + "," + std::to_string(row) + ":" + std::to_string(inset)); }
    int grass = 0;
    int hits = 0;
    std::vector<std::string> opened;
};

MowerLevel OpenLawn()
{
    MowerLevel level;
    level.grid = LawnGrid { 40, 40, 16, 12, 0, 0, 639, 479 };
    level.background = level.foreground = level.collision = "lawn";
    return level;
}

std::shared_ptr<const std::vector<uint8_t>> EmptyMask() { return std::make_shared<const std::vector<uint8_t>>(MaskWidth * MaskHeight, 0); }

MowerGame Started(const MowerLevel& level = OpenLawn(), int difficulty = 3)
{
    MowerGame game;
    game.StartLevel(level, EmptyMask(), DrivingFor(difficulty));
    return game;
}

} // namespace

// The heading is rounded to ten degrees and folded into 0 to 90, and mirroring makes up the rest.
// Each ten degrees has six straight pictures or four turning ones, and half the animation counter
// picks among them. Heading 30 turning right with animation 2 gives 3 * 4 + 1 = 13; heading 276
// rounds to 280, folds to 80 and gives 8 * 6 = 48, mirrored up-down only.
TEST(MowerGameTest, PictureChoice)
{
    struct Case {
        double heading;
        int turn;
        int animation;
        MowerPicture kind;
        int number;
        bool mirrorLeftRight, mirrorUpDown;
    };
    using enum MowerPicture;
    const Case cases[] = {
        { 0, 0, 0, Straight, 0, false, false },
        { 4.9, 0, 11, Straight, 5, false, false },
        { 5, 0, 0, Straight, 6, false, false },
        { 90, 0, 0, Straight, 54, false, false },
        { 90, -1, 7, Left, 39, false, false },
        { 30, 1, 2, Right, 13, false, false },
        { 135, 0, 0, Straight, 24, true, false },    // 140 folds to 40
        { 180, 0, 0, Straight, 0, true, false },
        { 120, -1, 0, Right, 24, true, false },      // mirrored once: a left turn looks right
        { 200, 1, 0, Right, 8, true, true },         // mirrored twice: the turn stays
        { 300, 1, 0, Left, 24, false, true },
        { 355, 0, 0, Straight, 0, false, false },    // 355 to 359 are heading 0
        { 359.9, -1, 4, Left, 2, false, false },
        { 270, 0, 0, Straight, 54, true, true },
        { 271, 0, 0, Straight, 54, true, true },     // rounds to 270
        { 276, 0, 0, Straight, 48, false, true },
    };
    for (const Case& c : cases) {
        const PictureChoice choice = ChoosePicture(c.heading, c.turn, c.animation);
        const std::string name = "heading " + std::to_string(c.heading) + " turn " + std::to_string(c.turn);
        EXPECT_EQ(choice.kind, c.kind) << name;
        EXPECT_EQ(choice.number, c.number) << name;
        EXPECT_EQ(choice.mirrorLeftRight, c.mirrorLeftRight) << name;
        EXPECT_EQ(choice.mirrorUpDown, c.mirrorUpDown) << name;
    }
}

// Probe points turn with the heading around the mower's reference point.
TEST(MowerGameTest, ProbesTurnWithTheHeading)
{
    struct Case {
        double heading;
        int probe;
        int wx, wy;
    };
    // Probe 0 is 12 ahead and 11 to the left (up, at heading 0) of the reference point.
    const Case cases[] = {
        { 0, 0, 112, 89 },
        { 90, 0, 111, 112 },
        { 180, 0, 88, 111 },
        { 270, 0, 89, 88 },
        { 0, 9, 67, 105 },
        { 45, 0, 116, 100 },
    };
    // Headings grow clockwise, as y points down: at 90 the 12 ahead go onto y and the 11 to the
    // left onto x, so (100, 100) becomes (111, 112).
    for (const Case& c : cases) {
        MowerGame game = Started();
        // The fractions must be dropped, not rounded: at heading 0, 100.7 + 12 is wanted as 112,
        // where rounding would give 113.
        game.x = 100.7;
        game.y = 100.2;
        game.heading = c.heading;
        int wx = 0, wy = 0;
        game.ProbePoint(c.probe, wx, wy);
        EXPECT_EQ(wx, c.wx) << "heading " << c.heading << " probe " << c.probe;
        EXPECT_EQ(wy, c.wy) << "heading " << c.heading << " probe " << c.probe;
    }
}

// A probe cuts only in the middle 60 % of a cell, within the cutting area.
TEST(MowerGameTest, TheMiddleOfACellIsCut)
{
    struct Case {
        int wx, wy;
        bool cuts;
        int column, row;
    };
    // Cells of 40 by 50 from (10, 20): the middle is from 8 to 32 and 10 to 40, exclusive.
    const Case cases[] = {
        { 10 + 20, 20 + 25, true, 0, 0 },
        { 10 + 8, 20 + 25, false, 0, 0 },
        { 10 + 9, 20 + 25, true, 0, 0 },
        { 10 + 31, 20 + 11, true, 0, 0 },
        { 10 + 32, 20 + 25, false, 0, 0 },
        { 10 + 20, 20 + 40, false, 0, 0 },
        { 10 + 40 * 3 + 20, 20 + 50 * 2 + 25, true, 3, 2 },
        { 5, 45, false, 0, 0 },       // left of the area
        { 250, 45, false, 0, 0 },     // right of it (x2 is 209)
    };
    MowerLevel level = OpenLawn();
    level.grid = LawnGrid { 40, 50, 5, 4, 10, 20, 209, 219 };
    const MowerGame game = Started(level);
    for (const Case& c : cases) {
        int column = -1, row = -1;
        EXPECT_EQ(game.CellAt(c.wx, c.wy, column, row), c.cuts) << c.wx << "," << c.wy;
        if (!c.cuts) continue;
        EXPECT_EQ(column, c.column) << c.wx << "," << c.wy;
        EXPECT_EQ(row, c.row) << c.wx << "," << c.wy;
    }
}

TEST(MowerGameTest, LeavingTheScreenComesBackOnTheOtherSide)
{
    struct Case {
        double x, y;
        double vx, vy;
        double wantX, wantY;
    };
    // The limits lie 30 beyond the 640 by 480 screen, and the moved position is cut to a whole
    // number before the test: 669.5 + 2 = 671.5 counts as 671, past 670, and comes back at -30,
    // while 670.5 counts as 670 and stays.
    const Case cases[] = {
        { 669.5, 200, 2, 0, -30, 200 },
        { 670.5, 200, 0, 0, 670.5, 200 },
        { -29.5, 200, -1, 0, -30.5, 200 },   // truncates to -30: not yet
        { -30, 200, -1.5, 0, 670, 200 },
        { 200, 509, 2, 2, 202, -30 },
        { 200, -29, 0, -2, 200, 510 },
    };
    for (const Case& c : cases) {
        MowerGame game = Started();
        // No acceleration, and a damping of 1 that leaves the speed whole, so one tick moves the
        // mower by exactly vx and vy.
        game.driving.acceleration = 0;
        game.driving.damping = 1;
        game.startDelay = 0;
        game.x = c.x, game.y = c.y, game.vx = c.vx, game.vy = c.vy;
        Recorder events;
        game.Tick(MowerInput {}, events);
        EXPECT_DOUBLE_EQ(game.x, c.wantX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(game.y, c.wantY) << c.x << "," << c.y;
    }
}

TEST(MowerGameTest, TheStartDelayHoldsTheMowerOnAFullLoadOnly)
{
    MowerGame game = Started();
    EXPECT_EQ(game.attemptsLeft, SpareAttempts);
    Recorder events;
    // The left key is held all the while: the delay must stop the steering as well as the driving.
    for (int tick = 0; tick < StartDelay; ++tick) game.Tick(MowerInput { true, false }, events);
    EXPECT_DOUBLE_EQ(game.x, 320);
    EXPECT_DOUBLE_EQ(game.heading, 0);
    game.Tick(MowerInput {}, events);
    EXPECT_DOUBLE_EQ(game.x, 320) << "the first move only accelerates";
    game.Tick(MowerInput {}, events);
    EXPECT_GT(game.x, 320);

    game.ending = 5;
    game.StartAttempt();
    game.Tick(MowerInput {}, events);
    game.Tick(MowerInput {}, events);
    EXPECT_GT(game.x, 320) << "a new attempt starts at once";
}

TEST(MowerGameTest, Steering)
{
    struct Case {
        const char* name;
        double heading;
        MowerInput input;
        double wantHeading;
        int wantTurn;
    };
    // Both wraps come from the 6 degrees a tick of difficulty 3: 2 - 6 = -4 becomes 356, and 357 +
    // 6 = 363 becomes 3. With both keys the two turns cancel, but turn keeps the right key's
    // value.
    const Case cases[] = {
        { "left", 90, { true, false }, 84, -1 },
        { "right", 90, { false, true }, 96, 1 },
        { "left below zero wraps", 2, { true, false }, 356, -1 },
        { "right past 360 wraps", 357, { false, true }, 3, 1 },
        { "both: unchanged, right pictures", 45, { true, true }, 45, 1 },
        { "straight", 45, {}, 45, 0 },
    };
    for (const Case& c : cases) {
        MowerGame game = Started();
        game.startDelay = 0;
        game.heading = c.heading;
        Recorder events;
        game.Tick(c.input, events);
        EXPECT_NEAR(game.heading, c.wantHeading, 1e-9) << c.name;
        EXPECT_EQ(game.turn, c.wantTurn) << c.name;
    }
}

TEST(MowerGameTest, SpeedStaysBelowTheTopSpeed)
{
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        MowerGame game = Started(OpenLawn(), difficulty);
        game.startDelay = 0;
        Recorder events;
        for (int tick = 0; tick < 200; ++tick) game.Tick(MowerInput {}, events);
        EXPECT_NEAR(std::hypot(game.vx, game.vy), DrivingFor(difficulty).topSpeed, 1e-9) << difficulty;
    }
    EXPECT_DOUBLE_EQ(DrivingFor(7).topSpeed, 4.0);
    EXPECT_DOUBLE_EQ(DrivingFor(2).steering, 5.5);
}

// A cell opens from its middle over six ticks; the level is won only once the last one is open.
TEST(MowerGameTest, TheLastCellMustFinishOpening)
{
    MowerLevel level = OpenLawn();
    level.grid.columns = 2;
    level.grid.rows = 1;
    level.blocks = { { 1, 0 } };
    MowerGame game = Started(level);
    game.x = 900;  // off the lawn: the probes cut nothing
    // The delay holds only the mower; cells go on opening, and the win is still noticed.
    game.startDelay = 1000;
    game.grass[0][0] = Uncut - 1;
    Recorder events;
    for (int tick = 0; tick < 5; ++tick) {
        game.Tick(MowerInput {}, events);
        EXPECT_EQ(game.ending, 0) << tick;
    }
    game.Tick(MowerInput {}, events);
    EXPECT_EQ(game.ending, 1);
    EXPECT_TRUE(game.won);
    // The inset shrinks by 3 a tick and stops at 0: 14, 11, 8, 5, 2, then 0 instead of -1. The win
    // falls in the same tick as the 0.
    EXPECT_EQ(events.opened, (std::vector<std::string> { "0,0:14", "0,0:11", "0,0:8", "0,0:5", "0,0:2", "0,0:0" }));
}

TEST(MowerGameTest, ALawnWhollyBlockedIsWonAtOnce)
{
    MowerLevel level = OpenLawn();
    level.grid.columns = 2;
    level.grid.rows = 2;
    level.blocks = { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } };
    MowerGame game = Started(level);
    Recorder events;
    game.Tick(MowerInput {}, events);
    EXPECT_TRUE(game.won);
    EXPECT_EQ(game.ending, 1);
}

TEST(MowerGameTest, CellsBeyondTheCountsAreNotCounted)
{
    MowerLevel level = OpenLawn();
    level.grid.columns = 1;
    level.grid.rows = 1;
    MowerGame game = Started(level);
    // 0 is a cell fully open. The grass array goes on beyond the 1 by 1 grid, and its cells there
    // stay uncut, so a count over the whole array would never let the level be won.
    game.grass[0][0] = 0;
    game.x = 900;
    Recorder events;
    game.Tick(MowerInput {}, events);
    EXPECT_TRUE(game.won) << "the uncut cells outside the grid do not count";
}

TEST(MowerGameTest, ProbesCutWhatTheyTouch)
{
    MowerGame game = Started();
    game.startDelay = 1000;
    game.x = 60;   // cells 1 and 0 under the probes, heading right
    game.y = 60;
    // Probe 9 sits 33 behind and 5 to the right, so here on (27, 65): column 0 at offset 27 and
    // row 1 at offset 25, both between 8 and 32. Only the block keeps this cell from being cut.
    game.blocked[0][1] = 1;
    Recorder events;
    game.Tick(MowerInput {}, events);
    EXPECT_EQ(game.grass[1][1], Uncut - 1) << "cells open from the next tick on";
    EXPECT_EQ(game.grass[0][1], Uncut) << "blocked";
    EXPECT_EQ(events.grass, 1) << "one cell, one sound, however many probes touch it";
}

// The first probe on an obstacle wrecks the mower; the others do not start it again.
TEST(MowerGameTest, OneWreckATick)
{
    auto mask = std::make_shared<std::vector<uint8_t>>(MaskWidth * MaskHeight, 0);
    // The square reaches from 0 to 199 both ways with the mower in its middle, so several probes
    // meet an obstacle in the same tick; hits must still be 1.
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) (*mask)[y * MaskWidth + x] = 1;
    }
    MowerGame game;
    game.StartLevel(OpenLawn(), mask, DrivingFor(3));
    game.x = 100;
    game.y = 100;
    game.turn = 1;
    Recorder events;
    game.Tick(MowerInput { false, true }, events);
    EXPECT_EQ(events.hits, 1);
    EXPECT_EQ(game.ending, 1);
    EXPECT_FALSE(game.won);
    EXPECT_EQ(game.turn, 0);
    // EndingOver counts as well as answers: each call moves the ending on by one, so it is to be
    // called once a tick. From ending 1, the first EndingTicks - 1 calls say false and the next
    // says true.
    for (int tick = 0; tick < EndingTicks - 1; ++tick) EXPECT_FALSE(game.EndingOver()) << tick;
    EXPECT_TRUE(game.EndingOver());
    EXPECT_EQ(events.hits, 1) << "the ending tests nothing";

    // Off the screen the mask is not looked at.
    game.StartAttempt();
    // The mower wraps only beyond -30, so it does get here in play. Probe 0 lands on (-8, -31),
    // which as an index into the mask would lie before its start.
    game.x = -20;
    game.y = -20;
    Recorder outside;
    game.Tick(MowerInput {}, outside);
    EXPECT_EQ(outside.hits, 0);
}

TEST(MowerGameTest, TheAnimationCounterCountsByTheTurn)
{
    MowerGame game = Started();
    game.startDelay = 0;
    Recorder events;
    // The counter runs from 0 to 11 driving straight and from 0 to 7 turning, which halved gives
    // the six and four pictures of ChoosePicture. The ninth turning tick therefore reads 1.
    for (int tick = 0; tick < 12; ++tick) game.Tick(MowerInput {}, events);
    EXPECT_EQ(game.animation, 0);
    for (int tick = 0; tick < 8; ++tick) game.Tick(MowerInput { true, false }, events);
    EXPECT_EQ(game.animation, 0);
    game.Tick(MowerInput { true, false }, events);
    EXPECT_EQ(game.animation, 1);
}

TEST(MowerGameTest, AStartPositionStaysForTheLevelsAfter)
{
    MowerLevel first = OpenLawn();
    first.hasStart = true;
    first.startX = 60;
    first.startY = 80;
    MowerGame game = Started(first);
    EXPECT_DOUBLE_EQ(game.x, 60);
    // This level has no start of its own, and the game keeps 60, 80 instead of going back to the
    // usual 320.
    game.StartLevel(OpenLawn(), EmptyMask(), DrivingFor(3));
    EXPECT_DOUBLE_EQ(game.x, 60);
    EXPECT_DOUBLE_EQ(game.y, 80);
}
