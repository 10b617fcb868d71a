// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/x11_connection.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <atomic>

namespace {

// Set from whichever thread's Xlib call met the broken connection.
std::atomic<bool> connectionLost { false };
// How deep the game's thread is in drawing scopes (only it draws).
int drawingDepth = 0;

// As the engine ends after any error.
constexpr int LostStatus = 1;
constexpr char LostText[] = "Error: The connection to the display was lost.\n";

// Replaces Xlib's default, which prints its own line about the server; the game prints one
// of its own when it ends.
int NoteLostConnection(Display* /*display*/)
{
    connectionLost = true;
    return 0;
}

// Replaces Xlib's exit(): returning lets the Xlib call that failed come back to SDL and the
// game, with the connection marked dead.
void GoOnWithoutTheServer(Display* /*display*/, void* /*data*/)
{
    connectionLost = true;
    if (drawingDepth == 0) return;
    ssize_t written = write(STDERR_FILENO, LostText, sizeof LostText - 1);
    (void)written;
    _exit(LostStatus);
}

} // namespace

void WatchX11Connection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(&NoteLostConnection);
    XSetIOErrorExitHandler(info.info.x11.display, &GoOnWithoutTheServer, nullptr);
}

bool X11ConnectionLost() { return connectionLost; }

X11DrawingScope::X11DrawingScope() { ++drawingDepth; }
X11DrawingScope::~X11DrawingScope() { --drawingDepth; }
