// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "games/bot_hands.h"
#include "games/pipe/pipe_screen.h"

// The bot takes the patch for the hole nearest to the piston and clicks it onto the hole,
// aiming where the hole will be when the click is taken.
namespace pipe_bot {

using namespace plumber;

// The height at which the bot clicks a patch onto the pipe.
constexpr int PatchY = 144;

// The hole nearest to the piston that the mouse can still reach: its segment, or -1.
inline int64_t MostUrgentHole(const PipeGame& game)
{
    for (int64_t segment = game.position / game.level.segmentWidth; segment < game.level.length; ++segment) {
        const int64_t x = game.SegmentCentre(segment);
        if (x < 10) break;
        if (x < PistonX && game.HoleAt(segment) != NoHole) return segment;
    }
    return -1;
}

// The speed of the coming tick: the pipe moves before a click is taken.
inline int NextSpeed(const PipeGame& game)
{
    return static_cast<int>(game.level.minSpeed + (static_cast<int64_t>(game.level.maxSpeed) - game.level.minSpeed) * game.position / game.totalLength);
}

class Bot {
public:
    int Frame(PipeScreen& screen, BotHands& hands)
    {
        const PipeGame& game = screen.Game();
        if (screen.Level() != lastLevel) lastLevel = screen.Level(), ++levelsSeen, holesSeen += game.HolesLeft();
        hands.stuckNote = "level " + std::to_string(lastLevel) + " at " + std::to_string(game.position);
        holeKinds = game.holeKinds;
        const int64_t segment = MostUrgentHole(game);
        if (segment < 0) return 2;
        const int kind = game.HoleAt(segment);
        if (game.patchInHand != kind) {
            int x = 0, y = 0;
            if (BotHands::AreaCentre(screen.Scene(), "PipeProc", std::to_string(kind), x, y)) hands.Click(x, y);
            else missingButtons += " " + std::to_string(kind);
            return 1;
        }
        // Where the hole will be when the click lands: next tick for quick hands, later for slow.
        const int next = static_cast<int>(game.SegmentCentre(segment)) + NextSpeed(game);
        hands.Click(next + NextSpeed(game) * hands.LeadTicks(next, PatchY), PatchY);
        ++clicksOnHoles;
        return 1;
    }

    int levelsSeen = 0, clicksOnHoles = 0, holesSeen = 0;
    // The kinds of hole of the level played last.
    int holeKinds = 0;
    // The kinds of patch the bot found no button for.
    std::string missingButtons;

private:
    int lastLevel = 0;
};

} // namespace pipe_bot
