// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string>

#include "games/bot_hands.h"
#include "games/hats/hats_screen.h"
#include "platform/virtual_keys.h"

// The bot watches the button's hat through the shuffle and clicks it: seven right guesses
// bring the turns to their longest. Then it guesses wrong until the spare lives are gone,
// takes the game-over dialog's "again" (the dialog's area 1), and leaves the new game with
// Escape.
namespace hats_bot {

using namespace hats;

class Bot {
public:
    static constexpr int RightTurns = 8;
    enum class Stage { Following, Losing, Leaving, Left };

    int Frame(HatsScreen& screen, BotHands& hands)
    {
        constexpr int TicksPerFrame = 2;
        const ShellGame& game = screen.Game();
        hands.stuckNote = "turn " + std::to_string(game.turn);
        if (stage == Stage::Left) {
            hands.QueueKey(vk::Escape, false);
            return TicksPerFrame;
        }
        highestTurn = std::max(highestTurn, game.turn);
        lowestLives = std::min(lowestLives, game.lives);
        if (stage == Stage::Losing && !hands.dialogs.empty() && hands.dialogs.back() == "common-gameover") stage = Stage::Leaving;
        if (stage == Stage::Leaving) {
            livesAfter = game.lives;
            turnAfter = game.turn;
            hands.QueueKey(vk::Escape, true);
            stage = Stage::Left;
            return TicksPerFrame;
        }
        if (stage == Stage::Following && game.turn >= RightTurns) stage = Stage::Losing;
        if (game.phase != Phase::WaitingForGuess) return TicksPerFrame;
        int pick = game.buttonHat;
        if (stage == Stage::Losing) {
            for (int i = 0; i < HatCount; ++i) {
                if (i != game.buttonHat && !game.hats[i].lifted) pick = i;
            }
        }
        hands.Click(static_cast<int>(game.hats[pick].x), static_cast<int>(game.hats[pick].y));
        return TicksPerFrame;
    }

    Stage stage = Stage::Following;
    int highestTurn = 0, lowestLives = 9, livesAfter = 0, turnAfter = 0;
};

} // namespace hats_bot
