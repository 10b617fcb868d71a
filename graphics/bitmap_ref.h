// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

#include "graphics/bitmap_cache.h"

// One counted reference to a cached bitmap, given back when the holder lets go. Whoever draws
// into a picture over many frames (canners, the block reveal) holds one, so that a scene
// changing its background or a screen releasing the picture cannot free it under them; the
// pixels are reached through the bitmap each time, since a reload replaces them.
class BitmapRef {
public:
    BitmapRef() = default;
    ~BitmapRef() { Reset(); }
    BitmapRef(const BitmapRef&) = delete;
    BitmapRef& operator=(const BitmapRef&) = delete;
    BitmapRef(BitmapRef&& other) noexcept : bitmap(std::exchange(other.bitmap, nullptr)) {}
    BitmapRef& operator=(BitmapRef&& other) noexcept
    {
        if (this != &other) {
            Reset();
            bitmap = std::exchange(other.bitmap, nullptr);
        }
        return *this;
    }

    // Takes a reference to `shared`, which the cache must hold; false (and empty) otherwise.
    bool Share(Bitmap* shared)
    {
        Reset();
        if (!shared || !bitmapCache.AddReference(shared)) return false;
        bitmap = shared;
        return true;
    }
    void Reset()
    {
        if (bitmap) bitmapCache.Release(bitmap);
        bitmap = nullptr;
    }

    Bitmap* Get() const { return bitmap; }
    Bitmap* operator->() const { return bitmap; }
    explicit operator bool() const { return bitmap != nullptr; }

private:
    Bitmap* bitmap = nullptr;
};
