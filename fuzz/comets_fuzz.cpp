// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the comets' levels reader, then asks which levels each difficulty
// plays, as the screen does after every win, and plays the first and the last of them.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/comets/comets_game.h"
#include "resources/parser.h"

namespace {

constexpr int TicksPerLevel = 300;

void Play(int level, FuzzRandom& random)
{
    comets::CometsGame game;
    game.random = [&random] { return random(); };
    comets::CometsEvents events;
    game.StartLevel(level);
    for (int tick = 0; tick < TicksPerLevel; ++tick) {
        game.MoveCar({ (tick * 53) % 700 - 30, tick % 9 == 0 }, events);
        if (game.Tick(events) != comets::CometsOutcome::Playing) break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    comets::CometsLevels levels;
    if (!ReadScript(data, size, [&](Parser& parser) { levels = comets::ReadCometsLevels(parser); })) return 0;
    FuzzRandom random(data, size);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const int first = comets::FirstLevel(difficulty);
        Play(first, random);
        int last = first;
        while (last < first + 100 && levels.Has(last + 1, first)) ++last;
        if (last != first) Play(last, random);
        levels.Has(INT_MAX, first);
    }
    return 0;
}
