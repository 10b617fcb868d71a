// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/train/train_bot.h"
#include "games/train/train_screen.h"

using namespace train;
using watch::SoundCue;

namespace {

class TrainWatchTest : public GameWatchTest {};

int SwitchTurns(TrainScreen& screen)
{
    int turns = 0;
    for (const TrainSwitch& trainSwitch : screen.Game().level.switches) turns += trainSwitch.currentMode;
    return turns;
}

// The bot turns the switches towards the cargo for three levels and leaves as level 4 starts;
// the piece comes with level 3.
TEST_F(TrainWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    train_bot::Bot bot;
    int lastLevel = 0, lastTurns = 0;
    watch::Plan<TrainScreen> plan {
        .name = "train",
        .key = 'F',
        .play = [&](TrainScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<TrainScreen>(4),
        .music = "train",
        .musicOnEscape = "birds",
        .sounds = {
            { "a level starts", watch::LevelStarts<TrainScreen>(), watch::LoopCue("train\\train") },
            { "a cargo is picked up", watch::Rises<TrainScreen, int>([](TrainScreen& s) { return -s.Game().cargoRemaining; }),
              SoundCue("wrong2") },
            // A switch's mode goes round: any change of the modes within a level is a turn.
            { "a switch is turned", [&](TrainScreen& s) {
                  const int turns = SwitchTurns(s);
                  const bool turned = s.Level() == lastLevel && turns != lastTurns;
                  lastLevel = s.Level(), lastTurns = turns;
                  return turned; },
              SoundCue("train\\switch") },
        },
        .moments = {
            { "level1", [](TrainScreen&, int ordinal) { return ordinal == 1; } },
            { "level1-first-cargo", [](TrainScreen& s, int ordinal) {
                  return ordinal == 1 && s.Game().cargoRemaining < static_cast<int>(s.Game().level.cargo.size()); } },
            { "level2", [](TrainScreen&, int ordinal) { return ordinal == 2; } },
        },
        .maxFrames = 100000,
    };
    Watch(plan);
    constexpr int MapPiece = 10, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
