// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct SDL_Window;

// The X server going away under a running game (it ended, or its connection broke). Xlib's
// own answer is to print a line and exit() from inside whatever Xlib call noticed it, which
// ends the game in the middle of a frame with its threads still running. Watching the
// window's connection turns that into a state the window reports: Xlib marks the connection
// dead, every later Xlib call on it returns at once, and the game ends in order.
//
// Watches the connection of `window` when SDL drives it through X11; nothing otherwise.
void WatchX11Connection(SDL_Window* window);
// True once the watched connection was lost; it stays so for the rest of the run. From then
// on nothing may call into the renderer: the GL driver under it takes the failed replies as a
// window of undefined size and crashes on its drawing threads.
bool X11ConnectionLost();

// Marks where SDL draws through the window's renderer. A connection lost in there cannot be
// returned from (the driver would go on drawing), so the game ends at once, with the same
// message and status as the orderly end; nothing unsaved is lost, since the game saves as it
// goes.
class X11DrawingScope {
public:
    X11DrawingScope();
    ~X11DrawingScope();
    X11DrawingScope(const X11DrawingScope&) = delete;
    X11DrawingScope& operator=(const X11DrawingScope&) = delete;
};
