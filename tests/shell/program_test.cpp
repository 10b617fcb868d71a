/*
 * Runs the whole program through RunProgram on a headless platform and checks its exit status, its
 * message boxes and what it leaves behind. The fixture enters a temporary game folder with the
 * pointer and loading pictures. A test that needs to act during the run sets a script first; the
 * platform attaches it when the program opens its window, and calls it with the window and the
 * frame number to read pixels or queue input. The bitmap cache and the display are globals, so
 * after a run they show whether shut-down gave everything back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace {

// The headless platform hands out a fresh window; the script is attached through a platform
// that wraps OpenWindow.
class ScriptingPlatform : public HeadlessPlatform {
public:
    // Must be set before RunProgram, because OpenWindow attaches it only when it is not empty at
    // that moment.
    std::function<void(HeadlessWindow&, int)> script;
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options) override
    {
        auto opened = HeadlessPlatform::OpenWindow(options);
        // A refused window leaves nothing to attach to, so both the window and the script are
        // checked.
        if (window && script) {
            HeadlessWindow* w = window;
            window->script = [this, w](int frame) {
                // Time moves by one tick per frame, ahead of the script, so a run depends on its
                // frame count and not on the speed of the machine.
                clock.AdvanceTicks(1);
                script(*w, frame);
            };
        }
        return opened;
    }
};

const char* const CursorPictures[] = { "mouse", "mouse_go", "mouse_door", "loading" };
constexpr TgaPixel PointerWhite { 255, 255, 255 };

struct ProgramRun : ::testing::Test {
    void SetUp() override
    {
        // The program looks for its data in the game folder, so the temporary folder has to be
        // entered before RunProgram.
        folder.Enter();
        std::filesystem::create_directory(folder / "data_demo");
        for (const char* name : CursorPictures) WritePicture(folder, name, KeyedSquare(4, PointerWhite));
    }
    TempDir folder;
    ScriptingPlatform platform;
};

TEST_F(ProgramRun, EscapeEndsTheGameNormally)
{
    uint16_t underPointer = 0, pointerTip = 0, background = 0;
    platform.script = [&](HeadlessWindow& w, int frame) {
        // The move is queued at frame 1 and the pixels are read at frame 3, which leaves time for
        // it to be taken in and the pointer to be drawn.
        if (frame == 1) w.QueueMouseMove(100, 50);
        if (frame == 3) {
            // The pointer "mouse" (hot spot 0, 0) is drawn over the screen, keyed.
            pointerTip = w.Pixel(100, 50);
            underPointer = w.Pixel(101, 51);
            background = w.Pixel(200, 200);
            w.QueueKey(vk::Escape, true);
        }
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(platform.lastOptions.width, 640);
    EXPECT_STREQ(platform.lastOptions.title, "Zandoriel");
    // White with all its bits set in a 16-bit pixel is 0xFFFF. Pixel 101, 51 lies one step inside
    // the pointer's 4 by 4 square, past the keyed corner at 100, 50.
    EXPECT_EQ(underPointer, 0xFFFF);
    EXPECT_EQ(bitmapCache.Size(), 0u) << "every reference given back exactly once";
    EXPECT_EQ(pointerTip, background) << "the key-coloured corner of the pointer is transparent";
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
        // Each case starts from an empty place, since the one before may have removed a picture or
        // the whole folder. WritePicture makes the folders again.
        std::filesystem::remove_all(folder / "data_demo");
        if (!c.removeData) {
            for (const char* name : CursorPictures) WritePicture(folder, name, KeyedSquare(4, PointerWhite));
        }
        if (c.missingPicture) {
            std::filesystem::remove(folder / (std::string("data_demo/bitmaps/") + c.missingPicture + ".tga"));
        }
        // One platform serves all the cases, so the refusal and the boxes of the case before must
        // be replaced.
        platform.refuseWindow = c.refuseWindow;
        platform.messageBoxes.clear();
        EXPECT_EQ(RunProgram(), 1) << c.name;
        // An assertion rather than an expectation, because the next line reads the first box and
        // needs it to exist.
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(platform.messageBoxes[0], c.expected) << c.name;
        EXPECT_EQ(bitmapCache.Size(), 0u) << "every picture given back after " << c.name;
    }
}

TEST_F(ProgramRun, ShutDownIsSafeTwiceAndBeforeStartUp)
{
    // The first call comes before any start-up, the second after a shut-down; neither may count on
    // a device being there.
    ShutDown();
    ShutDown();
    EXPECT_FALSE(display.HasDevice());
}

} // namespace
