// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "base/exception.h"
#include "shell/frame_loop.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace {

// Runs real frame loops on the headless window and checks single pixels of what was presented, to
// see where the mouse pointer and the loading sign land. The fixture writes a white 30-pixel
// square for the pointer and a red 8-pixel one for the sign, so a colour tells which picture was
// drawn. RunOneFrame leaves a known last frame behind; the loading tests then start a second loop
// and copy the window's last frame from inside its callbacks.
constexpr TgaPixel White { 255, 255, 255 };
constexpr TgaPixel Red { 255, 0, 0 };
// The same colours as the 16-bit frame holds them: 5 bits red, 6 green, 5 blue, so full red is
// 0xF800.
constexpr uint16_t White565 = 0xFFFF;
constexpr uint16_t Red565 = 0xF800;
constexpr uint16_t Black565 = 0x0000;
constexpr uint16_t Blue565 = 0x001F;

class GameCursorTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder.Enter();
        WritePicture(folder, "mouse_door", KeyedSquare(30, White));
        WritePicture(folder, "loading", KeyedSquare(8, Red));
    }
    void TearDown() override
    {
        // The pointer and the sign may still refer to cached bitmaps, so both are let go before
        // the cache is cleared.
        ReleaseGameCursor();
        SetLoadingBitmap(nullptr);
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // Runs a screen that fills the frame with `background` and ends after its first drawn frame.
    void RunOneFrame(uint16_t background, std::function<void()> draw = {})
    {
        ScriptedScreen::Counts counts;
        auto screen = std::make_unique<ScriptedScreen>(counts);
        screen->onDraw = [&](ScriptedScreen& self) {
            display.target->Fill(background);
            if (draw) draw();
            // Ending in the draw step still lets this frame be presented; ending in a tick would
            // stop the loop before anything is drawn.
            self.running = 0;
        };
        // A frame is drawn only when a tick ran, so with a clock standing still this loop would
        // never end.
        TestWindow().script = [this](int) { Clock().AdvanceTicks(1); };
        FrameLoop(std::move(screen), true);
    }

    TempDir folder;
};

TEST_F(GameCursorTest, DrawsThePointerLessItsHotSpotAndKeyed)
{
    Bitmap* door = SetGameCursor("mouse_door", 15, 24);
    EXPECT_EQ(CurrentGameCursor(), door);
    // With the hot spot at 15, 24 the square covers x 85 to 114 and y 76 to 105; the checks below
    // look at both sides of these edges.
    NoteMouseMove(100, 100);
    RunOneFrame(Black565, [] { DrawGameCursor(CurrentGameCursor()); });

    HeadlessWindow& w = TestWindow();
    EXPECT_EQ(w.Pixel(85, 76), Black565) << "the key-coloured corner at 100 - 15, 100 - 24";
    EXPECT_EQ(w.Pixel(86, 76), White565);
    EXPECT_EQ(w.Pixel(85, 77), White565);
    EXPECT_EQ(w.Pixel(84, 80), Black565);
    EXPECT_EQ(w.Pixel(85, 75), Black565);
    EXPECT_EQ(w.Pixel(114, 105), White565);
    EXPECT_EQ(w.Pixel(115, 105), Black565);
    EXPECT_EQ(w.Pixel(114, 106), Black565);
}

TEST_F(GameCursorTest, MinusOneOffsetsStandForTheBitmapSizeAndAPointerNearTheEdgeIsClipped)
{
    SetGameCursor("mouse_door", 0, 0);
    NoteMouseMove(640, 480);
    // The offsets of -1 become 30, the size of the picture, so it covers x 610 to 639 and y 450 to
    // 479 and just fits into the corner.
    RunOneFrame(Black565, [] { DrawGameCursor(CurrentGameCursor(), -1, -1); });
    EXPECT_EQ(TestWindow().Pixel(639, 479), White565);
    EXPECT_EQ(TestWindow().Pixel(609, 479), Black565);
    EXPECT_EQ(TestWindow().Pixel(610, 450), Black565) << "the key-coloured corner";

    NoteMouseMove(630, 470); // reaches past the frame: drawn cut, without harm
    // The hot spot is 0, 0 here, so the square starts at 630, 470 and only its first 10 x 10
    // pixels lie inside the frame.
    RunOneFrame(Black565, [] { DrawGameCursor(CurrentGameCursor()); });
    EXPECT_EQ(TestWindow().Pixel(639, 479), White565);
    // Without a picture the call has nothing to draw and only has to return.
    DrawGameCursor(nullptr);
}

TEST_F(GameCursorTest, SwitchingThePointerGivesTheOldOneBack)
{
    Bitmap* door = SetGameCursor("mouse_door", 15, 24);
    SetGameCursor("loading", 0, 0);
    EXPECT_EQ(bitmapCache.References(door), 0);
    // Only "loading" is left: a bitmap leaves the cache with its last reference.
    EXPECT_EQ(bitmapCache.Size(), 1u);
    // A failed switch does not keep the old pointer: there is none afterwards, and the cache is
    // empty.
    EXPECT_THROW(SetGameCursor("no_such_pointer", 0, 0), Exception);
    EXPECT_EQ(CurrentGameCursor(), nullptr);
    EXPECT_EQ(bitmapCache.Size(), 0u);
}

// A new screen starts on the last frame shown with the sign in its bottom-right corner,
// presented before the screen loads anything.
TEST_F(GameCursorTest, TheLoadingSignShowsOnTheLastFrameWhileAScreenLoads)
{
    SetLoadingBitmap(bitmapCache.Acquire("loading"));
    // Provides the last frame for the sign to go over, in blue so that the red sign stands out.
    RunOneFrame(Blue565);
    const int presentsBefore = TestWindow().presents;

    ScriptedScreen::Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    std::vector<uint16_t> seenAtBegin;
    screen->onBegin = [&](ScriptedScreen& self) {
        // Copied here because it shows what the player sees while Begin is still running.
        seenAtBegin = TestWindow().lastFrame;
        self.running = 0;
    };
    display.SetClipRect(0, 0, 10, 10); // a narrowed clip rectangle does not hide the sign
    FrameLoop(std::move(screen), true);
    display.SetClipRect(0, 0, Display::Width, Display::Height);

    // The screen ends in Begin and presents no frame of its own, so the one extra present is the
    // sign's.
    EXPECT_EQ(TestWindow().presents, presentsBefore + 1);
    ASSERT_EQ(seenAtBegin.size(), size_t { Display::Width * Display::Height });
    // The frame is stored row by row, so pixel x, y lies at y * 640 + x.
    auto pixel = [&](int x, int y) { return seenAtBegin[static_cast<size_t>(y) * Display::Width + x]; };
    EXPECT_EQ(pixel(639, 479), Red565);
    EXPECT_EQ(pixel(633, 473), Red565);
    // The 8-pixel sign starts at 640 - 8 = 632 and 480 - 8 = 472.
    EXPECT_EQ(pixel(632, 472), Blue565) << "the sign's key-coloured corner";
    EXPECT_EQ(pixel(631, 479), Blue565);
    EXPECT_EQ(pixel(0, 0), Blue565);
}

// A level loading inside a running screen: the sign goes over that screen's last frame, which
// the loop presented straight from its own frame surface.
TEST_F(GameCursorTest, TheLoadingSignShowsOnTheRunningScreensLastFrame)
{
    SetLoadingBitmap(bitmapCache.Acquire("loading"));
    // Black, unlike the blue of the next screen, so the last check can tell the two frames apart.
    RunOneFrame(Black565);

    ScriptedScreen::Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    std::vector<uint16_t> seenAtLoad;
    screen->onDraw = [](ScriptedScreen&) { display.target->Fill(Blue565); };
    screen->onTick = [&](ScriptedScreen& self) {
        // Ticks run before the draw of their frame, so in the first one this screen has shown
        // nothing yet; the sign has to wait for a later tick.
        if (counts.draws == 0) return;
        ShowLoading();
        seenAtLoad = TestWindow().lastFrame;
        self.running = 0;
    };
    // The window script set by RunOneFrame is still in place and moves the clock on for this loop
    // too.
    FrameLoop(std::move(screen), true);

    ASSERT_EQ(seenAtLoad.size(), size_t { Display::Width * Display::Height });
    auto pixel = [&](int x, int y) { return seenAtLoad[static_cast<size_t>(y) * Display::Width + x]; };
    EXPECT_EQ(pixel(639, 479), Red565);
    EXPECT_EQ(pixel(631, 479), Blue565);
    EXPECT_EQ(pixel(0, 0), Blue565) << "the running screen's frame, not the one before it";
}

TEST_F(GameCursorTest, ALostDisplayKeepsCachedPicturesAndBringsBackLostOnes)
{
    Bitmap* canvas = bitmapCache.Acquire("mouse_door");
    Bitmap* sign = bitmapCache.Acquire("loading");
    // The picture file is white here, so blue after the recovery proves that the bitmap was kept
    // and not loaded anew.
    canvas->GetSurface()->At(5, 5) = Blue565; // drawn by a screen
    sign->Destroy();                          // pixels really gone

    ScriptedScreen::Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    screen->onDraw = [&](ScriptedScreen& self) {
        display.target->Fill(Black565);
        canvas->Draw(0, 0, draw::Plain);
        // Waits until the screen has been told of the recovery, so the frame checked below was
        // drawn after it.
        if (counts.restores > 0) self.running = 0;
    };
    TestWindow().loseSurfaces = true;
    TestWindow().script = [this](int) { Clock().AdvanceTicks(1); };
    FrameLoop(std::move(screen), true);

    EXPECT_EQ(counts.restores, 1);
    EXPECT_EQ(TestWindow().restores, 1);
    EXPECT_EQ(TestWindow().Pixel(5, 5), Blue565);
    ASSERT_TRUE(sign->HasSurface());
    // Its pixels were destroyed above, so the red can only come from loading the picture again.
    EXPECT_EQ(sign->GetSurface()->At(3, 3), Red565);
}

} // namespace
