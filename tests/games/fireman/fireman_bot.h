// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string>

#include "games/bot_hands.h"
#include "games/fireman/fireman_screen.h"
#include "shell/game_timer.h"

// The bot clicks a burning window as soon as it sees one and never clicks anywhere else, so it
// wastes no charge; between fires it lets the time run up to the next one. Of several fires it
// goes for the one its hand reaches first (on slow hands the nearest; the bots' own hands reach
// every window at once and take the first fire), and it does not click a fire again while its
// last click on it may still be on the way.
namespace fireman_bot {

using namespace fireman;

// The middle of a window, well inside its area.
constexpr int WindowMiddleX = 36, WindowMiddleY = 53;

class Bot {
public:
    int Frame(FiremanScreen& screen, BotHands& hands)
    {
        const FiremanGame& game = screen.Game();
        if (screen.Level() != lastLevel) {
            lastLevel = screen.Level(), ++levelsSeen;
            if (firstLevel == 0) firstLevel = lastLevel;
            levels += " " + std::to_string(lastLevel);
        }
        hands.stuckNote = "levels" + levels + ", " + std::to_string(game.level.togo) + " fires to go";
        int ahead = GameTimer::MaxTicksPerFrame;
        int target = -1, targetLead = 0;
        for (int i = 0; i < game.Firecount(); ++i) {
            const Fire& fire = game.fires[i];
            if (fire.state == FireState::Burning && !game.Ending()) {
                ahead = 1;
                if (StillOnItsWay(fire, hands.ticks)) continue;
                const int lead = hands.LeadTicks(MiddleX(fire), MiddleY(fire));
                if (target < 0 || lead < targetLead) target = i, targetLead = lead;
            }
            if (fire.state == FireState::Waiting) ahead = std::clamp(fire.timer - 1, 1, ahead);
            if (fire.state == FireState::Dying) ahead = 1;
        }
        if (target < 0) return ahead;
        const Fire& fire = game.fires[target];
        hands.Click(MiddleX(fire), MiddleY(fire));
        clickedWindow = fire.window;
        clickLands = hands.ticks + targetLead + ClickSettleTicks;
        return 1;
    }

    int levelsSeen = 0, firstLevel = 0;
    std::string levels;

private:
    // A click goes down and up, and the game sees it in the tick after it went down.
    static constexpr int ClickSettleTicks = 2;

    static int MiddleX(const Fire& fire) { return WindowPositions[fire.window].x + WindowMiddleX; }
    static int MiddleY(const Fire& fire) { return WindowPositions[fire.window].y + WindowMiddleY; }

    // The fire in the window clicked last, before that click can have landed.
    bool StillOnItsWay(const Fire& fire, long long now) const { return fire.window == clickedWindow && now < clickLands; }

    int lastLevel = 0, clickedWindow = -1;
    long long clickLands = 0;
};

} // namespace fireman_bot
