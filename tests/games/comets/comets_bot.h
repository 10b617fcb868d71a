// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string>

#include "games/bot_hands.h"
#include "games/comets/comets_screen.h"
#include "shell/game_timer.h"

// The bot shoots whenever a net shot from some place catches the comet, from the middle of
// those places, and otherwise lets the time run. It catches every comet, so it never loses.
namespace comets_bot {

using namespace comets;

constexpr int RoadY = 440;
constexpr int FlightTicks = 80;
constexpr int MouseStep = 4;

// Whether a net shot `lead` ticks after the next tick with the mouse at `mouseX` catches the
// current comet, found by flying a copy of the game (the copy draws no random numbers).
inline bool ShotCatches(const CometsGame& game, int mouseX, int lead = 0)
{
    CometsGame flight = game;
    flight.random = [] { return 0; };
    CometsEvents quiet;
    const int comet = flight.cometsLaunched;
    for (int tick = 0; tick <= lead; ++tick) {
        if (flight.Tick(quiet) != CometsOutcome::Playing || flight.cometsLaunched != comet) return false;
    }
    flight.MoveCar(CarInput { mouseX, true }, quiet);
    if (!flight.NetFlying()) return false;
    for (int tick = 0; tick < FlightTicks; ++tick) {
        if (flight.Tick(quiet) != CometsOutcome::Playing || flight.cometsLaunched != comet) return false;
        if (flight.caught) return true;
    }
    return false;
}

// The middle of the mouse positions from which a shot by `hands` now catches the comet; -1 for
// none. Slow hands shoot where the comet will be when their shot leaves.
inline int CatchingMouseX(const CometsGame& game, const BotHands& hands)
{
    int first = -1, last = -1;
    for (int x = 0; x <= MouseRight; x += MouseStep) {
        if (!ShotCatches(game, x, hands.LeadTicks(x, RoadY))) continue;
        if (first < 0) first = x;
        last = x;
    }
    return first < 0 ? -1 : (first + last) / 2;
}

class Bot {
public:
    int Frame(CometsScreen& screen, BotHands& hands)
    {
        const CometsGame& game = screen.Game();
        levelCount = screen.LevelCount();
        if (game.level != lastLevel) {
            lastLevel = game.level, ++levelsSeen;
            if (firstLevel == 0) firstLevel = lastLevel;
            levels += " " + std::to_string(lastLevel);
        }
        hands.stuckNote = "levels" + levels + ", comet " + std::to_string(game.cometsLaunched);
        if (!game.caught && !game.NetFlying()) {
            const int x = CatchingMouseX(game, hands);
            if (x >= 0) hands.Click(x, RoadY);
            return 1;
        }
        // Nothing to do until the caught comet has left through the top.
        if (game.caught) return std::clamp(static_cast<int>((game.cometY - SkyTop) / -game.netVy) - 1, 1, GameTimer::MaxTicksPerFrame);
        return 1;
    }

    int levelsSeen = 0, firstLevel = 0, levelCount = 0;
    std::string levels;

private:
    int lastLevel = 0;
};

} // namespace comets_bot
