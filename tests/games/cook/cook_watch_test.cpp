// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/cook/cook_bot.h"
#include "games/cook/cook_screen.h"
#include "games/game_watch.h"

using namespace cook;
using watch::Rises;
using watch::SoundCue;

namespace {

// Lets a bot play the cook game while the harness checks its sounds, music and moments against the
// game's state, and then checks the map piece. Plates and AnyPigEating read that state afresh at
// every call; the cues in the plan turn such readings into events. Watch runs the plan, and the
// award is checked after it.
class CookWatchTest : public GameWatchTest {};

int Plates(CookScreen& screen, PlateState state)
{
    int count = 0;
    for (const CookPlate& plate : screen.Game().plates) count += plate.state == state;
    return count;
}

bool AnyPigEating(CookScreen& screen)
{
    for (const CookPig& pig : screen.Game().pigs) {
        if (pig.state == PigEating) return true;
    }
    return false;
}

// At difficulty 2 the game starts at level 3. The bot feeds every pig of three levels and
// leaves as the fourth level played starts; the piece comes with the third level played.
TEST_F(CookWatchTest, SoundsPicturesAndTheMapPieceOfTheThirdLevelPlayed)
{
    cook_bot::Bot bot;
    // -1 stands for no counter seen yet, so the first reading does not count as a step.
    int lastCounter = -1;
    // The plan's lambdas hold the bot and lastCounter by reference, so both must outlive the run.
    // Pigs left is negated because the cue looks for a rise: going from 5 pigs to 4 is a rise from
    // -5 to -4.
    watch::Plan<CookScreen> plan {
        .name = "cook",
        .key = '3',
        .difficulty = 2,
        .play = [&](CookScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<CookScreen>(4),
        .music = "cook",
        .musicOnEscape = "birds",
        .sounds = {
            { "the cook steps to another counter", [&](CookScreen& s) {
                  // Compared before the new counter is stored; a second call in the same frame
                  // would find no step.
                  const bool moved = lastCounter >= 0 && s.Game().cookCounter != lastCounter;
                  lastCounter = s.Game().cookCounter;
                  return moved; },
              SoundCue("cook\\cook-move") },
            { "a full plate is put down", Rises<CookScreen, int>([](CookScreen& s) { return Plates(s, PlateFull); }), SoundCue("cook\\plate-put") },
            { "a fed pig leaves", Rises<CookScreen, int>([](CookScreen& s) { return -s.Game().PigsLeft(); }), SoundCue("cook\\pig-done") },
            { "a pig starts eating", watch::Becomes<CookScreen>(AnyPigEating), watch::LoopCue("cook\\pig-eating") },
        },
        .moments = {
            { "first-level", watch::FirstFrameOfLevel<CookScreen>(1) },
            { "pigs-eating", [](CookScreen& s, int ordinal) { return ordinal == 1 && AnyPigEating(s) && Plates(s, PlateFull) > 0; } },
            { "second-level", watch::FirstFrameOfLevel<CookScreen>(2) },
        },
    };
    Watch(plan);
    constexpr int MapPiece = 3, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
