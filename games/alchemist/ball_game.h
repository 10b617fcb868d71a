// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "games/alchemist/brick_map.h"
#include "graphics/display.h"

// The rules of the ball game, without pictures or sounds: the bar follows the mouse along the
// bottom, the ball rests on it until a click launches it, bounces off walls, bricks and the bar,
// and is lost on the floor. Three balls a level: the one in play and two spares.
namespace alchemist {

constexpr int BarLine = 450;
constexpr int StartSpareBalls = 2;
constexpr int MouseRight = Display::Width - 1;

// What the player did in one tick.
struct TickInput {
    int mouseX = 0;
    bool leftPressed = false;
    // The right button or Space: with the left button, they bring the next ball.
    bool otherPressed = false;
};

// Told about everything the screen plays or shows.
class BallEvents {
public:
    virtual ~BallEvents() = default;
    virtual void OnBar() {}
    virtual void OnWall() {}
    virtual void OnBrick(int /*column*/, int /*row*/) {}
    virtual void OnFloor() {}
};

enum class TickOutcome { Playing, Cleared, GameOver };

// The bar pictures of the three difficulties are narrowed by these many pixels for catching,
// and the level's speed limits are scaled.
int CollisionWidth(int difficulty, int barPictureWidth);
double SpeedScale(int difficulty);

class BallGame {
public:
    // Starts a level: the bar under the mouse, the ball resting on it, two spare balls.
    void Start(const BrickMap& level, int difficulty, int collisionWidth, int mouseX);
    TickOutcome Tick(const TickInput& input, BallEvents& events);

    // The bar centre for a mouse x of 0 to 639, spread linearly between the walls.
    int BarX(int mouseX) const;
    // One tick of ball flight: a swept test against grid lines and the bar, bouncing as often
    // as the move needs.
    void StepBall(BallEvents& events);

    BrickMap grid;
    double x = 0, y = 0, vx = 0, vy = 0;
    double maxVx = 0, maxVy = 0;
    int barX = 0;
    int previousBarX = 0;
    int previousMouseX = 0;
    double barVelocity = 0;
    int collisionWidth = 0;
    int ballsLeft = StartSpareBalls;
    bool launched = false;
    bool lost = false;

private:
    int HalfBar() const { return collisionWidth / 2; }
    // Bricks left, counting breaking ones; steps each breaking brick one frame on.
    int CountBricks();
    bool Stops(int column, int row) const;
};

} // namespace alchemist
