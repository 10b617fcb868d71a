// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_window.h"

#include <cmath>
#include <memory>

#include "platform/platform.h"
#include "base/exception.h"
#include "shell/game_icon.h"
#include "shell/game_timer.h"
#include "shell/input.h"

bool appActive = true;

namespace {

constexpr const char* WindowTitle = "Zandoriel";
constexpr const char* DisplayLostText = "The connection to the display was lost.";
// Large enough for a task bar on a dense screen; the desktop scales it down where it wants less.
constexpr int WindowIconSize = 128;
// How long the idle loop sleeps at most before it looks again.
constexpr int IdleWaitMs = 100;

std::unique_ptr<Window> mainWindow;

} // namespace

Window* CreateMainWindow(int width, int height, bool fullScreen, bool keepFullScreen)
{
    WindowOptions options;
    options.title = WindowTitle;
    options.width = width;
    options.height = height;
    options.fullScreen = fullScreen || keepFullScreen;
    options.keepFullScreen = keepFullScreen;
    options.icon = GameIcon(WindowIconSize);
    mainWindow = CurrentPlatform().OpenWindow(options);
    return mainWindow.get();
}

Window* MainWindow() { return mainWindow.get(); }

void HideMainWindow()
{
    if (mainWindow) mainWindow->Hide();
}

void CloseMainWindow() { mainWindow.reset(); }

void HandleWindowEvent(const WindowEvent& event)
{
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
    case Kind::Quit:
        throw ExceptionQuit();
    case Kind::KeyDown:
    case Kind::KeyUp:
        NoteKeyEvent(event.key, event.kind == Kind::KeyDown);
        break;
    case Kind::MouseMove:
        NoteMouseMove(event.x, event.y);
        break;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
        NoteMouseMove(event.x, event.y);
        NoteButtonEvent(event.button == WindowEvent::Button::Left, event.kind == Kind::ButtonDown);
        break;
    // A finger is the left button: a tap clicks where it lands, a drag drags.
    case Kind::TouchDown:
    case Kind::TouchUp:
        NoteMouseMove(event.x, event.y);
        NoteButtonEvent(true, event.kind == Kind::TouchDown);
        break;
    case Kind::TouchMove:
        NoteMouseMove(event.x, event.y);
        break;
    case Kind::Activated:
        if (!appActive) gameTimer.Reset();
        appActive = true;
        break;
    case Kind::Deactivated:
        appActive = false;
        break;
    case Kind::DisplayLost:
        // Every screen unwinds and the engine shuts down as after any error; the box then
        // has no display to appear on, and its text goes to stderr only.
        throw Exception(DisplayLostText);
    }
}

bool PumpOneWindowEvent()
{
    if (!mainWindow) return false;
    WindowEvent event;
    if (!mainWindow->PollEvent(event)) return false;
    HandleWindowEvent(event);
    return true;
}

void DrainWindowEvents()
{
    while (PumpOneWindowEvent()) {
    }
}

void WaitForWindowEvent()
{
    if (mainWindow) mainWindow->WaitForEvent(IdleWaitMs);
}

void WaitForWindowEventAtMost(double seconds)
{
    // Rounded up: waking a little early would only find nothing due and wait again.
    int timeoutMs = static_cast<int>(std::ceil(seconds * 1000.0));
    if (mainWindow && timeoutMs > 0) mainWindow->WaitForEvent(timeoutMs);
}
