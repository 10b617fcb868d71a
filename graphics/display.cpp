// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/display.h"

#include <algorithm>

#include "base/exception.h"

// Connects drawing code to the window. Init must come first: it attaches the window, points target
// and shown at a fresh back surface, and derives the pixel layout that PackColor and UnpackColor
// use. Present hands a frame's own pixels to the window and keeps only a pointer to it; LetGo and
// ShownPicture turn that borrowed frame into a copy in the back surface. Both clip methods share
// ClipAgainst and differ in the bounds they pass.
Display display;

namespace {

struct ChannelLayout {
    uint16_t mask;
    int loss;
    int shift;
};

// Counts the zero bits below the mask, then the run of ones. 0x07E0 gives shift 5 and 6 bits, so
// loss is 2.
ChannelLayout AnalyseChannel(uint32_t fullMask, const char* missingMessage)
{
    auto mask = static_cast<uint16_t>(fullMask & 0xFFFF);
    // Must precede the shift loop, which ends only at a set bit.
    if (mask == 0) throw Exception("%s", missingMessage);
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    int bits = 0;
    while (shift + bits < 16 && ((mask >> (shift + bits)) & 1) != 0) ++bits;
    return ChannelLayout { mask, 8 - bits, shift };
}

size_t PixelCount(const Surface& surface) { return static_cast<size_t>(surface.Width()) * surface.Height(); }

} // namespace

void Display::Init(Window& gameWindow)
{
    window = &gameWindow;
    backSurface = Surface(Width, Height);
    shown = &backSurface;
    target = &backSurface;
    clip = Rect { 0, 0, Width, Height };
    AnalyseMasks(window->Masks());
}

void Display::Release()
{
    if (!HasDevice()) return;
    // A target redirected to another surface is left as it is.
    if (target == &backSurface) target = nullptr;
    backSurface = Surface();
    shown = nullptr;
    window = nullptr;
}

void Display::AnalyseMasks(const PixelMasks& masks)
{
    ChannelLayout red = AnalyseChannel(masks.red, "RGB surface without R mask");
    ChannelLayout green = AnalyseChannel(masks.green, "RGB surface without G mask");
    ChannelLayout blue = AnalyseChannel(masks.blue, "RGB surface without B mask");
    // Reached only when all three channels passed, so a throw leaves the previous layout whole.
    layout = PixelLayout { red.loss, red.shift, green.loss, green.shift, blue.loss, blue.shift,
                           red.mask, green.mask, blue.mask };
}

uint16_t Display::PackColor(int red, int green, int blue) const
{
    return layout.Pack(red, green, blue);
}

void Display::UnpackColor(uint16_t pixel, int& red, int& green, int& blue) const
{
    // The lost low bits come back as zeros: a full 6-bit channel gives 63 << 2 = 252, not 255.
    red = ((pixel & layout.redMask) >> layout.redShift) << layout.redLoss;
    green = ((pixel & layout.greenMask) >> layout.greenShift) << layout.greenLoss;
    blue = ((pixel & layout.blueMask) >> layout.blueShift) << layout.blueLoss;
}

bool Display::Present(const Surface& frame)
{
    if (!HasDevice()) return true;
    // Remembered even when the window then reports failure.
    shown = &frame;
    return window->Present(frame.Pixels(), Width, Height, frame.Width());
}

bool Display::Present() { return Present(backSurface); }

void Display::LetGo(const Surface& frame)
{
    if (shown != &frame || shown == &backSurface) return;
    std::copy_n(frame.Pixels(), std::min(PixelCount(frame), PixelCount(backSurface)), backSurface.Pixels());
    shown = &backSurface;
}

Surface* Display::ShownPicture()
{
    if (!HasDevice()) return nullptr;
    // LetGo makes the back surface the shown picture, so a second call copies nothing and keeps
    // what was drawn over it.
    if (shown && shown != &backSurface) LetGo(*shown);
    return &backSurface;
}

void Display::RestoreSurfaces()
{
    if (!HasDevice()) return;
    window->RestoreSurfaces();
}

void Display::SetClipRect(int left, int top, int right, int bottom)
{
    clip = Rect { left, top, right, bottom };
}

namespace {

bool ClipAgainst(const Rect& bounds, int& x, int& y, Rect& source)
{
    int width = source.Width();
    int height = source.Height();
    if (x + width < bounds.left || y + height < bounds.top || x > bounds.right || y > bounds.bottom)
        return false;
    // With left bound 0, a source 0..100 at x = -30 becomes 30..100 at x = 0.
    if (x < bounds.left) {
        source.left += bounds.left - x;
        x = bounds.left;
    }
    if (y < bounds.top) {
        source.top += bounds.top - y;
        y = bounds.top;
    }
    // Width is measured again after the left cut, so a picture wider than the bounds is trimmed on
    // both sides.
    if (x + source.Width() > bounds.right) source.right = source.left + (bounds.right - x);
    if (y + source.Height() > bounds.bottom) source.bottom = source.top + (bounds.bottom - y);
    return true;
}

} // namespace

bool Display::Clip(int& x, int& y, Rect& source) const
{
    return ClipAgainst(clip, x, y, source);
}

bool Display::ClipToSurface(const Surface& surface, int& x, int& y, Rect& source) const
{
    Rect bounds { std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, surface.Width()),
                  std::min(clip.bottom, surface.Height()) };
    if (bounds.Empty() || source.Empty()) return false;
    // ClipAgainst accepts a picture that merely touches an edge, such as x = 640 with right bound
    // 640, and leaves it zero wide; hence the second test.
    return ClipAgainst(bounds, x, y, source) && !source.Empty();
}
