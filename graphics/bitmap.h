// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/rect.h"
#include "base/surface.h"
#include "resources/tga.h"

// Draw flags of Bitmap::Draw: the low three bits choose the mode; the mirror bits apply to
// keyed drawing only.
namespace draw {
constexpr int ModeMask = 7;
constexpr int Plain = 0;
constexpr int Keyed = 1;
constexpr int Stamp = 2;
constexpr int MirrorLeftRight = 8;
constexpr int MirrorTopBottom = 16;
} // namespace draw

// One picture of the game, in the display's pixel layout, with the colour key of its top-left
// pixel and, for pictures with an alpha channel, the list of its soft edge pixels.
class Bitmap {
public:
    Bitmap() = default;
    // A picture made in memory; the key is its top-left pixel.
    explicit Bitmap(Surface picture, std::vector<EdgePixel> edgePixels = {});
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Reads the picture file of that name from the picture folder. Throws Exception: "Cannot
    // Load Bitmap: <name>" when there is no such picture, the picture reader's own message when
    // the file is not a picture the game can read.
    void Load(const char* pictureName);
    void Destroy();
    // Reads the picture again from the file of the bitmap's name.
    void Reload();

    // Draws the source rectangle (all of the picture when null) into the display's draw target
    // with its top-left corner at x, y, clipped to the picture, the target and the clip rectangle.
    void Draw(int x, int y, int flags, const Rect* source = nullptr) const;
    // Draws with the picture's centre at x, y.
    void DrawCentred(int x, int y, int flags, const Rect* source = nullptr) const;
    // Scales the source rectangle onto x, y, x + w, y + h of the draw target, unkeyed; the clip
    // rectangle does not apply, the target's bounds do.
    void DrawStretched(int x, int y, int w, int h, const Rect* source = nullptr) const;
    void SetStampColor(int red, int green, int blue);
    // Replaces the picture with a scaled copy of w x h; the key stays, the edge list goes, since
    // its positions belong to the old size.
    void Resize(int w, int h);

    bool HasSurface() const { return surface.has_value(); }
    // The picture itself, for drawing into it (redirected drawing); null without a picture.
    Surface* GetSurface() { return surface ? &*surface : nullptr; }
    const Surface* GetSurface() const { return surface ? &*surface : nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    uint16_t ColorKey() const { return colorKey; }
    const std::vector<EdgePixel>& EdgePixels() const { return edges; }
    const std::string& Name() const { return name; }
    void SetName(const std::string& newName) { name = newName; }

private:
    void Adopt(Surface picture, std::vector<EdgePixel> edgePixels);
    void DrawKeyed(int x, int y, int flags, const Rect& given, const Rect& clipped) const;
    void BlendEdges(int x, int y, int flags, const Rect& given, const Rect& clipped) const;
    bool CoversWhole(const Surface& target, int x, int y, const Rect& source) const;
    void IndexEdgeRows();

    std::optional<Surface> surface;
    uint16_t colorKey = 0;
    uint16_t stampColor = 0;
    std::vector<EdgePixel> edges;
    // Where each row's edges start in `edges` (height + 1 entries), so that drawing one cell of
    // a strip (a letter of a font) visits that cell's edges only; empty when the edges are not
    // in row order, and then every edge is looked at.
    std::vector<uint32_t> edgeRows;
    int width = 0;
    int height = 0;
    std::string name;
};
