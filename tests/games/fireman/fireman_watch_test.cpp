// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>

#include "games/fireman/fireman_bot.h"
#include "games/fireman/fireman_screen.h"
#include "games/game_watch.h"

using namespace fireman;
using watch::SoundCue;

namespace {

class FiremanWatchTest : public GameWatchTest {};

// Fires in a state now that were in another one in the frame before.
std::function<bool(FiremanScreen&)> FireEnters(FireState state)
{
    return [state, last = std::array<FireState, MaxFires> {}](FiremanScreen& screen) mutable {
        bool entered = false;
        for (int i = 0; i < MaxFires; ++i) {
            const FireState now = screen.Game().fires[i].state;
            entered = entered || (now == state && last[i] != state);
            last[i] = now;
        }
        return entered;
    };
}

// A fire put out a few ticks ago: its water splash shows over the window.
bool Splashing(FiremanScreen& screen)
{
    constexpr int SplashTicks = 6;
    for (const Fire& fire : screen.Game().fires) {
        if (fire.state == FireState::Dying && fire.dyingTicks == SplashTicks) return true;
    }
    return false;
}

// At difficulty 2 the game starts at level 3. The bot lets the first fire burn down by itself,
// then puts out every fire; it leaves as the fourth level played starts. The piece comes with
// the third level played, level 5.
TEST_F(FiremanWatchTest, SoundsPicturesAndTheMapPieceOfTheThirdLevelPlayed)
{
    fireman_bot::Bot bot;
    int spared = -1;
    bool sparedGone = false;
    watch::Plan<FiremanScreen> plan {
        .name = "fireman",
        .key = '5',
        .difficulty = 2,
        .play = [&](FiremanScreen& screen, BotHands& hands) {
            const FiremanGame& game = screen.Game();
            for (int i = 0; i < game.Firecount() && spared < 0; ++i) {
                if (game.fires[i].state == FireState::Burning) spared = i;
            }
            sparedGone = sparedGone || (spared >= 0 && game.fires[spared].state != FireState::Burning);
            return sparedGone ? bot.Frame(screen, hands) : 1;
        },
        .leave = watch::OnceLevelStarts<FiremanScreen>(4),
        .music = "fireman",
        .musicOnEscape = "birds",
        .sounds = {
            { "a fire shows in a window", FireEnters(FireState::Burning), SoundCue("Fireman\\show") },
            { "a fire is put out", watch::Rises<FiremanScreen, int>([](FiremanScreen& s) { return -s.Game().level.togo; }), SoundCue("Fireman\\hit") },
            { "a fire dies down by itself", watch::Rises<FiremanScreen, int>([](FiremanScreen& s) { return -s.Game().level.shots; }),
              SoundCue("Fireman\\hide") },
            { "a fire dies down by itself", watch::Rises<FiremanScreen, int>([](FiremanScreen& s) { return -s.Game().level.shots; }),
              SoundCue("Fireman\\miss") },
        },
        .moments = {
            { "level3-waiting", [](FiremanScreen& s, int ordinal) { return ordinal == 1 && !s.Game().Visible(0); } },
            { "fire-burning", [](FiremanScreen& s, int) { return s.Game().fires[0].state == FireState::Burning && s.Game().fires[0].timer < 20; } },
            { "splash", [](FiremanScreen& s, int) { return Splashing(s); } },
        },
        .maxFrames = 100000,
    };
    Watch(plan);
    constexpr int MapPiece = 5, AwardLevel = 3;
    ExpectAwardAt(MapPiece, AwardLevel);
}

} // namespace
