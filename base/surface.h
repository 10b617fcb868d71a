// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A 16-bit picture in memory, in the display's pixel layout. Rows are `width` pixels apart.
//
// Each surface has an identity no other surface shares, a fresh one on every copy or move, and
// a change count that moves whenever its pixels are handed out for writing. Together they tell
// whether a surface still holds what it held when they were last read.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, 0)
    {
    }
    Surface(const Surface& other) : width(other.width), height(other.height), pixels(other.pixels) {}
    Surface(Surface&& other) noexcept
        : width(std::exchange(other.width, 0)), height(std::exchange(other.height, 0)), pixels(std::move(other.pixels))
    {
        other.Renew();
    }
    Surface& operator=(const Surface& other)
    {
        if (this == &other) return *this;
        pixels = other.pixels;
        width = other.width;
        height = other.height;
        Renew();
        return *this;
    }
    Surface& operator=(Surface&& other) noexcept
    {
        if (this == &other) return *this;
        pixels = std::move(other.pixels);
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        Renew();
        other.Renew();
        return *this;
    }
    ~Surface() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    uint16_t* Row(int y)
    {
        ++changes;
        return pixels.data() + static_cast<size_t>(y) * width;
    }
    const uint16_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint16_t* Pixels()
    {
        ++changes;
        return pixels.data();
    }
    const uint16_t* Pixels() const { return pixels.data(); }
    uint16_t& At(int x, int y) { return Row(y)[x]; }
    uint16_t At(int x, int y) const { return Row(y)[x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Fill(uint16_t pixel)
    {
        ++changes;
        pixels.assign(pixels.size(), pixel);
    }

    uint64_t Identity() const { return identity; }
    uint64_t Changes() const { return changes; }

private:
    static uint64_t NewIdentity()
    {
        static std::atomic<uint64_t> last { 0 };
        return ++last;
    }
    void Renew() { identity = NewIdentity(); }

    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
    uint64_t identity = NewIdentity();
    uint64_t changes = 0;
};
