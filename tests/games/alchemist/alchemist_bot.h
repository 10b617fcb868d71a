// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/alchemist/alchemist_screen.h"
#include "games/bot_hands.h"
#include "shell/game_timer.h"

// The bot keeps the bar under the ball's landing point and, as the ball arrives, sweeps the
// bar across that point at the speed that bends the bounce towards the lowest brick. When no
// brick has broken for a while it aims at others in turn. Slow hands move the bar late: the bot
// sweeps that much earlier, and the bar is on its way to a landing point as soon as it is known.
namespace alchemist_bot {

using namespace alchemist;

// Where a ball in flight first comes down to the bar line, in how many ticks and with what
// sideways speed, found by flying a copy of the game with the bar out of the way (bricks break
// in the copy as they will in the game). Zero ticks when it does not come down in time.
struct Landing {
    double x = 0;
    double vx = 0;
    int ticks = 0;
};

inline Landing PredictLanding(const BallGame& game)
{
    constexpr int Horizon = 2000;
    BallGame flight = game;
    flight.collisionWidth = 0;
    flight.barX = flight.previousBarX = -10000;
    BallEvents quiet;
    for (int tick = 1; tick <= Horizon; ++tick) {
        const double x0 = flight.x, y0 = flight.y;
        flight.StepBall(quiet);
        if (flight.lost || (y0 < BarLine && flight.y >= BarLine)) {
            const double t = std::clamp((BarLine - y0) / (flight.y - y0), 0.0, 1.0);
            return Landing { x0 + (flight.x - x0) * t, flight.vx, tick };
        }
    }
    return Landing {};
}

// The mouse x that puts the bar's centre at `barX`, the inverse of BallGame::BarX.
inline int MouseFor(const BallGame& game, double barX)
{
    const int half = game.collisionWidth / 2;
    const int left = half + CellWidth - 2;
    const int right = (Columns - 1) * CellWidth - half + 2;
    const double mouse = (barX - left) * MouseRight / (right - left);
    return std::clamp(static_cast<int>(mouse + 0.5), 0, MouseRight);
}

struct Target {
    double x = 0, y = 0;
};

// The bricks still standing, lowest first and, on a row, nearest to `x` first.
inline std::vector<Target> Bricks(const BallGame& game, double x)
{
    std::vector<Target> bricks;
    for (int column = 1; column < Columns - 1; ++column) {
        for (int row = 1; row < Rows - 1; ++row) {
            if (game.grid.At(column, row).kind != Brick) continue;
            bricks.push_back(Target { CellWidth * (column + 0.5), CellHeight * (row + 0.5) });
        }
    }
    std::sort(bricks.begin(), bricks.end(), [x](const Target& a, const Target& b) {
        if (a.y != b.y) return a.y > b.y;
        return std::abs(a.x - x) < std::abs(b.x - x);
    });
    return bricks;
}

// The bar speed, in mouse units per tick, that sends the ball from its landing point straight
// at the target: the bar adds a quarter of its mouse move to the ball's sideways speed.
inline int AimingMouseMove(const BallGame& game, const Landing& landing, const Target& target)
{
    const double ticksUp = (BarLine - target.y) / game.maxVy;
    const double wanted = std::clamp((target.x - landing.x) / ticksUp, -game.maxVx, game.maxVx);
    return static_cast<int>(std::lround((wanted - landing.vx) * 4));
}

class Bot {
public:
    // One frame: the input for the next one, and how many ticks the clock moves on.
    int Frame(AlchemistScreen& screen, BotHands& hands)
    {
        constexpr int StuckFrames = 150;
        const BallGame& game = screen.Game();
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen, quietFrames = 0;
            levelTicks += " " + std::to_string(hands.ticks);
        }
        const std::vector<Target> bricks = Bricks(game, game.x);
        const int count = static_cast<int>(bricks.size());
        quietFrames = count == lastBricks ? quietFrames + 1 : 0;
        if (quietFrames > StuckFrames) ++choice, quietFrames = 0;
        lastBricks = count;
        hands.stuckNote = "level " + std::to_string(lastLevel) + " with " + std::to_string(count) + " bricks";
        if (game.lost || !game.launched) {
            hands.Click(mouseState.x, mouseState.y);
            return 1;
        }
        const Landing landing = PredictLanding(game);
        if (landing.ticks <= 0) return 1;
        int mouse = MouseFor(game, landing.x);
        // Ticks until a move asked for now reaches the bar.
        const int lead = hands.LeadTicks(mouse, mouseState.y);
        const int ticks = landing.ticks - lead;
        // The sweep is chosen up to its first move (a slow hand's lead wavers as it travels).
        if (ticks >= 2 && count > 0) sweepMove = AimingMouseMove(game, landing, bricks[choice % count]);
        // One tick before the landing the bar stands on one side of the point, at the
        // landing on the other.
        if (ticks == 2) mouse -= sweepMove / 2;
        if (ticks == 1) mouse += sweepMove - sweepMove / 2;
        mouse = std::clamp(mouse, 0, MouseRight);
        // The bots' own hands move at once; slow hands have their last move still on the way.
        const int barMouse = lead > 0 ? askedMouse : mouseState.x;
        if (mouse != barMouse) {
            hands.QueueMouseMove(mouse, mouseState.y);
            askedMouse = mouse;
            return 1;
        }
        return std::clamp(ticks - 3, 1, GameTimer::MaxTicksPerFrame);
    }

    int levelsSeen = 0;
    // The ticks at which each level began.
    std::string levelTicks;

private:
    int lastBricks = -1, quietFrames = 0, choice = 0, lastLevel = 0, sweepMove = 0, askedMouse = -1;
};

} // namespace alchemist_bot
