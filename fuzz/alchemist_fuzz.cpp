// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the alchemist's brick map reader, then plays the map it takes at each
// difficulty for a while: the bar swept to and fro, the ball launched and brought back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/exception.h"
#include "games/alchemist/ball_game.h"
#include "games/alchemist/brick_map.h"

namespace {

// The bar pictures are about this wide.
constexpr int BarPictureWidth = 100;
constexpr int TicksPerDifficulty = 150;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    alchemist::BrickMap map;
    try {
        map = alchemist::ParseBrickMap(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    } catch (const Exception&) {
        return 0;
    }
    alchemist::BallEvents events;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        alchemist::BallGame game;
        game.Start(map, difficulty, alchemist::CollisionWidth(difficulty, BarPictureWidth), 320);
        for (int tick = 0; tick < TicksPerDifficulty; ++tick) {
            const alchemist::TickInput input { (tick * 37) % 700 - 30, tick % 20 == 0, tick % 50 == 0 };
            if (game.Tick(input, events) != alchemist::TickOutcome::Playing) break;
        }
    }
    return 0;
}
