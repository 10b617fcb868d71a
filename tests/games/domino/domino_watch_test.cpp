// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/domino/domino_bot.h"
#include "games/domino/domino_screen.h"
#include "games/game_watch.h"

using namespace domino;
using watch::Becomes;
using watch::SoundCue;

namespace {

// Runs the domino game under the shared watch fixture: a plan says how to play, when to leave, and
// which sounds and pictures to expect on the way.
class DominoWatchTest : public GameWatchTest {};

// The bot lays the road of three levels and leaves as level 4 starts; the piece comes with
// level 3.
TEST_F(DominoWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    // One bot plays all the levels. The plan's lambda holds it by reference, so it must live until
    // Watch has returned.
    domino_bot::Bot bot;
    // The sound conditions read the game's own state. `dragged` is the index of the carried piece
    // and negative when there is none, so one field gives both the pick-up and the laying down. In
    // the moments, `ordinal` keeps the pictures of level 1 apart from later levels, where the same
    // states come up again.
    watch::Plan<DominoScreen> plan {
        .name = "domino",
        .key = '4',
        .play = [&](DominoScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<DominoScreen>(4),
        .music = "engineer",
        .musicOnEscape = "birds",
        .sounds = {
            { "a piece is picked up", Becomes<DominoScreen>([](DominoScreen& s) { return s.Game().dragged >= 0; }), SoundCue("click2") },
            { "a piece is laid", Becomes<DominoScreen>([](DominoScreen& s) { return s.Game().dragged < 0; }), SoundCue("click1") },
            { "the road is complete", Becomes<DominoScreen>([](DominoScreen& s) { return s.Game().state == DominoGame::RoadDone; }),
              SoundCue("complete") },
        },
        .moments = {
            { "level1", [](DominoScreen&, int ordinal) { return ordinal == 1; } },
            { "level1-piece-dragged", [](DominoScreen& s, int ordinal) { return ordinal == 1 && s.Game().dragged >= 0; } },
            { "level1-road-done", [](DominoScreen& s, int ordinal) { return ordinal == 1 && s.Game().state == DominoGame::RoadDone; } },
            { "level2", [](DominoScreen&, int ordinal) { return ordinal == 2; } },
        },
    };
    Watch(plan);
    // The plan leaves only when level 4 starts, so level 3 has been won by then and its award can
    // be checked.
    constexpr int MapPiece = 4, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
