// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/exception.h"
#include "flow/dialog_screen.h"
#include "games/minigames.h"
#include "games/monkey/monkey.h"
#include "shell/frame_loop.h"
#include "shell/play_time.h"
#include "shell/settings.h"

namespace {

// Every minigame at each of its difficulties, mashed; the level dialogs are answered at random,
// a game that ends early is started again, and the game must end when Escape comes.
struct MonkeyCase {
    char key;
    int difficulty;
};

void PrintTo(const MonkeyCase& c, std::ostream* out) { *out << "game " << c.key << " difficulty " << c.difficulty; }

std::vector<MonkeyCase> EveryGameAndDifficulty()
{
    std::vector<MonkeyCase> cases;
    for (const MinigameEntry* game : RegisteredMinigames()) {
        if (!game->asksDifficulty) {
            cases.push_back({ game->key, 0 });
            continue;
        }
        for (int difficulty = 1; difficulty <= 3; ++difficulty) cases.push_back({ game->key, difficulty });
    }
    return cases;
}

const MinigameEntry* EntryFor(char key)
{
    for (const MinigameEntry* game : RegisteredMinigames()) {
        if (game->key == key) return game;
    }
    return nullptr;
}

class MonkeyTest : public Monkey, public ::testing::WithParamInterface<MonkeyCase> {};

TEST_P(MonkeyTest, MashingNeverBreaksTheGame)
{
    const MonkeyCase c = GetParam();
    const MinigameEntry* game = EntryFor(c.key);
    ASSERT_NE(game, nullptr);
    const unsigned seed = MonkeySeed(1000 + c.key * 7 + c.difficulty);
    const int ticks = EnvironmentNumber("MONKEY_TICKS", 1500);
    const std::string what = std::string("game ") + game->name + " difficulty " + std::to_string(c.difficulty);
    SCOPED_TRACE(what + " seed " + std::to_string(seed));
    std::mt19937 random(seed);
    long long ticksRun = 0;
    bool escaping = false;
    TestWindow().maxFrames = ticks * 4 + 2000;
    TestWindow().script = [&](int) {
        Screen* screen = InnermostScreen();
        if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) {
            if (random() % 3 == 0) AnswerAtRandom(*dialog, random);
        } else if (ticksRun >= ticks) {
            // Near the end only Escape, until the game has gone.
            escaping = true;
            PressEscape();
        } else {
            Mash(random);
        }
        ticksRun += PassTime(random);
    };
    // A lost game that is not played again ends: the child starts it again from its poster.
    int runs = 0;
    do {
        ++runs;
        try {
            FrameLoop(game->create(c.difficulty), game->drawEveryFrame);
        } catch (const Exception& error) {
            ADD_FAILURE() << "the game stopped with: " << error.Text();
            break;
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << (escaping ? "Escape did not end the game" : "the game hung") << " after " << ticksRun
                          << " ticks, in run " << runs;
            break;
        }
    } while (ticksRun < ticks);
    TestWindow().script = nullptr;
    Report(what + " (" + std::to_string(runs) + " runs)", seed, ticksRun);
}

std::string CaseName(const ::testing::TestParamInfo<MonkeyCase>& info)
{
    const MinigameEntry* game = EntryFor(info.param.key);
    return std::string(game ? game->name : "unknown") + "_" + std::to_string(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MonkeyTest, ::testing::ValuesIn(EveryGameAndDifficulty()), CaseName);

class HubMonkeyTest : public Monkey {
protected:
    void TearDown() override
    {
        settings.childLock = 0;
        playTime.Start(0);
        Monkey::TearDown();
    }

    // The whole world mashed from the house on: scenes change, films start and are clicked
    // away, dialogs are answered at random and games start and are mashed in turn. At the end
    // Escape leaves any game, dialogs are answered, and the hub is closed once it is the screen
    // on top.
    void MashTheWorld(const char* what, unsigned defaultSeed)
    {
        const unsigned seed = MonkeySeed(defaultSeed);
        const int ticks = EnvironmentNumber("MONKEY_TICKS", 4000);
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        long long ticksRun = 0;
        TestWindow().maxFrames = ticks * 6 + 6000;
        std::string onTop;
        TestWindow().script = [&](int) {
            Screen* screen = InnermostScreen();
            onTop = screen ? typeid(*screen).name() : "";
            if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) onTop += " " + dialog->Scene().Name();
            auto* hub = dynamic_cast<HubScreen*>(screen);
            if (auto* dialog = dynamic_cast<DialogScreen*>(screen)) {
                if (random() % 3 == 0) AnswerAtRandom(*dialog, random);
            } else if (ticksRun < ticks) {
                Mash(random);
            } else if (hub) {
                hub->running = 0;
            } else {
                PressEscape();
                ClickAnywhere(random);
            }
            ticksRun += PassTime(random);
        };
        // The bed under the moon (or Ctrl+C) ends the game; a child who finds it starts again.
        for (int run = 0; ticksRun < ticks; ++run) {
            if (!PlayOneHubRun(ticksRun, run, what, onTop)) break;
        }
        TestWindow().script = nullptr;
        Report(what, seed, ticksRun);
    }
};

TEST_F(HubMonkeyTest, MashingTheWorldNeverBreaksTheGame) { MashTheWorld("the whole world", 4242); }

// The same with the parents' settings on: the leaving keys do nothing, and the play time runs
// out a quarter of the way in, so games end at their level ends and every way leads to bed.
TEST_F(HubMonkeyTest, MashingTheLockedWorldPastItsPlayTimeNeverBreaksTheGame)
{
    settings.childLock = 1;
    playTime.StartTicks(EnvironmentNumber("MONKEY_TICKS", 4000) / 4);
    MashTheWorld("the locked world", 4343);
}

} // namespace
