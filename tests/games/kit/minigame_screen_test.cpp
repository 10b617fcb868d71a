// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound.h"
#include "games/autoplay.h"
#include "games/kit/minigame_screen.h"
#include "platform/virtual_keys.h"
#include "shell/main_window.h"

namespace {

// What the test game did; it outlives the screen, which its frame loop destroys.
struct GameRecord {
    enum class Plan { Play, Win, Lose };
    Plan plan = Plan::Play;
    int gameTicks = 0;
    std::string loaded;
};

// A game with nothing but levels 2 to 5: the test says when a level is won or lost.
class LevelsOnlyGame : public MinigameScreen {
public:
    static constexpr int LastLevel = 5;

    LevelsOnlyGame(const MinigameRules& rules, GameRecord& record) : MinigameScreen(rules, 0), record(record)
    {
        SetFirstLevel(2);
    }

    int BannerPhase() { return Banner().CurrentPhase(); }

private:
    bool HasLevel(int number) const override { return number <= LastLevel; }
    void LoadLevel(int number) override { record.loaded += (record.loaded.empty() ? "" : " ") + std::to_string(number); }
    void TickGame() override
    {
        ++record.gameTicks;
        const GameRecord::Plan now = std::exchange(record.plan, GameRecord::Plan::Play);
        if (now == GameRecord::Plan::Win) LevelWon();
        if (now == GameRecord::Plan::Lose) LevelLost();
    }
    void DrawGame() override {}

    GameRecord& record;
};

class MinigameScreenTest : public GameWithSoundTest {};

// Each step is one tick: what the game does in it and which key goes down before it.
struct Step {
    GameRecord::Plan plan = GameRecord::Plan::Play;
    int key = 0;
};

TEST_F(MinigameScreenTest, TheBaseRunsLevelsPauseEscapeAndTheEndingTheSameForEveryGame)
{
    using Plan = GameRecord::Plan;
    const MinigameRules rules { .mapPiece = 9, .awardLevel = 3 };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int answer; // of every level dialog
        std::string loaded;
        std::string dialogs;
        int gameTicks;
        bool awarded;
        std::string music; // the track queued at the end
    };
    const Case cases[] = {
        { "levels 2 to 5 won: the third played awards, the last ends with birds",
          { { Plan::Win }, { Plan::Win }, { Plan::Win }, { Plan::Win } }, 1, "2 3 4 5", "next next next winner", 4, true, "birds" },
        { "a replayed first level awards nothing",
          { { Plan::Win }, { Plan::Win }, { Plan::Win }, { .key = vk::Escape } }, 2, "2 2 2 2", "next next next", 3, false, "birds" },
        { "a game over the player leaves ends with birds", { { Plan::Lose } }, 2, "2", "gameover", 1, false, "birds" },
        { "a game over replayed loads the level again", { { Plan::Lose }, { .key = vk::Escape } }, 1, "2 2", "gameover", 1, false, "birds" },
        { "while paused the game does not tick; Escape still ends it",
          { { .key = vk::Pause }, {}, {}, { .key = vk::Escape } }, 1, "2", "", 0, false, "birds" },
        { "F1 pauses and resumes", { { .key = vk::F1 }, {}, { .key = vk::F1 }, {}, { .key = vk::Escape } }, 1, "2", "", 2, false, "birds" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int& piece : settings.mapPieces) piece = 0;
        StopMusic();
        GameRecord game;
        auto owned = std::make_unique<LevelsOnlyGame>(rules, game);
        std::string dialogsSeen;
        owned->Flow().runDialog = [&](const char* scene) {
            std::string shortName = std::string(scene).substr(std::string(scene).find('-') + 1);
            dialogsSeen += (dialogsSeen.empty() ? "" : " ") + shortName.substr(0, shortName.find("level"));
            return c.answer;
        };
        // The screen is stepped by hand, one tick a step, with its keys polled as the frame
        // loop polls them; the level dialogs are the stand-in above.
        LevelsOnlyGame& screen = *owned;
        screen.Begin();
        for (const Step& step : c.steps) {
            if (!screen.running) break;
            if (step.key) TestWindow().QueueKey(step.key, true);
            DrainWindowEvents();
            PollKeyboard();
            PollMouse();
            game.plan = step.plan;
            screen.Tick();
            if (step.key) TestWindow().QueueKey(step.key, false);
            DrainWindowEvents();
            PollKeyboard();
        }
        const int result = screen.running ? -1 : screen.result;
        screen.Finish();
        owned.reset();
        EXPECT_EQ(result, 0) << "the game did not end";
        EXPECT_EQ(game.loaded, c.loaded);
        EXPECT_EQ(dialogsSeen, c.dialogs);
        EXPECT_EQ(game.gameTicks, c.gameTicks);
        EXPECT_EQ(settings.mapPieces[9], c.awarded ? 1 : 0);
        EXPECT_EQ(NextTrack(), c.music);
    }
}

// A game without levels (a colouring book) loads none and shows no level banner at its start.
TEST_F(MinigameScreenTest, OnlyAGameWithLevelsLoadsAndAnnouncesThem)
{
    for (bool levels : { true, false }) {
        SCOPED_TRACE(levels ? "with levels" : "without levels");
        GameRecord game;
        LevelsOnlyGame screen(MinigameRules { .levels = levels }, game);
        screen.Begin();
        EXPECT_EQ(game.loaded, levels ? "2" : "");
        EXPECT_EQ(screen.BannerPhase(), levels ? LevelInfo::Typing : LevelInfo::Hidden);
        screen.Finish();
    }
}

} // namespace
