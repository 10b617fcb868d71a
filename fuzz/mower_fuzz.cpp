// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the mower's level reader, twice (the second level starts from the
// grid the first left), then drives each level it takes at each difficulty over a lawn with a
// wall across it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/mower/mower_game.h"
#include "games/mower/mower_level.h"
#include "resources/parser.h"

namespace {

constexpr int TicksPerDifficulty = 300;

std::shared_ptr<const std::vector<uint8_t>> Collision()
{
    auto mask = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(mower::MaskWidth) * mower::MaskHeight, 0);
    for (int y = 200; y < 220; ++y) {
        for (int x = 100; x < 540; ++x) (*mask)[static_cast<size_t>(y) * mower::MaskWidth + x] = 1;
    }
    return mask;
}

bool Read(const uint8_t* data, size_t size, const mower::LawnGrid& carried, mower::MowerLevel& level)
{
    return ReadScript(data, size, [&](Parser& parser) { level = mower::ReadMowerLevel(parser, "fuzz.txt", carried); });
}

void Play(const mower::MowerLevel& level, const std::shared_ptr<const std::vector<uint8_t>>& collision, FuzzRandom& random)
{
    mower::MowerEvents events;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        mower::MowerGame game;
        game.StartLevel(level, collision, mower::DrivingFor(difficulty));
        for (int tick = 0; tick < TicksPerDifficulty; ++tick) {
            if (game.EndingOver()) {
                if (game.won || game.attemptsLeft <= 0) break;
                --game.attemptsLeft;
                game.StartAttempt();
            }
            const int choice = random() % 4;
            game.Tick({ choice == 1, choice == 2 }, events);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto collision = Collision();
    FuzzRandom random(data, size);
    mower::MowerLevel first;
    if (!Read(data, size, mower::LawnGrid {}, first)) return 0;
    Play(first, collision, random);
    mower::MowerLevel second;
    if (Read(data, size, first.grid, second)) Play(second, collision, random);
    return 0;
}
