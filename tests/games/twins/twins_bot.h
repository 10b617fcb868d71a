// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/bot_hands.h"
#include "games/twins/twins_screen.h"

// The bot plays like a child with a good memory: it remembers every face it has seen, turns a
// pair it knows when there is one, and otherwise turns a card it has not seen yet, followed by
// the twin of that card if it remembers it.
namespace twins_bot {

using namespace twins;

using Cell = std::pair<int, int>;

class Bot {
public:
    int Frame(TwinsScreen& screen, BotHands& hands)
    {
        constexpr int TicksPerFrame = 2;
        const TwinsGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, seen.clear();
        hands.stuckNote = "level " + std::to_string(lastLevel);
        if (game.Complete()) {
            hands.Click(320, 470);
            return TicksPerFrame;
        }
        if (game.MismatchTimer() > 0) return TicksPerFrame;
        const TwinsLevel& level = game.Level();
        std::vector<Cell> covered;
        for (int column = 0; column < level.mapWidth; ++column) {
            for (int row = 0; row < level.mapHeight; ++row) {
                const TwinsCell& cell = game.At(column, row);
                if (!cell.covered) seen[{ column, row }] = cell.picture;
                else covered.push_back({ column, row });
            }
        }
        auto turn = [&](Cell cell) {
            int x = 0, y = 0;
            game.CellCorner(cell.first, cell.second, x, y);
            hands.Click(x + level.cardWidth / 2, y + level.cardHeight / 2);
            ++turns;
            return TicksPerFrame;
        };
        auto known = [&](Cell cell) { return seen.count(cell) != 0; };
        auto twinOf = [&](int picture, Cell except) {
            for (const Cell& cell : covered) {
                if (cell != except && known(cell) && seen[cell] == picture) return cell;
            }
            return Cell { -1, -1 };
        };
        if (game.FirstCard() >= 0) {
            const Cell twin = twinOf(game.FirstCard(), { -1, -1 });
            if (twin.first >= 0) return turn(twin);
        } else {
            for (const Cell& cell : covered) {
                if (known(cell) && twinOf(seen[cell], cell).first >= 0) return turn(cell);
            }
        }
        for (const Cell& cell : covered) {
            if (!known(cell)) return turn(cell);
        }
        if (!covered.empty()) return turn(covered.front());
        return TicksPerFrame;
    }

    int levelsSeen = 0, turns = 0;

private:
    int lastLevel = 0;
    std::map<Cell, int> seen;
};

} // namespace twins_bot
