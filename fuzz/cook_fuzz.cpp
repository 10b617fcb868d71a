// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the cook's level reader, then plays the level it takes for a while:
// the cook walks up and down the counters and throws plates.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/cook/cook_game.h"
#include "games/cook/cook_level.h"
#include "resources/parser.h"

namespace {

constexpr int Ticks = 600;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cook::CookLevel level;
    if (!ReadScript(data, size, [&](Parser& parser) { level = cook::ReadCookLevel(parser); })) return 0;
    FuzzRandom random(data, size);
    cook::CookGame game;
    game.random = [&random] { return random(); };
    cook::CookEvents events;
    game.Start(level);
    for (int tick = 0; tick < Ticks; ++tick) {
        const cook::CookPhase phase = game.Tick(events);
        if (phase == cook::CookPhase::Over) break;
        const int choice = random() % 8;
        game.CookTurn({ choice == 0, choice == 1, choice >= 5 }, tick % 12, events);
        game.PigsLeft();
        // Where the screen draws them.
        for (const cook::CookPig& pig : game.pigs) {
            if (pig.state != cook::PigFree) cook::CookGame::PigX(pig);
        }
    }
    return 0;
}
