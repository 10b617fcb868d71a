// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the pipe's level reader, then plays the level it takes with the hole
// kinds of each difficulty: patches picked and clicked onto the pipe at random.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/pipe/pipe_game.h"
#include "games/pipe/pipe_level.h"
#include "resources/parser.h"

namespace {

constexpr int TicksPerDifficulty = 400;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plumber::PipeLevel level;
    if (!ReadScript(data, size, [&](Parser& parser) { level = plumber::ReadPipeLevel(parser, "fuzz.txt"); })) return 0;
    FuzzRandom random(data, size);
    plumber::PipeEvents events;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        plumber::PipeGame game(static_cast<uint32_t>(random()));
        game.Start(level, plumber::HoleKinds(difficulty));
        for (int tick = 0; tick < TicksPerDifficulty; ++tick) {
            const int choice = random() % 8;
            const plumber::PipeInput input { random() % 640, random() % 480, choice == 0, choice == 1, choice == 2 };
            if (game.Tick(input, events) != plumber::PipeOutcome::Playing) break;
        }
    }
    return 0;
}
