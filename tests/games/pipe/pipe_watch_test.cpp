// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/pipe/pipe_bot.h"
#include "games/pipe/pipe_screen.h"

using namespace plumber;
using watch::Becomes;
using watch::SoundCue;

namespace {

// Lets a bot play the pipe game by a scripted plan while its sounds, pictures and award are
// checked. The plan's callbacks read the live PipeScreen and hold the bot and the last patch by
// reference, so both must outlive Watch. The award check comes after Watch.
class PipeWatchTest : public GameWatchTest {};

// The bot picks the right patch for each hole of three levels and
// leaves as level 4 starts; the piece comes with level 3.
TEST_F(PipeWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    pipe_bot::Bot bot;
    int lastPatch = NoPatch;
    // The count of holes left falls, so the mending cue negates it: going from 3 holes to 2 turns
    // -3 into -2, a rise.
    watch::Plan<PipeScreen> plan {
        .name = "pipe",
        .key = 'D',
        .difficulty = 1,
        .play = [&](PipeScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<PipeScreen>(4),
        .music = "pipe",
        .musicOnEscape = "birds",
        .sounds = {
            { "a patch is picked", [&](PipeScreen& s) {
                  const int patch = s.Game().patchInHand;
                  // Holding one patch counts as a single pick. Because lastPatch also follows the
                  // hand back to NoPatch, picking the same patch again later counts anew.
                  const bool picked = patch != NoPatch && patch != lastPatch;
                  lastPatch = patch;
                  return picked; },
              SoundCue("pipe\\pick") },
            { "a hole is mended", watch::Rises<PipeScreen, int>([](PipeScreen& s) { return -s.Game().HolesLeft(); }), SoundCue("Pipe\\patch-good") },
            { "a level starts", watch::LevelStarts<PipeScreen>(), watch::LoopCue("Pipe\\water") },
            { "a level is won", watch::LevelStarts<PipeScreen>(), watch::StopCue("Pipe\\water") },
        },
        .moments = {
            { "level1", watch::FirstFrameOfLevel<PipeScreen>(1) },
            { "level1-patch-in-hand", [](PipeScreen& s, int ordinal) { return ordinal == 1 && s.Game().patchInHand != NoPatch; } },
            { "level2", watch::FirstFrameOfLevel<PipeScreen>(2) },
        },
        .maxFrames = 20000,
    };
    Watch(plan);
    constexpr int MapPiece = 8, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
