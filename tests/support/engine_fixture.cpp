// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/engine_fixture.h"

#include "graphics/display.h"
#include "shell/fps_counter.h"
#include "shell/game_timer.h"
#include "shell/input.h"
#include "shell/main_window.h"

void EngineTest::SetUp()
{
    ResetInput();
    ResetFpsCounter();
    showFps = false;
    appActive = true;
    gameTimer.Init(GameTimer::TicksPerSecond);
    Window* window = CreateMainWindow(640, 480, false);
    ASSERT_NE(window, nullptr);
    display.Init(*window);
    // A test whose screen never ends is stopped by a quit rather than hanging.
    platform.window->maxFrames = 2000;
    display.highQuality = true;
    // Every background put back in part is checked whole against its picture.
    Backdrop::checkCopies = true;
    Backdrop::wrongCopies = 0;
}

void EngineTest::TearDown()
{
    EXPECT_EQ(Backdrop::wrongCopies, 0) << "a background was put back in part and still differed from its picture";
    Backdrop::checkCopies = false;
    display.Release();
    CloseMainWindow();
}
