// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "games/game_watch.h"
#include "games/sky/sky_bot.h"
#include "games/sky/sky_screen.h"

using namespace sky;
using watch::Becomes;
using watch::SoundCue;

namespace {

class SkyWatchTest : public GameWatchTest {
protected:
    void SetUp() override
    {
        GameWatchTest::SetUp();
        // The twinkle and hover steps are shared by every game of the program: they start
        // where a first game starts them, whatever ran before.
        SkyGame::twinkleDivider = 0;
        SkyGame::hoverToggle = 0;
    }
};

bool FreshLevel(SkyScreen& screen, int ordinal, int wanted)
{
    return ordinal == wanted && screen.Game().state == State::Playing && screen.Game().connected == 0;
}

// The bot asks for help, clicks star 1 once (wrong: the figure starts there) and joins the
// stars of three levels; the game is left as level 4 starts. The piece comes with level 3,
// and a new level shows none of the constellation revealed before it.
TEST_F(SkyWatchTest, SoundsPicturesAndTheMapPieceOfLevelThree)
{
    sky_bot::Bot bot;
    bool wrongGiven = false, wrongJustClicked = false;
    watch::Plan<SkyScreen> plan {
        .name = "sky",
        .key = '2',
        .play = [&](SkyScreen& screen, BotHands& hands) {
            const SkyGame& game = screen.Game();
            if (!wrongGiven && game.state == State::Playing && game.connected == 1) {
                hands.Click(game.level.stars[0].x, game.level.stars[0].y);
                wrongGiven = wrongJustClicked = true;
                return 1;
            }
            return bot.Frame(screen, hands);
        },
        .leave = watch::OnceLevelStarts<SkyScreen>(4),
        .music = "sky",
        .musicOnEscape = "birds",
        .sounds = {
            { "the next star is joined", watch::Rises<SkyScreen, int>([](SkyScreen& s) { return s.Game().connected; }), SoundCue("sky\\good") },
            { "star 1 is clicked", [&](SkyScreen&) { return std::exchange(wrongJustClicked, false); }, SoundCue("sky\\wrong") },
            { "the figure closes", Becomes<SkyScreen>([](SkyScreen& s) { return s.Game().state == State::Revealing; }), SoundCue("sky\\complete") },
            { "help is clicked", Becomes<SkyScreen>([](SkyScreen& s) { return s.Game().helpTimer != 0; }), SoundCue("voice\\g_skyNextNumber") },
            { "the pointer comes onto a star", Becomes<SkyScreen>([](SkyScreen& s) { return s.Game().hovered != -1; }), SoundCue("sky\\mouseover") },
        },
        .moments = {
            { "level1", [](SkyScreen& s, int ordinal) { return FreshLevel(s, ordinal, 1); } },
            { "level1-half-joined", [](SkyScreen& s, int ordinal) {
                 return ordinal == 1 && s.Game().connected * 2 >= static_cast<int>(s.Game().level.stars.size()); } },
            { "level1-revealed", [](SkyScreen& s, int ordinal) { return ordinal == 1 && s.Game().state == State::Complete; } },
            { "level2", [](SkyScreen& s, int ordinal) { return FreshLevel(s, ordinal, 2); } },
        },
    };
    Watch(plan);
    constexpr int MapPiece = 9, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
