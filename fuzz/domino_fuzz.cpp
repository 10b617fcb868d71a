// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the domino level reader, follows the road of the level it takes, and
// drags its pieces about: every piece picked up from where it lies and dropped somewhere on the
// grid, in the tray or off it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_random.h"
#include "fuzz/read_script.h"
#include "games/domino/domino_game.h"
#include "games/domino/domino_map.h"
#include "resources/parser.h"

namespace {

constexpr int Moves = 40;

void Click(domino::DominoGame& game, int x, int y, domino::DominoEvents& events)
{
    game.Tick({ x, y, false, false }, events);
    game.Tick({ x, y, true, false }, events);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    domino::DominoLevel level;
    if (!ReadScript(data, size, [&](Parser& parser) { level = domino::ReadDominoLevel(parser, "fuzz.txt"); })) return 0;
    domino::FollowRoad(level);
    FuzzRandom random(data, size);
    domino::DominoGame game;
    domino::DominoEvents events;
    game.Start(level);
    for (int move = 0; move < Moves; ++move) {
        const size_t count = game.level.pieces.size();
        if (count > 0) {
            const domino::Piece& piece = game.level.pieces[static_cast<size_t>(random()) % count];
            Click(game, piece.column * domino::CellSize + 5, piece.row * domino::CellSize + 5, events);
        }
        Click(game, random() % 700 - 30, random() % 540 - 30, events);
        if (random() % 10 == 0) game.Tick({ 0, 0, false, true }, events);
    }
    return 0;
}
