// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/jigsaw/jigsaw_bot.h"
#include "games/jigsaw/jigsaw_screen.h"

using namespace jigsaw;
using watch::Becomes;
using watch::SoundCue;

namespace {

// Watches the jigsaw being played by the shared bot and checks its sounds, a few named moments and
// the award of the map piece. The plan hands each frame to the bot, while the sound and moment
// predicates only read the puzzle's state.
class JigsawWatchTest : public GameWatchTest {};

// OnBoard gives a bool, so each piece that lies on the board adds 1.
int PiecesOnBoard(JigsawScreen& screen)
{
    int count = 0;
    for (int i = 0; i < static_cast<int>(screen.Game().pieces.size()); ++i) count += screen.Game().OnBoard(i);
    return count;
}

// At difficulty 2 the puzzle starts at level 3. The bot changes the picture once, lays three
// puzzles and leaves as the fourth level played starts; the piece comes with the third level
// played, level 5.
TEST_F(JigsawWatchTest, SoundsPicturesAndTheMapPieceOfTheThirdLevelPlayed)
{
    // The bot remembers the level and its one click on the preview between frames, so a single bot
    // has to serve the whole run and outlive the plan that refers to it.
    jigsaw_bot::Bot bot;
    watch::Plan<JigsawScreen> plan {
        .name = "jigsaw",
        .key = 'C',
        .difficulty = 2,
        .play = [&](JigsawScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<JigsawScreen>(4),
        .music = "jigsaw",
        .musicOnEscape = "birds",
        .sounds = {
            { "a piece is taken up", Becomes<JigsawScreen>([](JigsawScreen& s) { return s.Game().draggedPiece >= 0; }), SoundCue("click2") },
            { "a piece is laid", Becomes<JigsawScreen>([](JigsawScreen& s) { return s.Game().draggedPiece < 0; }), SoundCue("click2") },
            { "the picture is complete", Becomes<JigsawScreen>([](JigsawScreen& s) { return s.Game().complete; }), SoundCue("complete") },
        },
        .moments = {
            { "level3", [](JigsawScreen& s, int ordinal) { return ordinal == 1 && PiecesOnBoard(s) == 0; } },
            { "level3-half-laid", [](JigsawScreen& s, int ordinal) {
                  // Doubling the count avoids rounding half the pieces down: with 9 pieces this
                  // needs 5 on the board, where 9 / 2 would let 4 pass.
                  return ordinal == 1 && s.Game().draggedPiece >= 0 && PiecesOnBoard(s) * 2 >= static_cast<int>(s.Game().pieces.size()); } },
            { "level3-complete", [](JigsawScreen& s, int ordinal) { return ordinal == 1 && s.Game().complete; } },
            { "level4", [](JigsawScreen& s, int ordinal) { return ordinal == 2 && PiecesOnBoard(s) == 0; } },
        },
    };
    Watch(plan);
    // AwardLevel counts the levels played, like the ordinal in the moments, and is not the
    // puzzle's own level number. The piece is written out as a number, so a change of
    // JigsawScreen::MapPiece does not move this expectation along with it.
    constexpr int MapPiece = 6, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
