// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "games/bot_hands.h"
#include "games/mower/mower_screen.h"
#include "platform/virtual_keys.h"
#include "shell/game_timer.h"

// The bot looks a second ahead: it tries turning left or right for a while and then driving
// straight, drives a copy of the game along each, and takes the way that cuts most, stays
// clear of obstacles, and ends nearest (counting the turn) to grass still to cut. On slow hands
// a key goes down a reaction after the bot chose it, while letting go is quick: a plan that
// presses a new key drives straight until the key lands, and it must stay clear of obstacles
// also when the key lands up to half a second later or half a lead sooner than meant (a child's
// reaction wavers, and a key waits its turn after the one before). Slow hands can leave the bot circling
// round the last patches: when nothing has been cut for a while, it turns towards the nearest
// patch and drives straight at it, as long as that is safe.
namespace mower_bot {

using namespace mower;

constexpr double Pi = 3.14159265358979323846;
// The bot holds the keys of its plan for this many ticks, then plans again.
constexpr int TicksPerPlan = 3;
constexpr int Horizon = 33;
constexpr int CellScore = 400;
// How late a slow hand's key may land, at most, that the bot still steers clear of obstacles.
constexpr int MostLateTicks = 15;

struct Plan {
    // Ticks of turning before driving straight, and which way (-1 left, 1 right).
    int turnTicks = 0;
    int direction = 0;
    // Ticks of driving straight before the turn, while its key is on the way.
    int delay = 0;
    MowerInput InputAt(int tick) const
    {
        tick -= delay;
        if (tick < 0 || tick >= turnTicks || direction == 0) return {};
        return direction < 0 ? MowerInput { true, false } : MowerInput { false, true };
    }
};

struct Quiet : MowerEvents {};

// Calls `visit` with the centre of every cell still to cut.
template <typename Visit>
void ForEachUncutCell(const MowerGame& game, Visit visit)
{
    for (int column = 0; column < game.grid.columns; ++column) {
        for (int row = 0; row < game.grid.rows; ++row) {
            if (game.grass[column][row] != Uncut || game.blocked[column][row]) continue;
            visit(game.grid.x1 + (column + 0.5) * game.grid.cellWidth, game.grid.y1 + (row + 0.5) * game.grid.cellHeight);
        }
    }
}

inline int UncutCells(const MowerGame& game)
{
    int count = 0;
    ForEachUncutCell(game, [&](double, double) { ++count; });
    return count;
}

// Roughly how long the mower needs to the nearest uncut cell: the way there, plus the turn
// towards it; a cell inside its turning circle it must leave and come back to.
inline double CostToNearestCell(const MowerGame& game)
{
    const double speed = std::max(game.driving.topSpeed, 1.0);
    const double radius = speed / (game.driving.steering * Pi / 180);
    const double heading = game.heading * Pi / 180;
    double best = 1e9;
    ForEachUncutCell(game, [&](double cx, double cy) {
        const double dx = cx - game.x, dy = cy - game.y;
        const double distance = std::hypot(dx, dy);
        double turn = std::atan2(dy, dx) - heading;
        while (turn > Pi) turn -= 2 * Pi;
        while (turn < -Pi) turn += 2 * Pi;
        double cost = distance + radius * std::abs(turn);
        // The centres of the two turning circles.
        const double side = turn < 0 ? -1 : 1;
        const double ox = game.x - side * radius * std::sin(heading), oy = game.y + side * radius * std::cos(heading);
        if (std::hypot(cx - ox, cy - oy) < radius * 0.9) cost += 4 * radius;
        best = std::min(best, cost);
    });
    return best;
}

// Drives a copy of the game along the plan for `horizon` ticks; -1e9 when it wrecks the mower.
inline double Score(const MowerGame& game, const Plan& plan, int horizon = Horizon)
{
    MowerGame copy = game;
    Quiet quiet;
    const int before = UncutCells(copy);
    for (int tick = 0; tick < horizon; ++tick) {
        copy.Tick(plan.InputAt(tick), quiet);
        if (copy.wrecked) return -1e9 + tick;
        if (copy.won) return 1e9;
    }
    const bool offScreen = copy.x < 0 || copy.x > MaskWidth || copy.y < 0 || copy.y > MaskHeight;
    return CellScore * (before - UncutCells(copy)) - CostToNearestCell(copy) - (offScreen ? 200 : 0)
           - 0.5 * plan.turnTicks;
}

// The best plan from `game` for hands that hold the key of `held` (-1 left, 1 right, 0 none)
// and press a new key `lead` ticks after choosing it; the plans look as much further ahead.
inline Plan BestPlan(const MowerGame& game, int held = 0, int lead = 0)
{
    const int horizon = Horizon + lead;
    Plan best;
    double bestScore = Score(game, best, horizon);
    for (int direction : { -1, 1 }) {
        for (int turnTicks : { 3, 6, 9, 12, 15, 21, 27, Horizon }) {
            const Plan plan { turnTicks == Horizon ? horizon : turnTicks, direction, direction == held ? 0 : lead };
            double score = Score(game, plan, horizon);
            if (plan.delay > 0) {
                for (int wavering : { std::min(lead, MostLateTicks), -lead / 2 }) {
                    Plan off = plan;
                    off.delay += wavering;
                    score = std::min(score, Score(game, off, horizon));
                }
            }
            if (score > bestScore) best = plan, bestScore = score;
        }
    }
    return best;
}

// The nearest cell still to cut: its centre; false when none is left.
inline bool NearestCell(const MowerGame& game, double& cx, double& cy)
{
    double best = 1e18;
    ForEachUncutCell(game, [&](double x, double y) {
        const double distance = std::hypot(x - game.x, y - game.y);
        if (distance < best) best = distance, cx = x, cy = y;
    });
    return best < 1e18;
}

// Straight at the nearest cell: turning towards it until it lies ahead; nothing when none is left.
inline Plan TowardsNearestCell(const MowerGame& game)
{
    constexpr double AheadDegrees = 10;
    double cx = 0, cy = 0;
    if (!NearestCell(game, cx, cy)) return {};
    double turn = std::atan2(cy - game.y, cx - game.x) * 180 / Pi - game.heading;
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;
    if (std::abs(turn) < AheadDegrees) return {};
    return Plan { static_cast<int>(std::abs(turn) / game.driving.steering) + 1, turn < 0 ? -1 : 1 };
}

class Bot {
public:
    int Frame(MowerScreen& screen, BotHands& hands)
    {
        const MowerGame& game = screen.Game();
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen;
            levelTicks += " " + std::to_string(hands.ticks);
        }
        if (game.ending != 0 && !wasEnding && game.wrecked) ++wrecks;
        wasEnding = game.ending != 0;
        hands.stuckNote = "level " + std::to_string(lastLevel) + " with " + std::to_string(UncutCells(game)) + " cells to cut";
        if (game.ending != 0) {
            Hold(hands, false, false);
            return 1;
        }
        const int lead = hands.LeadTicks(mouseState.x, mouseState.y);
        if (game.startDelay > TicksPerPlan + lead) {
            Hold(hands, false, false);
            return std::clamp(game.startDelay - TicksPerPlan - lead, 1, GameTimer::MaxTicksPerFrame);
        }
        const int held = leftHeld ? -1 : rightHeld ? 1 : 0;
        const int uncut = UncutCells(game);
        if (uncut != lastUncut) lastUncut = uncut, lastCut = hands.ticks;
        Plan plan = BestPlan(game, held, lead);
        if (lead > 0 && hands.ticks - lastCut > CirclingTicks) {
            Plan straight = TowardsNearestCell(game);
            straight.delay = straight.direction == 0 || straight.direction == held ? 0 : lead;
            if (Score(game, straight, Horizon + lead) > -1e8) plan = straight;
        }
        // A plan that waits for its key presses the key now; its straight start is the wait.
        const MowerInput input = plan.delay > 0 ? Plan { plan.turnTicks, plan.direction }.InputAt(0) : plan.InputAt(0);
        Hold(hands, input.left, input.right);
        return TicksPerPlan;
    }

    // Lets go of the steering keys, as when the bot leaves the game.
    void LetGo(BotHands& hands) { Hold(hands, false, false); }

    int levelsSeen = 0, wrecks = 0;
    std::string levelTicks;

private:
    void Hold(BotHands& hands, bool left, bool right)
    {
        if (left != leftHeld) hands.QueueKey(vk::Left, left);
        if (right != rightHeld) hands.QueueKey(vk::Right, right);
        leftHeld = left, rightHeld = right;
    }

    // Ten seconds without a cell cut, and the bot is going round in circles.
    static constexpr long long CirclingTicks = 300;

    int lastLevel = 0, lastUncut = -1;
    long long lastCut = 0;
    bool leftHeld = false, rightHeld = false, wasEnding = false;
};

} // namespace mower_bot
