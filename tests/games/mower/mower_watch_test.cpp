// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/mower/mower_bot.h"
#include "games/mower/mower_screen.h"

using namespace mower;
using watch::SoundCue;

namespace {

class MowerWatchTest : public GameWatchTest {};

// The bot mows three lawns and leaves as level 4 starts; the piece comes with level 3.
TEST_F(MowerWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    mower_bot::Bot bot;
    watch::Plan<MowerScreen> plan {
        .name = "mower",
        .key = '6',
        .difficulty = 1,
        .play = [&](MowerScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<MowerScreen>(4),
        .music = "mower",
        .musicOnEscape = "birds",
        .sounds = {
            { "a cell starts being cut", watch::Rises<MowerScreen, int>([](MowerScreen& s) { return -mower_bot::UncutCells(s.Game()); }),
              SoundCue("mower\\grass") },
            { "a level starts", watch::LevelStarts<MowerScreen>(), watch::LoopCue("mower\\engine") },
            // The engine stops as the mown lawn's second of cheering ends.
            { "a level is won", watch::LevelStarts<MowerScreen>(), watch::StopCue("mower\\engine") },
        },
        .moments = {
            { "level1", watch::FirstFrameOfLevel<MowerScreen>(1) },
            { "level1-half-mown", [](MowerScreen& s, int ordinal) {
                  return ordinal == 1 && mower_bot::UncutCells(s.Game()) * 2 <= s.Game().grid.columns * s.Game().grid.rows; } },
            { "level2", watch::FirstFrameOfLevel<MowerScreen>(2) },
        },
        .maxFrames = 100000,
    };
    Watch(plan);
    constexpr int MapPiece = 7, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
