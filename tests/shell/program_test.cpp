#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "graphics/display.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/temp_dir.h"

namespace {

// The headless platform hands out a fresh window; the script is attached through a platform
// that wraps OpenWindow.
class ScriptingPlatform : public HeadlessPlatform {
public:
    std::function<void(HeadlessWindow&, int)> script;
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options) override
    {
        auto opened = HeadlessPlatform::OpenWindow(options);
        if (window && script) {
            HeadlessWindow* w = window;
            window->script = [this, w](int frame) {
                clock.AdvanceTicks(1);
                script(*w, frame);
            };
        }
        return opened;
    }
};

struct ProgramRun : ::testing::Test {
    void SetUp() override
    {
        folder.Enter();
        std::filesystem::create_directory(folder / "data_demo");
    }
    TempDir folder;
    ScriptingPlatform platform;
};

TEST_F(ProgramRun, EscapeEndsTheGameNormally)
{
    platform.script = [](HeadlessWindow& w, int frame) {
        if (frame == 3) w.QueueKey(vk::Escape, true);
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(platform.lastOptions.width, 640);
    EXPECT_STREQ(platform.lastOptions.title, "Zandoriel");
}

TEST_F(ProgramRun, ClosingTheWindowEndsWithoutABox)
{
    platform.script = [](HeadlessWindow& w, int frame) {
        if (frame == 2) w.QueueQuit();
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_FALSE(display.HasDevice());
}

TEST_F(ProgramRun, ErrorsEndWithTheBoxAndAFailureStatus)
{
    struct Case {
        const char* name;
        bool removeData;
        bool refuseWindow;
        const char* expected;
    };
    const Case cases[] = {
        { "no data folder", true, false,
          "Error: Cannot find the game data: there is no folder \"data_demo\" in the game folder." },
        { "no window", false, true, "Error: Cannot Create App Window" },
    };
    for (const Case& c : cases) {
        if (c.removeData) std::filesystem::remove(folder / "data_demo");
        else std::filesystem::create_directories(folder / "data_demo");
        platform.refuseWindow = c.refuseWindow;
        platform.messageBoxes.clear();
        EXPECT_EQ(RunProgram(), 1) << c.name;
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(platform.messageBoxes[0], c.expected) << c.name;
    }
}

TEST_F(ProgramRun, ShutDownIsSafeTwiceAndBeforeStartUp)
{
    ShutDown();
    ShutDown();
    EXPECT_FALSE(display.HasDevice());
}

} // namespace
