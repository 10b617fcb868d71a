// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Can a child win our levels? Every game that has levels, at each difficulty it asks, played
// from the playroom's poster by its bot on a child's hands (tests/games/child_hands.h): the
// hands of a four-year-old at difficulty 1, a six-year-old at 2, an eight-year-old at 3; in a
// game that asks no difficulty, the first third of its levels by the youngest, the last third
// by the eldest.
//
// Each try at a level prints one line, "attempt <game> <difficulty> <level> <age> <won> <ticks>",
// that tests/playtest/table.py gathers into the table of `make playtest`. A level lost is played
// again, as a child would, up to MaxTriesByChild times; then perfect hands finish it, so that
// the levels after it are measured too (those tries are not counted). A child that has not won
// a level after MaxTicksPerTry gives up: the try counts as lost, and perfect hands finish it.
//
// Which seeds: ZAN_PLAYTEST_SEEDS="first count" (1 and 10 by default). Each seed seeds the
// game's random numbers and the hands'.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "games/alchemist/alchemist_bot.h"
#include "games/autoplay.h"
#include "games/child_hands.h"
#include "games/comets/comets_bot.h"
#include "games/computer/computer_bot.h"
#include "games/cook/cook_bot.h"
#include "games/domino/domino_bot.h"
#include "games/fireman/fireman_bot.h"
#include "games/jigsaw/jigsaw_bot.h"
#include "games/kit/minigame_screen.h"
#include "games/mower/mower_bot.h"
#include "games/pipe/pipe_bot.h"
#include "games/sky/sky_bot.h"
#include "games/train/train_bot.h"
#include "games/twins/twins_bot.h"
#include "platform/virtual_keys.h"

namespace {

// Tries at one level before perfect hands take over.
constexpr int MaxTriesByChild = 3;
// Five minutes at a level without winning it, and a child has had enough. Perfect hands that
// cannot finish a level in that time either (the child left it in a state the bot cannot play
// on from) leave the game with Escape, and the run ends there.
constexpr long long MaxTicksPerTry = 5 * 60 * 30;
constexpr int MaxFramesPerRun = 400000;

struct Seeds {
    unsigned first = 1;
    int count = 10;
};

Seeds SeedsAsked()
{
    Seeds seeds;
    if (const char* text = std::getenv("ZAN_PLAYTEST_SEEDS")) {
        unsigned first = 0;
        int count = 0;
        if (std::sscanf(text, "%u %d", &first, &count) == 2 && count > 0) seeds = Seeds { first, count };
    }
    return seeds;
}

// Whether a game has level `number`; the game's own answer, reached through a class of ours.
struct LevelProbe : MinigameScreen {
    static bool Has(const MinigameScreen& screen, int number) { return (screen.*(&LevelProbe::HasLevel))(number); }
};

int LevelCount(const MinigameScreen& screen)
{
    constexpr int MostLevels = 99;
    int count = 0;
    while (count < MostLevels && LevelProbe::Has(screen, screen.FirstLevel() + count)) ++count;
    return count;
}

struct PlayCase;

class Playtest : public AutoplayTest, public ::testing::WithParamInterface<PlayCase> {
public:
    template <typename Game, typename Bot>
    void PlaySeeds(const PlayCase& play);
};

struct PlayCase {
    const char* game;
    char key;
    // 0 for a game that asks none.
    int difficulty;
    void (Playtest::*run)(const PlayCase&);
};

// One run of a game: which level the child is at, how its tries went.
class TryLog {
public:
    TryLog(const PlayCase& play, ChildHands& hands) : play(play), hands(hands) {}

    // Every frame of the game: the dialogs shown since the last one close a try. False when the
    // run cannot go on.
    bool Look(const MinigameScreen& screen, const std::vector<std::string>& dialogs, long long now, const std::string& note)
    {
        TakeDialogs(dialogs, now);
        if (screen.Level() != level) {
            level = screen.Level();
            tries = 0;
            if (levelCount == 0) levelCount = LevelCount(screen);
            hands.SetPerfect(false);
            if (play.difficulty == 0) {
                age = AgeOfLevel(level - screen.FirstLevel() + 1, levelCount);
                hands.SetProfile(ChildAges[age]);
            }
            tryStart = now;
        }
        lastSeen = now;
        if (now - tryStart <= MaxTicksPerTry) return true;
        if (hands.Perfect()) {
            if (!leaving) std::printf("stuck %s %d %d %s\n", play.game, play.difficulty, level, note.c_str());
            leaving = true;
            return false;
        }
        Print(false, now - tryStart);
        hands.SetPerfect(true);
        tryStart = now;
        return true;
    }

    // The end of the run: the winner dialog closes the last try.
    void Finish(const std::vector<std::string>& dialogs) { TakeDialogs(dialogs, lastSeen); }

    int age = 0;

private:
    void TakeDialogs(const std::vector<std::string>& dialogs, long long now)
    {
        for (; taken < dialogs.size(); ++taken) {
            const std::string& name = dialogs[taken];
            const bool won = name == "common-nextlevel" || name == "common-winner";
            if (!won && name != "common-gameover") continue;
            if (!hands.Perfect()) Print(won, lastSeen - tryStart);
            if (won) continue;
            GiveUpOrRetry(now);
        }
    }

    void GiveUpOrRetry(long long now)
    {
        if (!hands.Perfect() && ++tries >= MaxTriesByChild) hands.SetPerfect(true);
        tryStart = now;
    }

    void Print(bool won, long long ticks) const
    {
        std::printf("attempt %s %d %d %d %d %lld\n", play.game, play.difficulty, level, age, won ? 1 : 0, ticks);
        std::fflush(stdout);
    }

    const PlayCase& play;
    ChildHands& hands;
    size_t taken = 0;
    int level = 0, tries = 0, levelCount = 0;
    bool leaving = false;
    long long tryStart = 0, lastSeen = 0;
};

template <typename Game, typename Bot>
void Playtest::PlaySeeds(const PlayCase& play)
{
    const Seeds seeds = SeedsAsked();
    for (unsigned seed = seeds.first; seed < seeds.first + static_cast<unsigned>(seeds.count); ++seed) {
        SCOPED_TRACE(std::string(play.game) + " seed " + std::to_string(seed));
        std::srand(seed);
        for (int& piece : settings.mapPieces) piece = 0;
        dialogs.clear();
        ticks = 0;
        TestWindow().frames = 0;
        const int age = play.difficulty == 0 ? 0 : std::clamp(play.difficulty, 1, AgeCount) - 1;
        ChildHands hands(*this, ChildAges[age], seed);
        TryLog log(play, hands);
        log.age = age;
        Bot bot;
        bool escapeDown = false;
        PlayFromHub<Game>(play.key, play.difficulty, [&](Game& screen) {
            if (!log.Look(screen, dialogs, ticks, hands.stuckNote)) {
                // Escape goes down and up again until the game has gone.
                escapeDown = !escapeDown;
                TestWindow().QueueKey(vk::Escape, escapeDown);
                return 1;
            }
            hands.Tick();
            hands.ticks = ticks;
            hands.dialogs = dialogs;
            if (hands.ReleaseButton() || hands.Busy()) return 1;
            const int ahead = bot.Frame(screen, hands);
            stuckNote = hands.stuckNote;
            if (hands.InFlight()) return 1;
            hands.Skip(ahead);
            return ahead;
        }, MaxFramesPerRun);
        log.Finish(dialogs);
    }
}

TEST_P(Playtest, ChildPacedHands)
{
    const PlayCase& play = GetParam();
    (this->*play.run)(play);
}

template <typename Game, typename Bot>
constexpr auto Play = &Playtest::PlaySeeds<Game, Bot>;

const PlayCase Cases[] = {
    { "alchemist", '0', 1, Play<AlchemistScreen, alchemist_bot::Bot> },
    { "alchemist", '0', 2, Play<AlchemistScreen, alchemist_bot::Bot> },
    { "alchemist", '0', 3, Play<AlchemistScreen, alchemist_bot::Bot> },
    { "comets", '1', 1, Play<CometsScreen, comets_bot::Bot> },
    { "comets", '1', 2, Play<CometsScreen, comets_bot::Bot> },
    { "comets", '1', 3, Play<CometsScreen, comets_bot::Bot> },
    { "cook", '3', 1, Play<CookScreen, cook_bot::Bot> },
    { "cook", '3', 2, Play<CookScreen, cook_bot::Bot> },
    { "cook", '3', 3, Play<CookScreen, cook_bot::Bot> },
    { "fireman", '5', 1, Play<FiremanScreen, fireman_bot::Bot> },
    { "fireman", '5', 2, Play<FiremanScreen, fireman_bot::Bot> },
    { "fireman", '5', 3, Play<FiremanScreen, fireman_bot::Bot> },
    { "jigsaw", 'C', 1, Play<JigsawScreen, jigsaw_bot::Bot> },
    { "jigsaw", 'C', 2, Play<JigsawScreen, jigsaw_bot::Bot> },
    { "jigsaw", 'C', 3, Play<JigsawScreen, jigsaw_bot::Bot> },
    { "mower", '6', 1, Play<MowerScreen, mower_bot::Bot> },
    { "mower", '6', 2, Play<MowerScreen, mower_bot::Bot> },
    { "mower", '6', 3, Play<MowerScreen, mower_bot::Bot> },
    { "pipe", 'D', 1, Play<PipeScreen, pipe_bot::Bot> },
    { "pipe", 'D', 2, Play<PipeScreen, pipe_bot::Bot> },
    { "pipe", 'D', 3, Play<PipeScreen, pipe_bot::Bot> },
    { "computer", 'E', 0, Play<ComputerScreen, computer_bot::Bot> },
    { "domino", '4', 0, Play<DominoScreen, domino_bot::Bot> },
    { "sky", '2', 0, Play<SkyScreen, sky_bot::Bot> },
    { "train", 'F', 0, Play<TrainScreen, train_bot::Bot> },
    { "twins", '8', 0, Play<TwinsScreen, twins_bot::Bot> },
};

std::string CaseName(const ::testing::TestParamInfo<PlayCase>& info)
{
    return std::string(info.param.game) + "_" + std::to_string(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Playtest, ::testing::ValuesIn(Cases), CaseName);

} // namespace
