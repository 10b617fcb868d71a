// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the sky's level reader, then plays the level it takes: the stars
// clicked in order with a wrong one now and then, the help area hovered and clicked, and the
// reveal run to its end.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/sky/sky_game.h"
#include "resources/parser.h"

namespace {

constexpr int MaxTicks = 2000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sky::Level level;
    // The game refuses a level whose stars cannot all be clicked in its sky, here the demo's.
    auto inSky = [](int x, int y) { return x >= 120 && x <= 620 && y >= 20 && y <= 460; };
    auto read = [&](Parser& parser) {
        level = sky::ReadLevel(parser, "fuzz.txt");
        sky::CheckStarsCanBeClicked(level, "fuzz.txt", inSky);
    };
    if (!ReadScript(data, size, read)) return 0;
    FuzzRandom random(data, size);
    sky::SkyGame game;
    sky::Events events;
    game.Start(level);
    game.MakeTwinkles({ { 10, 10 }, { 600, 400 }, { -5, 900 } });
    size_t target = 0;
    for (int tick = 0; tick < MaxTicks; ++tick) {
        sky::Input input;
        const int choice = random() % 10;
        if (choice < 7 && !game.level.stars.empty()) {
            const sky::Star& star = game.level.stars[(target + (choice == 0 ? 1 : 0)) % game.level.stars.size()];
            input.x = star.x;
            input.y = star.y;
            input.leftPressed = tick % 2 == 0;
            if (input.leftPressed && choice != 0) ++target;
        } else {
            input.x = random() % 700 - 30;
            input.y = random() % 540 - 30;
            input.leftPressed = choice == 8;
            input.rightPressed = choice == 9;
        }
        input.inMain = choice != 7;
        input.inHelp = choice == 7;
        game.TickTwinkles();
        if (game.Tick(input, events) == sky::Outcome::LevelOver) break;
    }
    return 0;
}
