// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/comets/comets_bot.h"
#include "games/comets/comets_screen.h"
#include "games/game_watch.h"

using namespace comets;
using watch::Becomes;
using watch::SoundCue;

namespace {

class CometsWatchTest : public GameWatchTest {};

// At difficulty 2 the game starts further on. The bot catches every comet of three levels and
// leaves as the fourth level played starts; the piece comes with the third level played.
TEST_F(CometsWatchTest, SoundsPicturesAndTheMapPieceOfTheThirdLevelPlayed)
{
    comets_bot::Bot bot;
    watch::Plan<CometsScreen> plan {
        .name = "comets",
        .key = '1',
        .difficulty = 2,
        .play = [&](CometsScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<CometsScreen>(4),
        .music = "comets",
        .musicOnEscape = "birds",
        .sounds = {
            { "the net is shot", Becomes<CometsScreen>([](CometsScreen& s) { return s.Game().NetFlying(); }), SoundCue("Comets\\net") },
            { "a comet is caught", Becomes<CometsScreen>([](CometsScreen& s) { return s.Game().caught; }), SoundCue("Comets\\catch") },
            { "a level starts", watch::LevelStarts<CometsScreen>(), watch::LoopCue("Comets\\engine") },
            { "a level is won", watch::LevelStarts<CometsScreen>(), watch::StopCue("Comets\\engine") },
        },
        .moments = {
            { "first-level", watch::FirstFrameOfLevel<CometsScreen>(1) },
            { "net-flying", [](CometsScreen& s, int ordinal) { return ordinal == 1 && s.Game().NetFlying() && !s.Game().caught; } },
            { "comet-caught", [](CometsScreen& s, int ordinal) { return ordinal == 1 && s.Game().caught; } },
            { "second-level", watch::FirstFrameOfLevel<CometsScreen>(2) },
        },
        .maxFrames = 100000,
    };
    Watch(plan);
    constexpr int MapPiece = 1, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
