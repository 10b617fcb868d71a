// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "games/bot_hands.h"
#include "games/sky/sky_screen.h"

// The bot asks for help once at the start of each level, then clicks the stars in order, waits
// for the figure to appear and clicks on to the next level.
namespace sky_bot {

using namespace sky;

class Bot {
public:
    int Frame(SkyScreen& screen, BotHands& hands)
    {
        const SkyGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, helpClicked = false;
        hands.stuckNote = "level " + std::to_string(lastLevel) + ", star " + std::to_string(game.next + 1);
        if (game.helpTimer != 0) ++numbersSaid;
        switch (game.state) {
        case State::Playing: {
            if (!helpClicked) {
                helpClicked = true;
                ++helpAsked;
                hands.Click(screen.HelpArea().CentreX(), screen.HelpArea().CentreY());
                return 1;
            }
            const Star& star = game.level.stars[static_cast<size_t>(game.next)];
            hands.Click(star.x, star.y);
            return 1;
        }
        case State::Revealing:
            return 4;
        case State::Complete:
            hands.Click(screen.MainArea().CentreX(), screen.MainArea().CentreY());
            return 1;
        }
        return 1;
    }

    int levelsSeen = 0, helpAsked = 0, numbersSaid = 0;

private:
    int lastLevel = 0;
    bool helpClicked = false;
};

} // namespace sky_bot
