// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "games/autoplay.h"
#include "platform/virtual_keys.h"
#include "shell/frame_loop.h"
#include "games/sky/sky_bot.h"
#include "games/sky/sky_screen.h"
#include "scene/active_area.h"
#include "shell/game_timer.h"

using namespace sky;
namespace fs = std::filesystem;

namespace {

class SkyAutoplayTest : public AutoplayTest {};

// The bot (sky_bot.h) asks for help at the start of each level and joins every figure.
TEST_F(SkyAutoplayTest, TheBotJoinsEveryFigure)
{
    sky_bot::Bot bot;
    PlayFromHub<SkyScreen>('2', 0, [&](SkyScreen& screen) { return bot.Frame(screen, *this); });
    EXPECT_EQ(bot.levelsSeen, 6);
    EXPECT_EQ(bot.helpAsked, 6);
    EXPECT_GT(bot.numbersSaid, 0) << "help never showed a number";
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "sky-gameinfo");
    EXPECT_EQ(dialogs.back(), "common-winner") << Dialogs();
    EXPECT_EQ(settings.mapPieces[SkyScreen::MapPiece], 1);
}

} // namespace

namespace {

// Escape in the middle of a level, while the help is speaking: the game ends at once, without
// the level dialogs.
TEST_F(SkyAutoplayTest, EscapeEndsTheGameMidLevel)
{
    int frame = 0;
    PlayFromHub<SkyScreen>('2', 0, [&](SkyScreen& screen) {
        const SkyGame& game = screen.Game();
        if (frame == 0) {
            const Star& star = game.level.stars[1];
            Click(star.x, star.y);
        } else if (frame == 1) {
            Click(screen.HelpArea().CentreX(), screen.HelpArea().CentreY());
        } else if (frame == 2) {
            EXPECT_EQ(game.connected, 1);
            EXPECT_NE(game.helpTimer, 0);
            TestWindow().QueueKey(vk::Escape, true);
        }
        ++frame;
        return 1;
    });
    EXPECT_EQ(dialogs.size(), 1u) << Dialogs();
    EXPECT_EQ(settings.mapPieces[SkyScreen::MapPiece], 0);
}

// A scene the game cannot be played on is refused with a clear message, before anything hangs:
// without its help corner, or with a sky covering no pixel of the screen.
class SkySceneTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterGameSceneClasses();
        folder.Enter();
        // The built data, with a scene of the test's own.
        const fs::path built = BuiltGameDir() / "data_demo";
        fs::create_directories(folder / "data_demo/ascreen");
        for (const auto& entry : fs::directory_iterator(built)) {
            if (entry.path().filename() != "ascreen") fs::create_symlink(entry.path(), folder / "data_demo" / entry.path().filename());
        }
    }
    void TearDown() override
    {
        bitmapCache.Clear();
        EngineTest::TearDown();
    }
    std::string ErrorOf(const std::string& scene)
    {
        folder.Write("data_demo/ascreen/sky.as", scene);
        TestWindow().maxFrames = 50;
        TestWindow().script = [&](int) { Clock().AdvanceTicks(1); };
        std::string text;
        try {
            FrameLoop(std::make_unique<SkyScreen>(), true);
        } catch (const Exception& error) {
            text = error.Text();
        } catch (const ExceptionQuit&) {
            text = "ran on";
        }
        TestWindow().script = nullptr;
        return text;
    }
    TempDir folder;
};

const char* const HelpArea = ":ActiveArea\nstrName: Help\nPoint: 26,22\nPoint: 104,22\nPoint: 104,90\nPoint: 26,90\n:End\n";

TEST_F(SkySceneTest, ASceneWithoutItsAreasIsRefused)
{
    EXPECT_EQ(ErrorOf(HelpArea), "The scene \"Sky\" needs the areas \"Help\" and \"Main\"");
    EXPECT_EQ(ErrorOf(std::string(HelpArea) + ":ActiveArea\nstrName: Main\nPoint: -50,-50\nPoint: -10,-50\nPoint: -10,-10\n:End\n"),
              "The area \"Main\" of the scene \"Sky\" covers no pixel of the screen");
}

} // namespace
