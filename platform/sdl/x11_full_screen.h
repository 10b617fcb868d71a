// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct SDL_Window;

// Full screen on X11 when the window manager does not make windows full screen. A window manager
// that follows the desktop standards does it when asked, on the monitor the window is on; a bare
// one (twm) or none at all ignores the request, and SDL, which has already taken the window to be
// as large as the screen, then draws a picture of the wrong size: cropped, with part of it
// repeated. There the window covers its monitor itself: it leaves the window manager's care
// (override-redirect, as a screen saver does), takes the monitor's place and size, and takes the
// keyboard; going back, it is handed to the window manager again at its old place.
class X11FullScreen {
public:
    // True when `window` is an X11 window and no window manager on its screen makes windows full
    // screen. Asks the X server; the answer may change when a window manager starts or ends.
    static bool Needed(SDL_Window* window);

    // Covers the monitor that holds the middle of the window (the first monitor for a window not
    // yet shown; it comes back centred there). False when the window is not an X11 window.
    bool Enter(SDL_Window* window);
    // Gives the window back to the window manager at the place and size it had before Enter.
    void Leave(SDL_Window* window);
    bool Active() const { return active; }

private:
    bool active = false;
    bool wasShown = false;
    // Where the window goes back to.
    int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
};
