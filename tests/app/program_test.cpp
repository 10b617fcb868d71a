// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <string>
#include <vector>

#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"
#include "app/program.h"
#include "app/startup.h"
#include "shell/fps_counter.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "support/picture_files.h"
#include "support/settings_home.h"
#include "support/temp_dir.h"

namespace {

// The headless platform hands out a fresh window; the script is attached through a platform
// that wraps OpenWindow.
class ScriptingPlatform : public HeadlessPlatform {
public:
    // Set it before the window opens: OpenWindow attaches nothing while it is empty. Once
    // attached, the wrapper calls whatever function is stored here at that moment.
    std::function<void(HeadlessWindow&, int)> script;
    // Runs when the game opens its window, before the window exists.
    std::function<void()> onOpenWindow;
    // Lets the base class make the window, then gives that window a wrapper which moves the clock
    // and calls the test's script with the window and the frame number.
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options) override
    {
        // The hook may throw; the exception then leaves through OpenWindow before the base class
        // has made a window.
        if (onOpenWindow) onOpenWindow();
        auto opened = HeadlessPlatform::OpenWindow(options);
        if (window && script) {
            // A local copy, so that the lambda holds this very window whatever the member points
            // to later.
            HeadlessWindow* w = window;
            window->script = [this, w](int frame) {
                // Time moves one tick per scripted frame, before the script runs, so a test's
                // timing follows from frame numbers and not from the real clock.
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
        // Each picture is one plain colour, so a single 16-bit pixel tells which screen is up: red
        // reads as 0xF800, blue as 0x001F and green as 0x07E0.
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
    // The screens in order of appearance, one letter each: V and Q for the logos, H for the hub.
    std::string seen;
    uint16_t pointerTip = 0, underPointer = 0;
    platform.script = [&](HeadlessWindow& w, int frame) {
        // Before the first present there is no picture to read a pixel from.
        if (w.presents == 0) return;
        // This point is far from the clicks at 50,50, so the pointer drawn there does not change
        // the colour read.
        const uint16_t shown = w.Pixel(600, 400);
        const char name = shown == 0xF800 ? 'V' : shown == 0x001F ? 'Q' : shown == 0x07E0 ? 'H' : '?';
        // A letter is added only when it differs from the last one, so frames showing V, V, Q, Q,
        // H give "VQH". A screen that came back would add its letter again and fail the test.
        if (name != '?' && (seen.empty() || seen.back() != name)) seen += name;
        // A click skips each logo; in the hub the pointer is drawn, and a click on the area ends.
        if (frame % 4 == 0) w.QueueButton(WindowEvent::Button::Left, true, 50, 50);
        // The release follows the press by two frames, which makes one full click in every four
        // frames.
        if (frame % 4 == 2) w.QueueButton(WindowEvent::Button::Left, false, 50, 50);
        // Overwritten on each hub frame, so the values checked below come from the last one. The
        // pointer's corner lies at 50,50, where the green background must show through; one pixel
        // further in it is white.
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
    // The quit comes on frame 2 with no click queued, so the program has to end from wherever it
    // is by then, without passing through the hub's area.
    platform.script = [](HeadlessWindow& w, int frame) {
        if (frame == 2) w.QueueQuit();
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_FALSE(display.HasDevice());
}

// The display server ends under the game: every screen unwinds, the engine shuts down, and the
// reason is told (on the desktop the box has nowhere to appear, and the text goes to stderr).
TEST_F(ProgramRun, ALostDisplayEndsTheGameWithItsReasonAndAFailureStatus)
{
    // Zero means the display is still there; otherwise the frame at which it was lost.
    int lostAt = 0;
    platform.script = [&lostAt](HeadlessWindow& w, int frame) {
        // Both logos clicked away, then the display goes while the hub runs.
        if (frame < 40) {
            // The clicks at 300,300 lie outside the hub's area of the top-left 100 pixels, so they
            // skip the logos but do not end the game.
            if (frame % 4 == 0) w.QueueButton(WindowEvent::Button::Left, true, 300, 300);
            if (frame % 4 == 2) w.QueueButton(WindowEvent::Button::Left, false, 300, 300);
        } else if (lostAt == 0) {
            lostAt = frame;
        }
        // Queued again on each frame from the loss on, so the display stays lost for whichever
        // screen asks for events next.
        if (lostAt != 0) w.Queue(WindowEvent { WindowEvent::Kind::DisplayLost });
    };
    EXPECT_EQ(RunProgram(), 1);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0], "Error: The connection to the display was lost.");
    EXPECT_FALSE(display.HasDevice());
    EXPECT_EQ(bitmapCache.Size(), 0u) << "every picture given back";
}

TEST_F(ProgramRun, AMissingFirstHubSceneIsAClearError)
{
    // Only the scene is missing. The data folder and the start-up pictures are there, so the
    // failure comes after start-up, and the clicks are needed to get past the logos.
    std::filesystem::remove(folder / "data_demo/ascreen/a_start.as");
    platform.script = [](HeadlessWindow& w, int frame) {
        if (frame % 4 == 0) w.QueueButton(WindowEvent::Button::Left, true, 50, 50);
        if (frame % 4 == 2) w.QueueButton(WindowEvent::Button::Left, false, 50, 50);
    };
    EXPECT_EQ(RunProgram(), 1);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    // Searches for the text instead of comparing the whole message, so further words around it are
    // allowed.
    EXPECT_NE(platform.messageBoxes[0].find("Cannot open active screen: data_demo/ascreen/a_start.as"), std::string::npos)
        << platform.messageBoxes[0];
}

TEST_F(ProgramRun, ErrorsEndWithTheBoxAndAFailureStatus)
{
    struct Case {
        const char* name;
        bool removeData;
        bool refuseWindow;
        // The picture's name without folder or extension, as the error message gives it; null
        // leaves every picture in place.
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
        // The folder is built anew for each case, so a picture removed for one is back for the
        // next. The first case leaves it out altogether, which stops StartUp before it asks for a
        // window.
        std::filesystem::remove_all(folder / "data_demo");
        if (!c.removeData) {
            WriteStartupPictures(folder);
            WriteGameScreens();
        }
        if (c.missingPicture) {
            std::filesystem::remove(folder / (std::string("data_demo/bitmaps/") + c.missingPicture + ".tga"));
        }
        // The platform serves all the cases, so the refusal is set each time, also back to false,
        // and the old boxes are cleared before they are counted.
        platform.refuseWindow = c.refuseWindow;
        platform.messageBoxes.clear();
        EXPECT_EQ(RunProgram(), 1) << c.name;
        // An assertion, not an expectation: with no box the test must stop here, before the first
        // element is read.
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(platform.messageBoxes[0], c.expected) << c.name;
        EXPECT_EQ(bitmapCache.Size(), 0u) << "every picture given back after " << c.name;
    }
}

TEST_F(ProgramRun, ShutDownIsSafeTwiceAndBeforeStartUp)
{
    // Neither call has a StartUp before it in this test, so each one meets an engine with nothing
    // to release.
    ShutDown();
    ShutDown();
    EXPECT_FALSE(display.HasDevice());
}

TEST_F(ProgramRun, FailuresThatAreNotTheGamesOwnErrorsEndTheSameWay)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string expected;
    };
    // Made once outside the table, so that the thrown copy and the expected text come from the
    // same object.
    const std::system_error noThread(std::make_error_code(std::errc::resource_unavailable_try_again),
                                     "music thread");
    // The texts of bad_alloc and system_error belong to the standard library and differ between
    // implementations, so they are taken from what(). The thrown int has no what() at all and must
    // give the general text.
    const std::vector<Case> cases = {
        { "out of memory", [] { throw std::bad_alloc(); }, std::string("Error: ") + std::bad_alloc().what() },
        { "a thread that cannot start", [noThread] { throw noThread; }, std::string("Error: ") + noThread.what() },
        { "a library's own error", [] { throw std::runtime_error("decoder gave up"); }, "Error: decoder gave up" },
        { "something else altogether", [] { throw 42; }, "Error: Unexpected error" },
    };
    for (const Case& c : cases) {
        // Each failure runs twice: first out of OpenWindow, while StartUp has no display yet, then
        // out of the frame script, with the engine up.
        for (bool duringStartUp : { true, false }) {
            platform.messageBoxes.clear();
            // Assigning nullptr empties the hook, which removes the one left by the previous
            // round.
            platform.onOpenWindow = duringStartUp ? c.fail : nullptr;
            // Otherwise in the middle of the first logo, with a screen running.
            platform.script = [&](HeadlessWindow&, int frame) {
                // The script refers to this round's `c` and `duringStartUp`, so it must be
                // replaced before the next run; the loop does so each time.
                if (!duringStartUp && frame == 3) c.fail();
            };
            EXPECT_EQ(RunProgram(), 1) << c.name;
            ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
            EXPECT_EQ(platform.messageBoxes[0], c.expected) << c.name;
            EXPECT_FALSE(display.HasDevice()) << "shut down after " << c.name;
            EXPECT_EQ(bitmapCache.Size(), 0u) << "every picture given back after " << c.name;
        }
    }
}

TEST_F(ProgramRun, StartUpTakesTheWindowTheCounterAndTheDrawingFromTheSettings)
{
    struct Case {
        const char* name;
        const char* config; // nullptr: no "config.cfg"
        // The text of the user's settings file; null writes none, so the defaults hold.
        const char* stored;
        bool fullScreen, fps, highQuality;
        // Has a default, so only the child lock case needs to name it: there config.cfg asks for a
        // window, yet full screen is expected and must be kept.
        bool keptFullScreen = false;
    };
    const Case cases[] = {
        { "first run: full screen, no counter, soft edges", nullptr, nullptr, true, false, true },
        { "a window and the counter from config.cfg", "(fullscreen 0)\n(showfps 1)\n", nullptr, false, true, true },
        { "the launcher's \"High quality graphics\" unticked", nullptr,
          "musicEnabled=1\nhighQualityEnabled=0\nmapPieces=0\n", true, false, false },
        { "all three", "(showfps 1) (fullscreen 0)", "musicEnabled=0\nhighQualityEnabled=0\nmapPieces=0\n", false, true, false },
        { "the child lock keeps full screen over config.cfg", "(fullscreen 0)", "childLock=1\n", true, false, true, true },
    };
    for (const Case& c : cases) {
        // A new settings home for each case keeps stored values from reaching the next one.
        SettingsHome home;
        if (c.stored) home.Write(c.stored);
        // The game folder is shared by the cases, so the config.cfg of the case before must go, or
        // a case without one would still read it.
        std::filesystem::remove(folder / "config.cfg");
        if (c.config) folder.Write("config.cfg", c.config);
        StartUp();
        EXPECT_EQ(platform.lastOptions.fullScreen, c.fullScreen) << c.name;
        EXPECT_EQ(platform.lastOptions.keepFullScreen, c.keptFullScreen) << c.name;
        EXPECT_EQ(showFps, c.fps) << c.name;
        EXPECT_EQ(display.highQuality, c.highQuality) << c.name;
        ShutDown();
        // ShutDown does not close the window, so it is closed here before the next StartUp opens
        // another.
        CloseMainWindow();
    }
    // Both are globals that outlive the test. The last case stored childLock=1, which would
    // otherwise stay set for the tests that follow.
    showFps = false;
    settings.childLock = 0;
}

} // namespace
