// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/pixel_layout.h"
#include "base/surface.h"

// Every picture of the game is an uncompressed true-colour TGA of 24 or 32 bits, stored
// bottom row first. The loader turns one into a surface in the display's pixel layout.

// A colour of three 8-bit channels.
struct TgaColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Pure green: the colour transparent pixels of 32-bit pictures get unless an animation
// item chooses its own.
inline constexpr TgaColor DefaultTgaKeyColor { 0, 255, 0 };

// The colour that transparent and partly transparent pixels of 32-bit pictures get. The
// animation file reader sets it before each picture item; nothing else changes it.
extern TgaColor TgaKeyColor;

// One partly transparent pixel of a 32-bit picture, kept by the bitmap to blend its soft
// edges. The channels are the file's bytes shifted right by 3 (0 to 31 each, green too).
// Columns and rows are unsigned so that pictures up to 65535 pixels wide stay in range.
struct EdgePixel {
    uint16_t x; // column, 0 = left
    uint16_t y; // row, 0 = top
    uint8_t alpha; // 1 to 254
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
static_assert(sizeof(EdgePixel) == 8);

// A loaded picture: its pixels in the display's layout and, for a 32-bit picture, one edge
// record per partly transparent pixel, top row first, each row left to right.
struct TgaPicture {
    Surface surface;
    std::vector<EdgePixel> edges;
};

// Loads the TGA file at `path` (a file system path). 24-bit pictures become opaque
// rectangles; in 32-bit pictures, pixels of alpha 255 keep their colour and every other
// pixel gets `TgaKeyColor` (the partly transparent ones are also listed in `edges`).
// Colours are packed into `layout`, the display's pixel layout.
//
// `edgeListTaken` tells that the bitmap being loaded already holds an edge list: a 32-bit
// picture is then refused, since it cannot take a second one.
//
// Returns nothing only when the picture's surface cannot be created (the bitmap reports
// "Cannot Load Bitmap"); every other failure throws `Exception` with the path in its text:
// the file cannot be opened or ends before all its pixels, a colour map, a type other than
// uncompressed true colour, rows stored top-down or pixels right-to-left, a depth other than
// 24 or 32 bits, memory for the pixels, or the edge list taken.
std::optional<TgaPicture> LoadTga(const std::string& path, const PixelLayout& layout, bool edgeListTaken = false);

// The size of a picture, read from the header of its file alone.
struct TgaSize {
    int width = 0;
    int height = 0;
};

// The size of the TGA file at `path`, for checks that need no pixels; nothing when the file
// cannot be opened. The header is checked as LoadTga checks it, with the same exceptions, so
// a picture with a size here has one LoadTga can read (unless its pixels are cut short).
std::optional<TgaSize> ReadTgaSize(const std::string& path);

// A one-byte-per-pixel mask from a 24-bit TGA: top row first, each byte 1 where the pixel's
// red byte is above 128 and 0 elsewhere.
struct TgaMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> mask;
};

// Reads the mask of the 24-bit TGA file at `path`. Throws `Exception` when the file cannot be
// opened or ends before all its pixels (with the path), or, without the path, for a colour
// map, a type other than uncompressed true colour, another depth, and rows stored top-down
// or pixels right-to-left.
TgaMask ReadTgaMask(const std::string& path);
