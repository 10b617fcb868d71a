// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/window.h"

// The program is the active application; while it is not, the frame loop idles.
extern bool appActive;

// Opens the game window "Zandoriel" with a client area of width x height, or the whole
// screen; `keepFullScreen` holds it there for the child lock. Null when no window can be opened.
Window* CreateMainWindow(int width, int height, bool fullScreen, bool keepFullScreen = false);
Window* MainWindow();
void HideMainWindow();
void CloseMainWindow();

// Takes one pending window event and handles it; false when none was pending.
// The quit request throws ExceptionQuit.
bool PumpOneWindowEvent();
// Handles every pending event.
void DrainWindowEvents();
// Sleeps until the window has something to say; the idle loop while inactive.
void WaitForWindowEvent();
// Sleeps until the window has something to say or `seconds` have passed.
void WaitForWindowEventAtMost(double seconds);
// What the window procedure does with one event.
void HandleWindowEvent(const WindowEvent& event);
