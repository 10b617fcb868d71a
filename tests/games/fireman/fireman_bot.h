// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string>

#include "games/bot_hands.h"
#include "games/fireman/fireman_screen.h"
#include "shell/game_timer.h"

// The bot clicks a burning window as soon as it sees one and never clicks anywhere else, so it
// wastes no charge; between fires it lets the time run up to the next one.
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
        for (int i = 0; i < game.Firecount(); ++i) {
            const Fire& fire = game.fires[i];
            if (fire.state == FireState::Burning && !game.Ending()) {
                hands.Click(WindowPositions[fire.window].x + WindowMiddleX, WindowPositions[fire.window].y + WindowMiddleY);
                return 1;
            }
            if (fire.state == FireState::Waiting) ahead = std::clamp(fire.timer - 1, 1, ahead);
            if (fire.state == FireState::Dying) ahead = 1;
        }
        return ahead;
    }

    int levelsSeen = 0, firstLevel = 0;
    std::string levels;

private:
    int lastLevel = 0;
};

} // namespace fireman_bot
