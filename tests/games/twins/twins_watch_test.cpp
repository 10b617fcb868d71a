// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/twins/twins_bot.h"
#include "games/twins/twins_screen.h"

using namespace twins;
using watch::SoundCue;

namespace {

class TwinsWatchTest : public GameWatchTest {};

int FaceUp(TwinsScreen& screen)
{
    const TwinsGame& game = screen.Game();
    int count = 0;
    for (int column = 0; column < game.Level().mapWidth; ++column) {
        for (int row = 0; row < game.Level().mapHeight; ++row) count += !game.At(column, row).covered;
    }
    return count;
}

// The cards are dealt from the clock, so the pictures are taken while every card lies face
// down. The bot plays three levels and leaves as level 4 starts; the piece comes with level 3.
TEST_F(TwinsWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    twins_bot::Bot bot;
    watch::Plan<TwinsScreen> plan {
        .name = "twins",
        .key = '8',
        .play = [&](TwinsScreen& screen, BotHands& hands) { return bot.Frame(screen, hands); },
        .leave = watch::OnceLevelStarts<TwinsScreen>(4),
        .music = "twins",
        .musicOnEscape = "birds",
        .sounds = {
            { "a card is turned", watch::Rises<TwinsScreen, int>(FaceUp), SoundCue("twins\\card") },
            { "a pair is found", watch::Rises<TwinsScreen, int>([](TwinsScreen& s) {
                  // Face-up cards that are pairs: a first card of a turn is not one yet.
                  return FaceUp(s) - (s.Game().FirstCard() >= 0 ? 1 : 0) - (s.Game().MismatchTimer() > 0 ? 2 : 0); }),
              SoundCue("good") },
            { "two cards differ", watch::Becomes<TwinsScreen>([](TwinsScreen& s) { return s.Game().MismatchTimer() > 0; }), SoundCue("wrong") },
        },
        .moments = {
            { "level1", [](TwinsScreen& s, int ordinal) { return ordinal == 1 && FaceUp(s) == 0; } },
            { "level2", [](TwinsScreen& s, int ordinal) { return ordinal == 2 && FaceUp(s) == 0; } },
        },
    };
    Watch(plan);
    constexpr int MapPiece = 11, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
