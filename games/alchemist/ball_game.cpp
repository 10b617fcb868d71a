// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/alchemist/ball_game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace alchemist {

namespace {

// Plays the ball game one tick at a time. Tick moves the bar, lets StepBall fly a launched ball,
// counts the bricks and then handles the click that follows a lost ball. StepBall looks for the
// earliest hit on the ball's path, reflects the rest of the move and repeats, reporting hits
// through BallEvents as they happen. A brick that is hit becomes a Breaking cell, which
// CountBricks ages and finally empties. Start has to set the grid, speed limits and bar width
// before the first Tick.
constexpr double NoHit = 1.1;
constexpr double BarVelocityShare = 0.25;
constexpr double LaunchShare = 0.5;
// Each bounce uses up part of the move; a ball wedged between bricks stops bouncing here
// rather than spinning for ever within one tick.
constexpr int MaxPasses = 32;

int MouseInRange(int mouseX) { return std::clamp(mouseX, 0, MouseRight); }

} // namespace

int CollisionWidth(int difficulty, int barPictureWidth)
{
    if (difficulty == 1) return barPictureWidth - 18;
    if (difficulty == 2) return barPictureWidth - 12;
    return barPictureWidth - 6;
}

double SpeedScale(int difficulty)
{
    if (difficulty == 1) return 0.8;
    if (difficulty == 2) return 0.9;
    return 1.0;
}

void BallGame::Start(const BrickMap& level, int difficulty, int width, int mouseX)
{
    grid = level;
    maxVx = level.maxVx * SpeedScale(difficulty);
    maxVy = level.maxVy * SpeedScale(difficulty);
    x = y = vx = vy = 0;
    barVelocity = 0;
    previousMouseX = 0;
    launched = lost = false;
    collisionWidth = width;
    // Both positions start equal, so the sweep in StepBall begins no wider than the bar itself.
    barX = previousBarX = BarX(mouseX);
    ballsLeft = StartSpareBalls;
}

int BallGame::BarX(int mouseX) const
{
    const int left = HalfBar() + CellWidth - 2;
    const int right = (Columns - 1) * CellWidth - HalfBar() + 2;
    // Multiplies before dividing, as integer division would otherwise lose the fraction. With a
    // collision width of 100 the centre runs from 86 at mouse 0 to 598 at the right end of the
    // mouse range.
    return left + (right - left) * MouseInRange(mouseX) / MouseRight;
}

TickOutcome BallGame::Tick(const TickInput& input, BallEvents& events)
{
    const int mouseX = MouseInRange(input.mouseX);
    // A quarter of the mouse's movement since the last tick: 20 pixels to the right give 5.
    barVelocity = (mouseX - previousMouseX) * BarVelocityShare;
    if (!lost) {
        barX = BarX(mouseX);
        if (!launched) {
            x = barX;
            // Two units above the bar line, so a ball launched upwards does not cross the line and
            // bounce at once.
            y = BarLine - 2;
            vx = std::clamp(barVelocity, -maxVx, maxVx);
            vy = -maxVy;
            if (input.leftPressed) {
                // Half the sideways limit, left or right at random; the upward speed is already at
                // its full limit.
                vx = (std::rand() % 2 ? LaunchShare : -LaunchShare) * maxVx;
                launched = true;
            }
        }
        if (launched) StepBall(events);
    }
    // Comes before the lost ball is handled, so clearing the last brick wins even if the ball is
    // gone. CountBricks still counts a brick in the call that empties its cell, so Cleared follows
    // one tick later.
    if (CountBricks() == 0) return TickOutcome::Cleared;
    if (lost && (input.leftPressed || input.otherPressed)) {
        // Tested before the count goes down: two spares allow two more balls, and the click after
        // the third loss ends the game.
        if (ballsLeft <= 0) return TickOutcome::GameOver;
        --ballsLeft;
        lost = launched = false;
    }
    // Stored only after StepBall has run, since it needs the bar's old position for the sweep.
    previousBarX = barX;
    previousMouseX = mouseX;
    return TickOutcome::Playing;
}

int BallGame::CountBricks()
{
    int bricks = 0;
    for (int column = 1; column < Columns - 1; ++column) {
        for (int row = 1; row < Rows - 1; ++row) {
            Cell& cell = grid.At(column, row);
            if (cell.kind != Brick && cell.kind != Breaking) continue;
            ++bricks;
            // StepBall runs earlier in the same tick, so a brick just hit moves to frame 1 at
            // once; frames 1 to 4 are left to be drawn, and the step to 5 empties the cell.
            if (cell.kind == Breaking && ++cell.frame >= BreakFrames) cell = Cell{};
        }
    }
    return bricks;
}

bool BallGame::Stops(int column, int row) const
{
    // Outside the grid counts as wall, so that no rounding lets the ball out.
    if (column < 0 || column >= Columns || row < 0 || row >= Rows) return true;
    const uint8_t kind = grid.At(column, row).kind;
    // Breaking is left out: the ball flies through a brick that has already been hit.
    return kind == Wall || kind == Floor || kind == Brick;
}

void BallGame::StepBall(BallEvents& events)
{
    double x0 = x, y0 = y;
    double x1 = x + vx, y1 = y + vy;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        // Times are shares of the move from 0 to 1, so a start value above 1 means no hit and
        // loses to every real one.
        double tHit = NoHit;
        double fx = 1, fy = 1;
        int hitColumn = -1, hitRow = -1;
        bool barHit = false;

        // Vertical grid lines, nearest first.
        if (x1 >= x0) {
            // Line k is the left edge of column k. From x 100 to 120 the first line is 3, at 114,
            // and t is 14 / 20 = 0.7. Without sideways movement the first line already lies beyond
            // x1, so the loop never divides by zero.
            for (int k = static_cast<int>(std::floor(x0 / CellWidth)) + 1; k * CellWidth <= x1; ++k) {
                const double t = (k * CellWidth - x0) / (x1 - x0);
                const int row = static_cast<int>((y0 + (y1 - y0) * t) / CellHeight);
                if (!Stops(k, row)) continue;
                tHit = t, fx = -1, fy = 1, hitColumn = k, hitRow = row;
                break;
            }
        } else {
            // Going left, crossing line k enters column k - 1. A ball exactly on a line tests that
            // line first, at t = 0.
            for (int k = static_cast<int>(std::floor(x0 / CellWidth)); k * CellWidth >= x1; --k) {
                const double t = (k * CellWidth - x0) / (x1 - x0);
                const int row = static_cast<int>((y0 + (y1 - y0) * t) / CellHeight);
                if (!Stops(k - 1, row)) continue;
                tHit = t, fx = -1, fy = 1, hitColumn = k - 1, hitRow = row;
                break;
            }
        }
        // Horizontal grid lines; at a corner the vertical bounce wins the tie.
        if (y1 >= y0) {
            for (int k = static_cast<int>(std::floor(y0 / CellHeight)) + 1; k * CellHeight <= y1; ++k) {
                const double t = (k * CellHeight - y0) / (y1 - y0);
                const int column = static_cast<int>((x0 + (x1 - x0) * t) / CellWidth);
                if (!Stops(column, k)) continue;
                if (t < tHit) tHit = t, fx = 1, fy = -1, hitColumn = column, hitRow = k;
                break;
            }
        } else {
            for (int k = static_cast<int>(std::floor(y0 / CellHeight)); k * CellHeight >= y1; --k) {
                const double t = (k * CellHeight - y0) / (y1 - y0);
                const int column = static_cast<int>((x0 + (x1 - x0) * t) / CellWidth);
                if (!Stops(column, k - 1)) continue;
                if (t < tHit) tHit = t, fx = 1, fy = -1, hitColumn = column, hitRow = k - 1;
                break;
            }
        }
        // The bar sweeps from where it was to where it is, so a fast bar still catches.
        if ((y0 < BarLine && BarLine <= y1) || (y1 <= BarLine && BarLine < y0)) {
            const double t = (BarLine - y0) / (y1 - y0);
            const double xc = x0 + (x1 - x0) * t;
            const int from = std::min(previousBarX, barX) - HalfBar();
            const int to = std::max(previousBarX, barX) + HalfBar();
            if (xc >= from && xc <= to && t < tHit) tHit = t, fx = 1, fy = -1, barHit = true;
        }

        double t = 1;
        if (tHit <= 1) {
            t = tHit;
            if (barHit) {
                // Changes the speed for later ticks only; the rest of this move is mirrored from
                // the old path.
                vx = std::clamp(vx + barVelocity, -maxVx, maxVx);
                events.OnBar();
            } else if (Stops(hitColumn, hitRow) && hitColumn >= 0 && hitColumn < Columns && hitRow >= 0 && hitRow < Rows) {
                Cell& cell = grid.At(hitColumn, hitRow);
                if (cell.kind == Brick) {
                    // Done at once, so later passes of this same move no longer stop at the cell.
                    cell.kind = Breaking;
                    events.OnBrick(hitColumn, hitRow);
                } else if (cell.kind == Wall) {
                    events.OnWall();
                } else {
                    events.OnFloor();
                    lost = true;
                    // No reflection and a full t let the ball finish its move into the floor and
                    // end the loop.
                    t = 1, fx = fy = 1;
                }
            } else {
                events.OnWall();
            }
        }
        const double xh = x0 + (x1 - x0) * t;
        const double yh = y0 + (y1 - y0) * t;
        vx *= fx;
        vy *= fy;
        // Mirrors what is left of the move. From 100 to 120 with a wall at 114, the remaining 6
        // units lead back to 108.
        const double nx1 = xh + (1 - t) * (x1 - x0) * fx;
        const double ny1 = yh + (1 - t) * (y1 - y0) * fy;
        x0 = xh, y0 = yh, x1 = nx1, y1 = ny1;
        if (t >= 1) break;
    }
    x = x1;
    y = y1;
}

} // namespace alchemist
