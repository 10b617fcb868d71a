#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"
#include "app/program.h"
#include "app/startup.h"
#include "support/picture_files.h"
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
        WriteStartupPictures(folder);
        WriteGameScreens();
    }
    // The two logos, and a first hub scene whose one area (the top-left 100 pixels) ends the game.
    void WriteGameScreens()
    {
        WritePicture(folder, "_vorpenna", TgaImage(640, 480, TgaPixel { 255, 0, 0 }));
        WritePicture(folder, "_quillfern", TgaImage(640, 480, TgaPixel { 0, 0, 255 }));
        WritePicture(folder, "start", TgaImage(640, 480, TgaPixel { 0, 255, 0 }));
        folder.Write("data_demo/ascreen/a_start.as",
                     "bmpBackground: start\n:ActiveArea\nstrProc: AdvProc\nstrParam: #\n"
                     "Point: 0,0\nPoint: 99,0\nPoint: 99,99\nPoint: 0,99\n:End\n");
    }
    TempDir folder;
    ScriptingPlatform platform;
};

TEST_F(ProgramRun, TheLogosThenTheHubWhichEndsTheGame)
{
    std::string seen;
    uint16_t pointerTip = 0, underPointer = 0;
    platform.script = [&](HeadlessWindow& w, int frame) {
        if (w.presents == 0) return;
        const uint16_t shown = w.Pixel(600, 400);
        const char name = shown == 0xF800 ? 'V' : shown == 0x001F ? 'Q' : shown == 0x07E0 ? 'H' : '?';
        if (name != '?' && (seen.empty() || seen.back() != name)) seen += name;
        // A click skips each logo; in the hub the pointer is drawn, and a click on the area ends.
        if (frame % 4 == 0) w.QueueButton(WindowEvent::Button::Left, true, 50, 50);
        if (frame % 4 == 2) w.QueueButton(WindowEvent::Button::Left, false, 50, 50);
        if (name == 'H') {
            pointerTip = w.Pixel(50, 50);
            underPointer = w.Pixel(51, 51);
        }
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(platform.lastOptions.width, 640);
    EXPECT_STREQ(platform.lastOptions.title, "Zandoriel");
    EXPECT_EQ(seen, "VQH");
    EXPECT_EQ(underPointer, 0xFFFF) << "the hub draws the pointer";
    EXPECT_EQ(pointerTip, 0x07E0) << "the key-coloured corner of the pointer is transparent";
    EXPECT_EQ(bitmapCache.Size(), 0u) << "every reference given back exactly once";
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

TEST_F(ProgramRun, AMissingFirstHubSceneIsAClearError)
{
    std::filesystem::remove(folder / "data_demo/ascreen/a_start.as");
    platform.script = [](HeadlessWindow& w, int frame) {
        if (frame % 4 == 0) w.QueueButton(WindowEvent::Button::Left, true, 50, 50);
        if (frame % 4 == 2) w.QueueButton(WindowEvent::Button::Left, false, 50, 50);
    };
    EXPECT_EQ(RunProgram(), 1);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_NE(platform.messageBoxes[0].find("Cannot open active screen: data_demo/ascreen/a_start.as"), std::string::npos)
        << platform.messageBoxes[0];
}

TEST_F(ProgramRun, ErrorsEndWithTheBoxAndAFailureStatus)
{
    struct Case {
        const char* name;
        bool removeData;
        bool refuseWindow;
        const char* missingPicture;
        const char* expected;
    };
    const Case cases[] = {
        { "no data folder", true, false, nullptr,
          "Error: Cannot find the game data: there is no folder \"data_demo\" in the game folder." },
        { "no window", false, true, nullptr, "Error: Cannot Create App Window" },
        { "no pointer picture", false, false, "mouse", "Error: Cannot Load Bitmap: mouse" },
        // Missing after the pointers were taken: shut-down gives back what was taken.
        { "no loading sign", false, false, "loading", "Error: Cannot Load Bitmap: loading" },
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder / "data_demo");
        if (!c.removeData) {
            WriteStartupPictures(folder);
            WriteGameScreens();
        }
        if (c.missingPicture) {
            std::filesystem::remove(folder / (std::string("data_demo/bitmaps/") + c.missingPicture + ".tga"));
        }
        platform.refuseWindow = c.refuseWindow;
        platform.messageBoxes.clear();
        EXPECT_EQ(RunProgram(), 1) << c.name;
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(platform.messageBoxes[0], c.expected) << c.name;
        EXPECT_EQ(bitmapCache.Size(), 0u) << "every picture given back after " << c.name;
    }
}

TEST_F(ProgramRun, ShutDownIsSafeTwiceAndBeforeStartUp)
{
    ShutDown();
    ShutDown();
    EXPECT_FALSE(display.HasDevice());
}

} // namespace
