// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes the pictures the game reads: uncompressed true-colour TGA files of 24 or 32 bits,
// rows stored from the bottom of the picture up, pixels left to right, no colour map and no
// footer. The data tools make the game's pictures with it and the tests make their fixtures.

struct TgaPixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;
};

struct TgaImage {
    int width = 0;
    int height = 0;
    // width x height pixels, top row first, each row left to right.
    std::vector<TgaPixel> pixels;

    TgaImage() = default;
    TgaImage(int width, int height, TgaPixel fill = {});
    TgaPixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const TgaPixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct TgaWriteOptions {
    // 24 drops the alpha channel; 32 keeps it.
    int bitsPerPixel = 24;
    // The game keys an opaque picture by its top-left pixel: when set, that pixel gets this
    // colour (fully opaque), so the picture's transparent colour is the chosen one.
    std::optional<TgaPixel> topLeftKey;
};

// The whole file in memory. Throws `Exception` for a size beyond 65535 pixels, a pixel
// count that does not match the size, or a depth other than 24 or 32.
std::vector<uint8_t> EncodeTga(const TgaImage& image, const TgaWriteOptions& options = {});

// Writes the file at `path`; throws `Exception` naming the path when it cannot be written.
void WriteTga(const std::string& path, const TgaImage& image, const TgaWriteOptions& options = {});
