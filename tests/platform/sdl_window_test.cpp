// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/desktop.h"
#include "platform/sdl/sdl_window_probe.h"
#include "platform/virtual_keys.h"

namespace {

// The desktop window on SDL's dummy video driver: a real window, renderer and event queue
// without a screen.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        desktop = CreateDesktopPlatform();
        WindowOptions options;
        options.title = "Zandoriel";
        window = desktop->OpenWindow(options);
        ASSERT_NE(window, nullptr);
        probe = std::make_unique<SdlWindowProbe>(*window);
        Drain();
    }
    void TearDown() override
    {
        probe.reset();
        window.reset();
        desktop.reset();
    }

    std::vector<WindowEvent> Drain()
    {
        std::vector<WindowEvent> events;
        WindowEvent event;
        while (window->PollEvent(event)) events.push_back(event);
        return events;
    }

    std::unique_ptr<Platform> desktop;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlWindowProbe> probe;
};

TEST_F(SdlWindowTest, MousePositionsAreMappedIntoTheLetterboxedFrame)
{
    struct Case {
        const char* name;
        int windowWidth, windowHeight;
        int mouseX, mouseY;
        int frameX, frameY;
    };
    const Case cases[] = {
        { "the window's own size", 640, 480, 100, 50, 100, 50 },
        { "twice the size", 1280, 960, 200, 100, 100, 50 },
        // 1.5 times as large, with bars of 160 pixels on the left and the right.
        { "wider: bars at the sides", 1280, 720, 160 + 150, 75, 100, 50 },
        { "wider: the bottom right corner", 1280, 720, 1119, 719, 639, 479 },
        // Twice as large, with bars of 120 pixels above and below.
        { "taller: bars above and below", 1280, 1200, 200, 120 + 100, 100, 50 },
    };
    for (const Case& c : cases) {
        probe->ResizeTo(c.windowWidth, c.windowHeight);
        Drain();
        probe->MoveMouse(c.mouseX, c.mouseY);
        const std::vector<WindowEvent> events = Drain();
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(events[0].kind, WindowEvent::Kind::MouseMove) << c.name;
        EXPECT_EQ(events[0].x, c.frameX) << c.name;
        EXPECT_EQ(events[0].y, c.frameY) << c.name;
    }
}

TEST_F(SdlWindowTest, OneFingerIsThePointerWithoutTheMouseSDLMakesUpFromIt)
{
    using Kind = WindowEvent::Kind;
    // 1280x720: the frame is 960x720 between bars of 160 pixels, so a fraction of the window
    // is first a position in the frame.
    probe->ResizeTo(1280, 720);
    Drain();
    const float barFraction = 160.0f / 1280.0f;
    const float frameFraction = 960.0f / 1280.0f;
    auto acrossTheFrame = [&](float x) { return barFraction + x * frameFraction; };

    probe->Finger(Kind::TouchDown, 7, acrossTheFrame(0.25f), 0.5f);
    probe->MouseButtonFromTouch(true, 480, 360);
    probe->Finger(Kind::TouchDown, 8, 0.9f, 0.9f);           // a second finger: ignored
    probe->Finger(Kind::TouchMove, 8, 0.8f, 0.8f);
    probe->Finger(Kind::TouchMove, 7, acrossTheFrame(0.5f), 0.25f);
    probe->Finger(Kind::TouchUp, 8, 0.8f, 0.8f);
    probe->Finger(Kind::TouchUp, 7, 0.01f, 0.25f);           // lifted over the bar: the edge
    probe->MouseButtonFromTouch(false, 480, 360);
    probe->Finger(Kind::TouchDown, 8, acrossTheFrame(1.0f), 0.999f); // free again: it leads now

    struct Expected {
        Kind kind;
        int x, y;
    };
    const Expected expected[] = {
        { Kind::TouchDown, 160, 240 },
        { Kind::TouchMove, 320, 120 },
        { Kind::TouchUp, 0, 120 },
        { Kind::TouchDown, 639, 479 },
    };
    const std::vector<WindowEvent> events = Drain();
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << "event " << i;
        EXPECT_EQ(events[i].x, expected[i].x) << "event " << i;
        EXPECT_EQ(events[i].y, expected[i].y) << "event " << i;
    }
}

TEST_F(SdlWindowTest, FocusKeysAndAltEnterBecomeWhatTheGameExpects)
{
    probe->Focus(false);
    probe->Focus(true);
    probe->Letter('A', true, false);
    probe->Letter('A', true, true); // the desktop's key repeat: the game counts a held key itself
    probe->Letter('A', true, true);
    probe->Letter('A', false, false);
    const std::vector<WindowEvent> events = Drain();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, WindowEvent::Kind::Deactivated);
    EXPECT_EQ(events[1].kind, WindowEvent::Kind::Activated);
    EXPECT_EQ(events[2].kind, WindowEvent::Kind::KeyDown);
    EXPECT_EQ(events[2].key, vk::Letter('A'));
    EXPECT_EQ(events[3].kind, WindowEvent::Kind::KeyUp);
    EXPECT_EQ(events[3].key, vk::Letter('A'));

    // Alt+Enter switches the window to full screen and back; the game never sees the Enter.
    ASSERT_FALSE(probe->FullScreen());
    probe->AltEnter();
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(probe->FullScreen());
    probe->AltEnter();
    EXPECT_TRUE(Drain().empty());
    EXPECT_FALSE(probe->FullScreen());
}

TEST_F(SdlWindowTest, AnEventThatEndsAWaitIsHandedOutByTheNextPoll)
{
    probe->Letter('Q', true, false);
    window->WaitForEvent(1000);
    const std::vector<WindowEvent> events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, vk::Letter('Q'));
}

TEST_F(SdlWindowTest, LostPresentationIsMadeAgainOnTheSameWindow)
{
    const std::vector<uint16_t> frame(640 * 480, 0xF800);
    probe->LoseTexture();
    // The renderer left over from the lost texture is replaced, not leaked beside a new one.
    EXPECT_TRUE(window->RestoreSurfaces());
    EXPECT_TRUE(probe->RendererIsAttached());
    EXPECT_TRUE(window->Present(frame.data(), 640, 480, 640));
    EXPECT_TRUE(window->RestoreSurfaces()) << "nothing to do while the texture is there";
    EXPECT_TRUE(probe->RendererIsAttached());
}

TEST_F(SdlWindowTest, APictureAlreadyOnScreenIsNotUploadedAgain)
{
    std::vector<uint16_t> frame(640 * 480, 0x001F);
    ASSERT_TRUE(window->Present(frame.data(), 640, 480, 640));
    EXPECT_EQ(probe->Uploads(), 1);
    EXPECT_TRUE(window->Present(frame.data(), 640, 480, 640));
    EXPECT_EQ(probe->Uploads(), 1) << "the same picture again";

    frame[640 * 479 + 639] = 0xFFFF;
    window->Present(frame.data(), 640, 480, 640);
    EXPECT_EQ(probe->Uploads(), 2) << "the last pixel changed";

    // The same picture in a surface with longer rows.
    std::vector<uint16_t> wide(700 * 480, 0x1234);
    for (int y = 0; y < 480; ++y) std::copy_n(&frame[y * 640], 640, &wide[y * 700]);
    window->Present(wide.data(), 640, 480, 700);
    EXPECT_EQ(probe->Uploads(), 2) << "rows apart by their pitch";

    // An uncovered window is painted again from what it holds.
    probe->Expose();
    Drain();
    EXPECT_EQ(probe->Uploads(), 2);

    // A texture made anew holds nothing yet: the picture goes up again.
    probe->LoseTexture();
    ASSERT_TRUE(window->RestoreSurfaces());
    window->Present(frame.data(), 640, 480, 640);
    EXPECT_EQ(probe->Uploads(), 3) << "after the texture was made again";
}

} // namespace
