// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/window.h"

// Plays the desktop's part for the desktop window's own tests, which run on SDL's dummy video
// driver where nobody sits at the keyboard: it resizes the window, sends it the events a
// desktop would, and looks at what the window made of them. The tests see no SDL.
class SdlWindowProbe {
public:
    // `window` must come from the desktop platform.
    explicit SdlWindowProbe(Window& window);

    void ResizeTo(int width, int height);
    // A position in window pixels, as the desktop reports it.
    void MoveMouse(int x, int y);
    void Focus(bool gained);
    // The key of a letter, 'A' to 'Z'; `repeat` as the desktop marks a held key.
    void Letter(char letter, bool down, bool repeat);
    void AltEnter();
    // A finger on a touch screen: `x` and `y` are fractions of the window's width and height,
    // as the desktop reports them. `kind` is TouchDown, TouchMove or TouchUp.
    void Finger(WindowEvent::Kind kind, long long finger, float x, float y);
    // The mouse press or release SDL makes up from a touch.
    void MouseButtonFromTouch(bool down, int x, int y);
    bool FullScreen() const;

    // The presentation texture is gone, as after a failed re-creation.
    void LoseTexture();
    // The window's own renderer is the one SDL has attached to its window.
    bool RendererIsAttached() const;
    // Frames uploaded into the presentation texture so far.
    int Uploads() const;
    // The desktop uncovers the window.
    void Expose();

private:
    class SdlWindow& window;
};
