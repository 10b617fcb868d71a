// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <string>

#include "games/bot_hands.h"
#include "games/cook/cook_screen.h"
#include "platform/virtual_keys.h"
#include "shell/game_timer.h"

// The bot serves one plate at a time on each counter, and only where a hungry pig waits, so
// that no plate slides off the end; it runs to catch every empty plate in time, and between
// plates it serves the counter whose hungry pig is nearest. On slow hands every press lands
// later than the bot decides it, so it counts that lead into each step it plans.
namespace cook_bot {

using namespace cook;

// Ticks from pressing Space to the plate lying on the counter: the throw starts at frame 50.
constexpr int ThrowTicks = ThrowFrame - 50;
// Ticks a key press takes the bot: down in one frame, up in the next, and one more up.
constexpr int PressTicks = 3;

// Ticks until an empty plate can no longer be caught (it breaks in the tick after that).
inline double TicksToBreak(const CookGame& game, const CookPlate& plate) { return plate.distance / game.level.plateEmptySpeed; }

inline bool FullPlateOn(const CookGame& game, int counter)
{
    for (const CookPlate& plate : game.plates) {
        if (plate.state == PlateFull && plate.counter == counter) return true;
    }
    return false;
}

// The hungry pig nearest the cook on a counter, or -1: its position.
inline float NearestHungryPig(const CookGame& game, int counter)
{
    float nearest = -1;
    for (const CookPig& pig : game.pigs) {
        if (pig.state != PigHungry || pig.counter != counter) continue;
        if (nearest < 0 || pig.position < nearest) nearest = pig.position;
    }
    return nearest;
}

class Bot {
public:
    int Frame(CookScreen& screen, BotHands& hands)
    {
        const CookGame& game = screen.Game();
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen;
            levelTicks += " " + std::to_string(hands.ticks);
        }
        hands.stuckNote = "level " + std::to_string(lastLevel) + " with " + std::to_string(game.PigsLeft()) + " pigs to feed";
        if (heldKey) {
            hands.QueueKey(heldKey, false);
            heldKey = 0;
            restFrames = 1;
            return 1;
        }
        // A key counts as pressed again only after a poll has seen it up twice.
        if (restFrames > 0) {
            --restFrames;
            return 1;
        }
        if (game.ending != 0) return 1;
        auto press = [&](int key) {
            hands.QueueKey(key, true);
            heldKey = key;
            return 1;
        };
        auto step = [&](int counter) { return press(counter < game.cookCounter ? vk::Up : vk::Down); };
        // Keys need no pointer: the lead is the hand's reaction alone.
        const int stepTicks = PressTicks + hands.LeadTicks(mouseState.x, mouseState.y);

        // The empty plate that breaks first, when it needs the cook now.
        int catchCounter = -1;
        double soonest = 1e9;
        for (const CookPlate& plate : game.plates) {
            if (plate.state != PlateEmpty) continue;
            const double left = TicksToBreak(game, plate);
            if (left < soonest) soonest = left, catchCounter = plate.counter;
        }
        const int stepsToCatch = catchCounter < 0 ? 0 : std::abs(catchCounter - game.cookCounter);
        const bool mustCatch = catchCounter >= 0 && soonest < (stepsToCatch + 1) * stepTicks + ThrowTicks + 4;
        if (mustCatch && catchCounter != game.cookCounter) return step(catchCounter);
        // Quiet moments (no plate coming back, nothing thrown) pass a few ticks at a time.
        const int quietTicks = catchCounter < 0 ? GameTimer::MaxTicksPerFrame : 1;
        if (game.Throwing()) return 1;

        // Serve where a hungry pig waits and no plate is on its way; the nearest pig first.
        int serve = -1;
        float nearest = 0;
        for (int counter = 0; counter < Counters; ++counter) {
            if (FullPlateOn(game, counter)) continue;
            const float pig = NearestHungryPig(game, counter);
            if (pig < 0 || pig > CounterX[counter] - 40) continue;
            if (mustCatch && counter != game.cookCounter) continue;
            if (serve < 0 || pig < nearest) serve = counter, nearest = pig;
        }
        if (serve < 0) return quietTicks;
        // Going elsewhere to serve is fine only when no empty plate will want the cook meanwhile.
        if (serve != game.cookCounter) {
            if (catchCounter >= 0 && soonest < (Counters + 1) * stepTicks + ThrowTicks + 8) return 1;
            return step(serve);
        }
        return press(vk::Space);
    }

    int levelsSeen = 0;
    std::string levelTicks;

private:
    int lastLevel = 0, heldKey = 0, restFrames = 0;
};

} // namespace cook_bot
