// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/bitmap.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "graphics/blit.h"
#include "graphics/display.h"
#include "graphics/edge_blend.h"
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

// The part of the picture `given` that lands in `clipped` once it is drawn mirrored.
Rect MirroredPart(const Rect& given, const Rect& clipped, bool leftRight, bool topBottom)
{
    Rect part = clipped;
    if (leftRight) {
        part.left = given.left + given.right - clipped.right;
        part.right = given.left + given.right - clipped.left;
    }
    if (topBottom) {
        part.top = given.top + given.bottom - clipped.bottom;
        part.bottom = given.top + given.bottom - clipped.top;
    }
    return part;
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
    IndexEdgeRows();
}

void Bitmap::IndexEdgeRows()
{
    edgeRows.clear();
    const auto before = [](const EdgePixel& a, const EdgePixel& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    if (edges.empty() || !std::is_sorted(edges.begin(), edges.end(), before)) return;
    edgeRows.resize(static_cast<size_t>(height) + 1);
    size_t at = 0;
    for (int row = 0; row <= height; ++row) {
        while (at < edges.size() && edges[at].y < row) ++at;
        edgeRows[static_cast<size_t>(row)] = static_cast<uint32_t>(at);
    }
}

void Bitmap::Destroy()
{
    surface.reset();
    edges.clear();
    edges.shrink_to_fit();
    edgeRows.clear();
    edgeRows.shrink_to_fit();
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

    if ((flags & draw::ModeMask) == draw::Plain && CoversWhole(*target, clippedX, clippedY, clipped)) {
        display.backdrop.CopyWhole(*target, *surface);
        return;
    }
    const uint64_t changesBefore = target->Changes();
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
    display.backdrop.NoteDrawn(*target, changesBefore,
                               Rect { clippedX, clippedY, clippedX + clipped.Width(), clippedY + clipped.Height() });
}

// The whole picture onto the whole of a target of its size: a screen's background.
bool Bitmap::CoversWhole(const Surface& target, int x, int y, const Rect& source) const
{
    const Rect whole { 0, 0, surface->Width(), surface->Height() };
    return x == 0 && y == 0 && source == whole && target.Width() == whole.right && target.Height() == whole.bottom;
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
        const Rect turned = MirroredPart(given, clipped, leftRight, topBottom);
        blit::CopyKeyedMirrored(*display.target, x, y, *surface, turned, colorKey, leftRight, topBottom);
    }
    if (!edges.empty() && display.highQuality) BlendEdges(x, y, flags, given, clipped);
}

void Bitmap::BlendEdges(int x, int y, int flags, const Rect& given, const Rect& clipped) const
{
    Surface& target = *display.target;
    // A copy, so that the compiler need not read the masks again after every pixel written
    // (they are 16-bit values, as the pixels are).
    const PixelLayout layout = display.Layout();
    const bool leftRight = (flags & draw::MirrorLeftRight) != 0;
    const bool topBottom = (flags & draw::MirrorTopBottom) != 0;
    // The part of the picture whose edges land inside the clipped rectangle: the rectangle
    // itself, turned back where the picture is mirrored.
    const Rect from = MirroredPart(given, clipped, leftRight, topBottom);
    // The target row of a picture row, and the pixel of an edge in it.
    const auto rowOf = [&](int row) {
        const int ey = topBottom ? given.top + given.bottom - 1 - row : row;
        return target.Row(y + ey - clipped.top);
    };
    const bool is565 = layout == PixelLayout {};
    const auto blendOne = [&](uint16_t* targetRow, const EdgePixel& edge) {
        const int ex = leftRight ? given.left + given.right - 1 - edge.x : edge.x;
        uint16_t& pixel = targetRow[x + ex - clipped.left];
        const int alpha = edge.alpha / 8;
        pixel = is565 ? edge_blend::Over565(pixel, edge.red, edge.green, edge.blue, alpha)
                      : edge_blend::Over(pixel, layout, edge.red, edge.green, edge.blue, alpha);
    };
    if (edgeRows.empty()) {
        for (const EdgePixel& edge : edges) {
            if (edge.x >= from.left && edge.x < from.right && edge.y >= from.top && edge.y < from.bottom) blendOne(rowOf(edge.y), edge);
        }
        return;
    }
    const auto leftOf = [](const EdgePixel& edge, int column) { return edge.x < column; };
    for (int row = from.top; row < from.bottom; ++row) {
        auto edge = edges.begin() + edgeRows[static_cast<size_t>(row)];
        const auto rowEnd = edges.begin() + edgeRows[static_cast<size_t>(row) + 1];
        edge = std::lower_bound(edge, rowEnd, from.left, leftOf);
        if (edge == rowEnd || edge->x >= from.right) continue;
        uint16_t* targetRow = rowOf(row);
        for (; edge != rowEnd && edge->x < from.right; ++edge) blendOne(targetRow, *edge);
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
    const uint64_t changesBefore = target->Changes();
    blit::Stretch(*target, Rect { x, y, x + w, y + h }, *surface, source);
    display.backdrop.NoteDrawn(*target, changesBefore, Rect { x, y, x + w, y + h });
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
    edgeRows.clear();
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
