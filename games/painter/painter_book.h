// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/pixel_layout.h"
#include "base/surface.h"
#include "graphics/rect.h"

// The painter's colouring book without display or sound: the palette, the brush's strokes,
// the choice of drawings, the picture file and the folder the pictures are saved in.
namespace painter {

constexpr int PaletteSize = 14;
constexpr int StartColour = 3;
constexpr int PaletteRight = 53;
// The canvas, right and bottom exclusive.
constexpr Rect Canvas { 53, 22, 547, 393 };
constexpr int PictureCount = 42;
constexpr int ShownPictures = 6;
// The parents' "keep only the newest N pictures": by default no picture is ever removed.
constexpr int KeepEveryPicture = 0;

struct Colour {
    int red, green, blue;
};
extern const Colour Palette[PaletteSize];

// The palette entry under the strip at height `y`: one colour per 32.5 rows, top to bottom.
int PaletteIndexAt(int y);

struct Point {
    int x, y;
};
// Where a brush of half width `half` is stamped for a drag from (previousX, previousY) to
// (x, y): one stamp every 2 pixels, from the current point back towards the previous one
// (which the last frame stamped already), as top-left corners.
std::vector<Point> StrokeStamps(int x, int y, int previousX, int previousY, int half);

// Six distinct drawings of the 42, in the order they are shown.
std::vector<int> ChoosePictures();

// The region of `surface` as a 24-bit bottom-up BMP file, each channel widened from the
// pixel layout by shifting it left.
std::vector<uint8_t> EncodeBmp(const Surface& surface, const Rect& region, const PixelLayout& layout);

// Whether `name` is one of the pictures the game saved: "p_" + the UTC date and time as the
// game writes it + an optional "_N" + ".bmp". A user's own "p_family.bmp" is not.
bool IsSavedPicture(const std::string& name);

struct SaveResult {
    bool saved = false;
    std::filesystem::path file;
    // Why not, for the log.
    std::string error;
};

// Saves `bytes` as a new picture in `folder` (made when missing), named by the UTC time
// `now` and never over an earlier picture. The file is written under a temporary name, flushed
// to the disk and only then given its name, so a failed write, a full disk or a crash leaves
// no half picture, and a picture reported saved is whole. Only then, when `keep` is a number
// and the folder holds more than that of the game's own pictures, the oldest of them goes: one
// picture at most per save. Files that are not the game's pictures are never counted or touched.
SaveResult SavePicture(const std::filesystem::path& folder, const std::vector<uint8_t>& bytes,
                       std::chrono::system_clock::time_point now, int keep = KeepEveryPicture);

} // namespace painter
