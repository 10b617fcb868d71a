// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/bitmap.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "graphics/blend_table.h"
#include "graphics/blit.h"
#include "graphics/display.h"
#include "resources/resource_path.h"
#include "base/exception.h"
#include "base/string_table.h"

namespace {

// Cuts the parts of `source` that lie outside the picture, moving x, y along with its top-left
// corner, so a rectangle reaching past the picture draws only what exists.
bool TrimToPicture(int& x, int& y, Rect& source, int width, int height)
{
    if (source.left < 0) {
        x -= source.left;
        source.left = 0;
    }
    if (source.top < 0) {
        y -= source.top;
        source.top = 0;
    }
    source.right = std::min(source.right, width);
    source.bottom = std::min(source.bottom, height);
    return !source.Empty();
}

// The 8-bit value of one channel of a pixel, then the blend of an edge colour over it.
int BlendChannel(uint16_t pixel, uint16_t mask, int shift, int loss, int edgeChannel, int alpha)
{
    int below = (((pixel & mask) >> shift) << loss) & 0xFF;
    int blended = blend::Value(below / 8, edgeChannel, alpha);
    return ((blended >> loss) << shift) & mask;
}

} // namespace

Bitmap::Bitmap(Surface picture, std::vector<EdgePixel> edgePixels)
{
    Adopt(std::move(picture), std::move(edgePixels));
}

void Bitmap::Adopt(Surface picture, std::vector<EdgePixel> edgePixels)
{
    width = picture.Width();
    height = picture.Height();
    colorKey = width > 0 && height > 0 ? picture.At(0, 0) : 0;
    surface = std::move(picture);
    edges = std::move(edgePixels);
}

void Bitmap::Destroy()
{
    surface.reset();
    edges.clear();
    edges.shrink_to_fit();
}

void Bitmap::Reload()
{
    Destroy();
    Load(name.c_str());
}

void Bitmap::Draw(int x, int y, int flags, const Rect* sourceRect) const
{
    Surface* target = display.target;
    if (!surface || !target) return;
    Rect given = sourceRect ? *sourceRect : Rect { 0, 0, width, height };
    if (!TrimToPicture(x, y, given, width, height)) return;
    Rect clipped = given;
    int clippedX = x;
    int clippedY = y;
    if (!display.ClipToSurface(*target, clippedX, clippedY, clipped)) return;

    switch (flags & draw::ModeMask) {
    case draw::Plain:
        blit::Copy(*target, clippedX, clippedY, *surface, clipped);
        break;
    case draw::Keyed:
        DrawKeyed(clippedX, clippedY, flags, given, clipped);
        break;
    case draw::Stamp:
        blit::Stamp(*target, clippedX, clippedY, *surface, clipped, colorKey, stampColor);
        break;
    default:
        break;
    }
}

// A mirrored picture is turned inside the rectangle the caller gave (one cell of a strip, say),
// and clipping then cuts the turned picture where it meets the edges.
void Bitmap::DrawKeyed(int x, int y, int flags, const Rect& given, const Rect& clipped) const
{
    const bool leftRight = (flags & draw::MirrorLeftRight) != 0;
    const bool topBottom = (flags & draw::MirrorTopBottom) != 0;
    if (!leftRight && !topBottom) {
        blit::CopyKeyed(*display.target, x, y, *surface, clipped, colorKey);
    } else {
        Rect turned = clipped;
        if (leftRight) {
            turned.left = given.left + given.right - clipped.right;
            turned.right = given.left + given.right - clipped.left;
        }
        if (topBottom) {
            turned.top = given.top + given.bottom - clipped.bottom;
            turned.bottom = given.top + given.bottom - clipped.top;
        }
        blit::CopyKeyedMirrored(*display.target, x, y, *surface, turned, colorKey, leftRight, topBottom);
    }
    if (!edges.empty() && display.highQuality) BlendEdges(x, y, flags, given, clipped);
}

void Bitmap::BlendEdges(int x, int y, int flags, const Rect& given, const Rect& clipped) const
{
    Surface& target = *display.target;
    const PixelLayout& layout = display.Layout();
    for (const EdgePixel& edge : edges) {
        int ex = edge.x;
        int ey = edge.y;
        if (flags & draw::MirrorLeftRight) ex = given.left + given.right - 1 - ex;
        if (flags & draw::MirrorTopBottom) ey = given.top + given.bottom - 1 - ey;
        if (ex < clipped.left || ex >= clipped.right || ey < clipped.top || ey >= clipped.bottom) continue;

        uint16_t& pixel = target.At(x + ex - clipped.left, y + ey - clipped.top);
        const int alpha = edge.alpha / 8;
        pixel = static_cast<uint16_t>(
            BlendChannel(pixel, layout.redMask, layout.redShift, layout.redLoss, edge.red, alpha) |
            BlendChannel(pixel, layout.greenMask, layout.greenShift, layout.greenLoss, edge.green, alpha) |
            BlendChannel(pixel, layout.blueMask, layout.blueShift, layout.blueLoss, edge.blue, alpha));
    }
}

void Bitmap::DrawCentred(int x, int y, int flags, const Rect* source) const
{
    Draw(x - width / 2, y - height / 2, flags, source);
}

void Bitmap::DrawStretched(int x, int y, int w, int h, const Rect* sourceRect) const
{
    Surface* target = display.target;
    if (!surface || !target) return;
    Rect source = sourceRect ? *sourceRect : Rect { 0, 0, width, height };
    source.left = std::max(source.left, 0);
    source.top = std::max(source.top, 0);
    source.right = std::min(source.right, width);
    source.bottom = std::min(source.bottom, height);
    blit::Stretch(*target, Rect { x, y, x + w, y + h }, *surface, source);
}

void Bitmap::SetStampColor(int red, int green, int blue)
{
    stampColor = display.PackColor(red, green, blue);
}

void Bitmap::Resize(int w, int h)
{
    if (!surface || w <= 0 || h <= 0) return;
    Surface resized;
    try {
        resized = Surface(w, h);
    } catch (const std::exception&) {
        // No memory for the new size: the picture stays as it was.
        return;
    }
    blit::Stretch(resized, Rect { 0, 0, w, h }, *surface, Rect { 0, 0, width, height });
    surface = std::move(resized);
    width = w;
    height = h;
    edges.clear();
}

void Bitmap::Load(const char* pictureName)
{
    if (surface) Destroy();
    const std::string path = ResolveResource(ResourceKind::Picture, pictureName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw Exception("%s: %s", LoadText(TextCannotLoadBitmap), pictureName);
    }
    std::optional<TgaPicture> picture = LoadTga(path, display.Layout());
    if (!picture) throw Exception("%s: %s", LoadText(TextCannotLoadBitmap), pictureName);
    Adopt(std::move(picture->surface), std::move(picture->edges));
}
