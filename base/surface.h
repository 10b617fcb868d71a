// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 16-bit picture in memory, in the display's pixel layout. Rows are `width` pixels apart.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, 0)
    {
    }

    int Width() const { return width; }
    int Height() const { return height; }
    uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint16_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint16_t* Pixels() { return pixels.data(); }
    const uint16_t* Pixels() const { return pixels.data(); }
    uint16_t& At(int x, int y) { return Row(y)[x]; }
    uint16_t At(int x, int y) const { return Row(y)[x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Fill(uint16_t pixel) { pixels.assign(pixels.size(), pixel); }

private:
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
};
