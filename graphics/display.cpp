#include "graphics/display.h"

#include "shell/exception.h"

Display display;

namespace {

struct ChannelLayout {
    uint16_t mask;
    int loss;
    int shift;
};

ChannelLayout AnalyseChannel(uint32_t fullMask, const char* missingMessage)
{
    auto mask = static_cast<uint16_t>(fullMask & 0xFFFF);
    if (mask == 0) throw Exception("%s", missingMessage);
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    int bits = 0;
    while (shift + bits < 16 && ((mask >> (shift + bits)) & 1) != 0) ++bits;
    return ChannelLayout { mask, 8 - bits, shift };
}

} // namespace

void Display::Init(Window& gameWindow)
{
    window = &gameWindow;
    backSurface = Surface(Width, Height);
    target = &backSurface;
    clip = Rect { 0, 0, Width, Height };
    AnalyseMasks(window->Masks());
}

void Display::Release()
{
    if (!HasDevice()) return;
    if (target == &backSurface) target = nullptr;
    backSurface = Surface();
    window = nullptr;
}

void Display::AnalyseMasks(const PixelMasks& masks)
{
    ChannelLayout red = AnalyseChannel(masks.red, "RGB surface without R mask");
    ChannelLayout green = AnalyseChannel(masks.green, "RGB surface without G mask");
    ChannelLayout blue = AnalyseChannel(masks.blue, "RGB surface without B mask");
    layout = PixelLayout { red.loss, red.shift, green.loss, green.shift, blue.loss, blue.shift,
                           red.mask, green.mask, blue.mask };
}

uint16_t Display::PackColor(int red, int green, int blue) const
{
    return static_cast<uint16_t>(((red >> layout.redLoss) << layout.redShift) |
                                 ((green >> layout.greenLoss) << layout.greenShift) |
                                 ((blue >> layout.blueLoss) << layout.blueShift));
}

void Display::UnpackColor(uint16_t pixel, int& red, int& green, int& blue) const
{
    red = ((pixel & layout.redMask) >> layout.redShift) << layout.redLoss;
    green = ((pixel & layout.greenMask) >> layout.greenShift) << layout.greenLoss;
    blue = ((pixel & layout.blueMask) >> layout.blueShift) << layout.blueLoss;
}

bool Display::Present()
{
    if (!HasDevice()) return true;
    return window->Present(backSurface.Pixels(), Width, Height, backSurface.Width());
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

bool Display::Clip(int& x, int& y, Rect& source) const
{
    int width = source.Width();
    int height = source.Height();
    if (x + width < clip.left || y + height < clip.top || x > clip.right || y > clip.bottom)
        return false;
    if (x < clip.left) {
        source.left += clip.left - x;
        x = clip.left;
    }
    if (y < clip.top) {
        source.top += clip.top - y;
        y = clip.top;
    }
    if (x + source.Width() > clip.right) source.right = source.left + (clip.right - x);
    if (y + source.Height() > clip.bottom) source.bottom = source.top + (clip.bottom - y);
    return true;
}
