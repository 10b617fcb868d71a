// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the fireman's level reader, then plays the level it takes: clicks on
// windows, burning or not, and clicks beside them.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/fireman/fireman_game.h"
#include "resources/parser.h"

namespace {

constexpr int Ticks = 800;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fireman::FiremanLevel level;
    if (!ReadScript(data, size, [&](Parser& parser) { level = fireman::ReadFiremanLevel(parser, "fuzz.txt"); })) return 0;
    FuzzRandom random(data, size);
    fireman::FiremanGame game;
    game.random = [&random] { return random(); };
    fireman::FiremanEvents events;
    game.Start(level);
    for (int tick = 0; tick < Ticks; ++tick) {
        const int choice = random() % 16;
        if (choice < fireman::WindowCount) game.ClickWindow(choice + 1, events);
        const fireman::FiremanOutcome outcome = game.Tick(choice == 13, events);
        if (outcome == fireman::FiremanOutcome::Won || outcome == fireman::FiremanOutcome::Lost) game.Start(level);
    }
    return 0;
}
