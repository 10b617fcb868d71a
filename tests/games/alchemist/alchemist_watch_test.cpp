// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/alchemist/alchemist_bot.h"
#include "games/alchemist/alchemist_screen.h"
#include "games/game_watch.h"

using namespace alchemist;
using watch::SoundCue;

namespace {

class AlchemistWatchTest : public GameWatchTest {};

int BricksStanding(AlchemistScreen& screen) { return static_cast<int>(alchemist_bot::Bricks(screen.Game(), 0).size()); }

// The bot clears three levels and leaves as level 4 starts; the piece comes with level 3.
// Escape starts no music of the game's own.
TEST_F(AlchemistWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    alchemist_bot::Bot bot;
    double lastVy = 0;
    int lastLevel = 0;
    watch::Plan<AlchemistScreen> plan {
        .name = "alchemist",
        .key = '0',
        .difficulty = 1,
        .play = [&](AlchemistScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<AlchemistScreen>(4),
        .music = "arkanoid",
        // The alchemist leaves the music to the hub.
        .musicOnEscape = "",
        .sounds = {
            { "a brick is hit", watch::Rises<AlchemistScreen, int>([](AlchemistScreen& s) { return -BricksStanding(s); }),
              SoundCue("Arkanoid\\break") },
            // Falling, then rising again down at the bar.
            { "the ball comes off the bar", [&](AlchemistScreen& s) {
                  const BallGame& game = s.Game();
                  const bool bounced = lastLevel == s.Level() && game.launched && lastVy > 0 && game.vy < 0 && game.y > BarLine - 2 * CellHeight;
                  lastVy = game.vy;
                  lastLevel = s.Level();
                  return bounced; },
              SoundCue("Arkanoid\\hit") },
        },
        .moments = {
            { "level1", [](AlchemistScreen& s, int ordinal) { return ordinal == 1 && !s.Game().launched; } },
            { "level1-bricks-breaking", [](AlchemistScreen& s, int ordinal) { return ordinal == 1 && BricksStanding(s) <= 20 && s.Game().launched; } },
            { "level2", [](AlchemistScreen& s, int ordinal) { return ordinal == 2 && !s.Game().launched; } },
        },
    };
    Watch(plan);
    constexpr int MapPiece = 0, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
