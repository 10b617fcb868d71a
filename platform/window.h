// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the game's window reports between frames. Key codes are virtual-key numbers
// (virtual_keys.h); positions are in 640x480 frame coordinates.
struct WindowEvent {
    // DisplayLost: the display the window was on is gone (its server ended); reported on
    // every poll from then on.
    // TouchDown, TouchMove, TouchUp: the finger that touched the screen first while none was
    // on it; other fingers are not reported, nor the mouse events the system makes up from
    // touches, so one tap is one click.
    enum class Kind {
        Quit, KeyDown, KeyUp, MouseMove, ButtonDown, ButtonUp, Activated, Deactivated, DisplayLost,
        TouchDown, TouchMove, TouchUp,
    };
    enum class Button { Left, Right };

    Kind kind = Kind::Quit;
    int key = 0;
    Button button = Button::Left;
    int x = 0;
    int y = 0;
};

// The 16-bit layout of presented pixels, as channel masks.
struct PixelMasks {
    uint32_t red = 0xF800;
    uint32_t green = 0x07E0;
    uint32_t blue = 0x001F;
};

// One square picture: size x size straight-alpha RGBA pixels, rows top to bottom.
struct IconPixels {
    const uint8_t* rgba = nullptr;
    int size = 0;
};

struct WindowOptions {
    const char* title = "";
    int width = 640;
    int height = 480;
    bool fullScreen = false;
    // The child lock: the window stays full screen, Alt+Enter does nothing, the window
    // manager's close request (the close button, Alt+F4) is not turned into a quit, and the
    // keyboard is the game's while it has the focus (Alt+Tab does not switch away).
    bool keepFullScreen = false;
    // The window's icon for the task bar and the window switcher; none when `rgba` is null.
    // The pixels need to live only until the window is open.
    IconPixels icon;
};

// The one window of the game: it delivers input, shows finished frames and hides the
// system pointer (the game draws its own).
class Window {
public:
    virtual ~Window() = default;

    // Takes the next pending event without waiting; false when none is pending.
    virtual bool PollEvent(WindowEvent& event) = 0;
    // Blocks until an event may be pending or the timeout passes; for the idle loop.
    virtual void WaitForEvent(int timeoutMs) = 0;
    // Shows a frame of width x height 16-bit pixels. False when the frame could not be shown
    // because the presentation surfaces were lost; the caller then restores and redraws.
    virtual bool Present(const uint16_t* pixels, int width, int height, int pitchPixels) = 0;
    virtual bool RestoreSurfaces() = 0;
    virtual PixelMasks Masks() const = 0;
    virtual void Hide() = 0;
};
