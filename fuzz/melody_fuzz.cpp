// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the melody reader as a melody file, then has the xylophone play the
// melody it takes: the demonstration, then the practice with the awaited bar struck (and now
// and then a wrong one), round the melody more than once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/exception.h"
#include "fuzz/fuzz_random.h"
#include "fuzz/game_folder.h"
#include "games/xylophone/melody.h"
#include "games/xylophone/xylophone_game.h"

namespace {

constexpr int MaxTicks = 20000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzGameFolder folder({ "data_demo/music/fuzz.mel" });
    std::vector<int> melody;
    {
        InFuzzGameFolder inFolder(folder, data, size);
        try {
            melody = xylophone::LoadMelody("fuzz");
        } catch (const Exception&) {
            return 0;
        }
    }
    if (melody.empty() || melody.size() > xylophone::MaxMelodyEntries) __builtin_trap();
    FuzzRandom random(data, size);
    xylophone::XylophoneGame game;
    xylophone::XylophoneEvents events;
    game.StartMelody(melody);
    int rounds = 0;
    for (int tick = 0; tick < MaxTicks && rounds < 3; ++tick) {
        const int position = game.position;
        game.Step(events);
        std::array<bool, xylophone::NoteCount> pressed {};
        if (game.mode == xylophone::Mode::Practice && game.targetNote >= 0 && random() % 4 == 0) {
            const int note = random() % 8 == 0 ? random() % xylophone::NoteCount : game.targetNote;
            pressed[static_cast<size_t>(note)] = true;
        }
        game.StepKeys(pressed, events);
        if (game.position < position) ++rounds;
    }
    game.StrikeBar("9", events);
    game.StopMelody();
    return 0;
}
