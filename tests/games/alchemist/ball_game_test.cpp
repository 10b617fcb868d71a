// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/alchemist/alchemist_screen.h"
#include "games/alchemist/ball_game.h"

using namespace alchemist;

namespace {

// Checks the rules of the ball game without a screen: single ball steps, the bar's range, the
// launch, breaking bricks, lost balls and where the bar is drawn. Most tests start a game on a
// level without bricks, overwrite the ball or the bar, and then call StepBall for the flight alone
// or Tick for a whole turn with input. This recorder writes the events down as words in the order
// they come, so one string comparison covers which events came, how many and in what order.
class Recorder : public BallEvents {
public:
    void OnBar() override { log += "bar "; }
    void OnWall() override { log += "wall "; }
    void OnBrick(int column, int row) override { log += "brick" + std::to_string(column) + "," + std::to_string(row) + " "; }
    void OnFloor() override { log += "floor "; }
    std::string log;
};

// The default limits of 20 are as high as the fastest ball in the step cases, so those bounces are
// not cut down.
BrickMap EmptyLevel(int maxVx = 20, int maxVy = 20)
{
    BrickMap map;
    map.Frame();
    map.maxVx = maxVx;
    map.maxVy = maxVy;
    return map;
}

} // namespace

TEST(BallGameTest, BallStepBouncesOffWhatItMeets)
{
    // This local type hides the brick kind of the same name, so the kind is written
    // alchemist::Brick below.
    struct Brick {
        int column, row;
    };
    // The fields starting with `e` are the expected position and speed. For the right wall, the
    // wall's cell begins at x 646: the ball would reach 650, 4 too far, and comes back to 642. For
    // the swept bar, the way from 100 to 300 is widened by half the bar, 30, so it starts at 70: a
    // ball at 75 is caught and one at 60 falls.
    struct Case {
        const char* name;
        double x, y, vx, vy;
        std::vector<Brick> bricks;
        int previousBarX, barX;
        double ex, ey, evx, evy;
        const char* events;
        bool lost;
    } cases[] = {
        { "free flight", 300, 200, 3, -4, {}, 0, 0, 303, 196, 3, -4, "", false },
        { "right wall", 640, 200, 10, 0, {}, 0, 0, 642, 200, -10, 0, "wall ", false },
        { "top wall", 300, 30, 0, -10, {}, 0, 0, 300, 30, 0, 10, "wall ", false },
        { "brick from below", 200, 160, 0, -20, { { 5, 5 } }, 0, 0, 200, 160, 0, 20, "brick5,5 ", false },
        { "corner tie bounces sideways", 180, 140, 20, 20, { { 5, 6 } }, 0, 0, 180, 160, -20, 20, "brick5,6 ", false },
        { "bar under the ball", 300, 440, 0, 20, {}, 300, 300, 300, 440, 0, -20, "bar ", false },
        { "bar swept past the ball", 200, 440, 0, 20, {}, 100, 300, 200, 440, 0, -20, "bar ", false },
        { "end of the sweep widened", 75, 440, 0, 20, {}, 100, 300, 75, 440, 0, -20, "bar ", false },
        { "beside the bar", 60, 440, 0, 20, {}, 100, 300, 60, 460, 0, 20, "", false },
        { "floor", 300, 470, 0, 10, {}, 0, 0, 300, 480, 0, 10, "floor ", true },
    };
    for (const Case& c : cases) {
        BallGame game;
        BrickMap level = EmptyLevel();
        for (const Brick& brick : c.bricks) level.At(brick.column, brick.row).kind = alchemist::Brick;
        game.Start(level, 3, 60, 0);
        // Set after Start, which puts the ball and bar in their starting places and would undo
        // these values.
        game.x = c.x, game.y = c.y, game.vx = c.vx, game.vy = c.vy;
        game.previousBarX = c.previousBarX, game.barX = c.barX;
        Recorder events;
        game.StepBall(events);
        EXPECT_DOUBLE_EQ(game.x, c.ex) << c.name;
        EXPECT_DOUBLE_EQ(game.y, c.ey) << c.name;
        EXPECT_DOUBLE_EQ(game.vx, c.evx) << c.name;
        EXPECT_DOUBLE_EQ(game.vy, c.evy) << c.name;
        EXPECT_EQ(events.log, c.events) << c.name;
        EXPECT_EQ(game.lost, c.lost) << c.name;
        // A brick that was hit stays in the game's grid as Breaking, and it goes later, in Tick.
        for (const Brick& brick : c.bricks) EXPECT_EQ(game.grid.At(brick.column, brick.row).kind, Breaking) << c.name;
    }
}

TEST(BallGameTest, BarBounceAddsTheBarsSpeedWithinTheLimit)
{
    BallGame game;
    game.Start(EmptyLevel(6, 8), 3, 60, 0);
    game.x = 300, game.y = 445, game.vx = 4, game.vy = 8;
    game.barX = game.previousBarX = 300;
    game.barVelocity = 5;
    Recorder events;
    game.StepBall(events);
    EXPECT_EQ(events.log, "bar ");
    // The ball's own 4 and the bar's push together pass the limit of 6, so the result is exactly
    // 6.
    EXPECT_DOUBLE_EQ(game.vx, 6);
    EXPECT_DOUBLE_EQ(game.vy, -8);
}

TEST(BallGameTest, BarFollowsTheMouseBetweenTheWalls)
{
    // The mouse's 0 to 639 is spread over the bar centres 66 to 618: 320 gives 66 + 552 * 320 /
    // 639, about 342. Positions outside the window count as the nearest edge.
    struct Case {
        int mouseX, barX;
    } cases[] = { { 0, 66 }, { 639, 618 }, { 320, 342 }, { -20, 66 }, { 900, 618 } };
    BallGame game;
    game.Start(EmptyLevel(), 3, 60, 0);
    for (const Case& c : cases) EXPECT_EQ(game.BarX(c.mouseX), c.barX) << c.mouseX;
}

TEST(BallGameTest, DifficultyNarrowsTheBarAndSlowsTheBall)
{
    // Difficulty 3 takes 6 off a width of 100, and each step down takes off 6 more and lowers the
    // top speed by 1. Difficulty 0 counts as 3.
    struct Case {
        int difficulty, width;
        double maxVx;
    } cases[] = { { 1, 82, 8 }, { 2, 88, 9 }, { 3, 94, 10 }, { 0, 94, 10 } };
    for (const Case& c : cases) {
        BallGame game;
        const int width = CollisionWidth(c.difficulty, 100);
        game.Start(EmptyLevel(10, 10), c.difficulty, width, 0);
        EXPECT_EQ(width, c.width) << c.difficulty;
        EXPECT_DOUBLE_EQ(game.maxVx, c.maxVx) << c.difficulty;
    }
}

TEST(BallGameTest, BallRestsOnTheBarUntilLaunchedHalfSpeedSideways)
{
    BallGame game;
    game.Start(EmptyLevel(8, 6), 3, 60, 320);
    // One brick is needed, because a level without any is cleared at the first tick.
    game.grid.At(8, 3).kind = Brick;
    Recorder events;
    game.Tick({ 400, false, false }, events);
    EXPECT_FALSE(game.launched);
    EXPECT_DOUBLE_EQ(game.x, game.BarX(400));
    EXPECT_DOUBLE_EQ(game.y, BarLine - 2);
    game.Tick({ 400, true, false }, events);
    EXPECT_TRUE(game.launched);
    // The side is left open, so the size alone is checked: half of the limit 8, while the upward
    // speed is the full 6.
    EXPECT_DOUBLE_EQ(std::abs(game.vx), 4);
    EXPECT_DOUBLE_EQ(game.vy, -6);
}

TEST(BallGameTest, BrokenBrickTakesFiveTicksToGo)
{
    BallGame game;
    BrickMap level = EmptyLevel();
    level.At(4, 4).kind = Breaking; // hit in this tick
    game.Start(level, 3, 60, 0);
    Recorder events;
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(game.Tick({}, events), TickOutcome::Playing);
        EXPECT_EQ(game.grid.At(4, 4).frame, frame);
    }
    EXPECT_EQ(game.Tick({}, events), TickOutcome::Playing); // gone, but counted this tick
    EXPECT_EQ(game.grid.At(4, 4).kind, Empty);
    // The sixth tick is the first that finds no brick when it counts.
    EXPECT_EQ(game.Tick({}, events), TickOutcome::Cleared);
}

TEST(BallGameTest, LevelWithoutBricksIsClearedAtOnce)
{
    BallGame game;
    game.Start(EmptyLevel(), 3, 60, 0);
    Recorder events;
    EXPECT_EQ(game.Tick({}, events), TickOutcome::Cleared);
}

TEST(BallGameTest, ThirdLostBallEndsTheGameAtTheClickForTheNext)
{
    BallGame game;
    BrickMap level = EmptyLevel();
    level.At(4, 4).kind = Brick;
    game.Start(level, 3, 60, 0);
    Recorder events;
    // The spare balls go from 2 to 1 to 0 in two rounds, and the loss after the loop finds none
    // left.
    for (int spares = 2; spares > 0; --spares) {
        game.lost = true;
        const int barX = game.barX;
        EXPECT_EQ(game.Tick({ 600, false, false }, events), TickOutcome::Playing);
        EXPECT_EQ(game.barX, barX) << "the bar waits while the ball is lost";
        // Either button calls the next ball: this click uses the last flag, the one that ends the
        // game the other.
        EXPECT_EQ(game.Tick({ 600, false, true }, events), TickOutcome::Playing);
        EXPECT_EQ(game.ballsLeft, spares - 1);
        EXPECT_FALSE(game.lost);
        EXPECT_FALSE(game.launched);
    }
    game.lost = true;
    EXPECT_EQ(game.Tick({ 600, true, false }, events), TickOutcome::GameOver);
}

TEST(BallGameTest, BallFallingPastTheBarIsLostOnTheFloor)
{
    BallGame game;
    BrickMap level = EmptyLevel();
    level.At(4, 4).kind = Brick;
    game.Start(level, 3, 60, 0);
    game.launched = true;
    // The mouse at 0 keeps the bar at 66, far from x 600. From 300 the ball needs 18 ticks at 10
    // each to reach the floor at 480, so 30 ticks are enough.
    game.x = 600, game.y = 300, game.vx = 0, game.vy = 10;
    Recorder events;
    for (int tick = 0; tick < 30 && !game.lost; ++tick) game.Tick({ 0, false, false }, events);
    EXPECT_TRUE(game.lost);
    EXPECT_EQ(events.log, "floor ");
}

// The bar picture is centred on the zone that catches the ball, so a ball falling on the middle
// of the drawn bar bounces; near a wall the picture stops at the wall instead of crossing it.
TEST(AlchemistBarPictureTest, CentredOnTheCatchingZoneAndInsideTheWalls)
{
    constexpr int OffsetX = CellWidth - 16; // a playfield x is drawn this far left
    constexpr int InnerLeft = 16, InnerRight = CellWidth * (Columns - 1) - OffsetX;
    struct Case {
        const char* name;
        int barX, width, left;
    };
    // The offset is 22, so the playfield's 320 is drawn at 298, and an odd width of 85 puts 42
    // pixels to its left and 43 to its right. At 640 a picture 124 wide would end at 680, past the
    // wall at 624, so it is moved back to start at 500.
    const Case cases[] = {
        { "in the middle the picture's centre is the bar's", 320, 124, 320 - OffsetX - 62 },
        { "an odd width leaves the extra pixel on the right", 320, 85, 320 - OffsetX - 42 },
        { "at the left wall it stops at the wall", 40, 124, InnerLeft },
        { "at the right wall it stops at the wall", 640, 124, InnerRight - 124 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int left = AlchemistScreen::BarPictureLeft(c.barX, c.width);
        EXPECT_EQ(left, c.left);
        EXPECT_GE(left, InnerLeft);
        EXPECT_LE(left + c.width, InnerRight);
    }
}
