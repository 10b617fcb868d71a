// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "base/pixel_layout.h"
#include "base/surface.h"
#include "graphics/backdrop.h"
#include "graphics/rect.h"
#include "platform/window.h"

// The game's one 640x480 16-bit screen: the back surface that finished frames go to, the
// draw target, the clip rectangle and the pixel layout.
class Display {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    // Attaches the display to the game window and analyses its pixel layout.
    void Init(Window& window);
    void Release();
    bool HasDevice() const { return window != nullptr; }

    // Throws when a channel has no bits in the low 16 bits.
    void AnalyseMasks(const PixelMasks& masks);
    const PixelLayout& Layout() const { return layout; }
    uint16_t PackColor(int red, int green, int blue) const;
    void UnpackColor(uint16_t pixel, int& red, int& green, int& blue) const;

    // Shows `frame`, a whole picture of the display's size, without copying it first; false when
    // the window lost its surfaces. The display remembers it as the picture on screen until
    // another is shown or the frame is let go.
    bool Present(const Surface& frame);
    // Shows the back surface; false when the window lost its surfaces.
    bool Present();
    // `frame` is about to go away: when it is the picture on screen, the back surface takes it
    // over, so that the picture on screen can still be drawn over (the loading sign).
    void LetGo(const Surface& frame);
    // The back surface holding the picture now on screen, for drawing over it; null without
    // a display.
    Surface* ShownPicture();
    void RestoreSurfaces();
    Surface* BackSurface() { return HasDevice() ? &backSurface : nullptr; }

    void SetClipRect(int left, int top, int right, int bottom);
    // Clips a blit of `source` to x, y against the clip rectangle, adjusting all three;
    // false when nothing is left to draw.
    bool Clip(int& x, int& y, Rect& source) const;
    // As Clip, against the clip rectangle and the bounds of `surface` together: what a blit
    // into that surface may write. False also when the clipped rectangle is empty.
    bool ClipToSurface(const Surface& surface, int& x, int& y, Rect& source) const;

    // Where drawing goes: the back surface unless a part redirects it for a while.
    Surface* target = nullptr;
    Rect clip { 0, 0, Width, Height };
    // Soft picture edges; the "High quality graphics" option, toggled by Ctrl+A.
    bool highQuality = true;
    // What the target holds of the last whole-screen picture drawn into it.
    Backdrop backdrop;

private:
    Window* window = nullptr;
    Surface backSurface;
    // The picture last presented: the back surface or a frame of the frame loop.
    const Surface* shown = nullptr;
    PixelLayout layout;
};

extern Display display;

// Redirects drawing to another surface for the life of the scope, and puts the previous
// target back on every path out of it.
class DrawTargetScope {
public:
    explicit DrawTargetScope(Surface* surface) : previous(display.target) { display.target = surface; }
    ~DrawTargetScope() { display.target = previous; }
    DrawTargetScope(const DrawTargetScope&) = delete;
    DrawTargetScope& operator=(const DrawTargetScope&) = delete;

private:
    Surface* previous;
};
