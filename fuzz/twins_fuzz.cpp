// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the twins' level reader, twice (the second level starts from what the
// first left), then plays each layout it takes: cards turned at random, pairs and wrong pairs,
// clicks in gaps and off the map.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/twins/twins_game.h"
#include "games/twins/twins_level.h"
#include "resources/parser.h"

namespace {

constexpr int Ticks = 600;

bool Read(const uint8_t* data, size_t size, const twins::TwinsLevel& previous, twins::TwinsLevel& level)
{
    return ReadScript(data, size, [&](Parser& parser) { level = twins::ReadTwinsLevel(parser, "fuzz.txt", previous); });
}

void Play(const twins::TwinsLevel& level, FuzzRandom& random)
{
    twins::TwinsGame game;
    game.random = [&random] { return random(); };
    game.reseed = [] {};
    twins::TwinsEvents events;
    game.Start(level);
    for (int tick = 0; tick < Ticks; ++tick) {
        twins::TwinsInput input;
        if (random() % 4 != 0) {
            int x = 0, y = 0;
            game.CellCorner(random() % (level.mapWidth + 1), random() % (level.mapHeight + 1), x, y);
            input = { x + 1, y + 1, true };
        } else {
            input = { random() % 700 - 30, random() % 540 - 30, random() % 2 == 0 };
        }
        if (game.Tick(input, events) == twins::TwinsOutcome::LevelEnds) break;
        game.Seconds();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzRandom random(data, size);
    twins::TwinsLevel first;
    if (!Read(data, size, twins::TwinsLevel {}, first)) return 0;
    Play(first, random);
    twins::TwinsLevel second;
    if (Read(data, size, first, second)) Play(second, random);
    return 0;
}
