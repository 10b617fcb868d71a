// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include "graphics/bitmap.h"

// The pictures shared by name (letter case does not matter): each is loaded once and counted
// by its holders. The cache owns them; what is left at exit goes with it.
class BitmapCache {
public:
    // The bitmap of that name, loaded on first use, with one more reference. Throws the load
    // errors; a failed load adds nothing.
    Bitmap* Acquire(const char* name);
    // Drops one reference; the last one destroys the bitmap. A bitmap the cache does not hold
    // (or null) is ignored.
    void Release(Bitmap* bitmap);
    // One more reference to a bitmap the cache holds, for a holder that got the bitmap from
    // someone else (a canner drawing into its scene's background). False, and nothing counted,
    // for a bitmap the cache does not hold.
    bool AddReference(Bitmap* bitmap);
    // Brings back every cached picture that lost its pixels. Pictures still in memory are kept
    // as they are, with whatever a screen drew into them and the size it gave them.
    void ReloadAll();

    int References(const Bitmap* bitmap) const;
    size_t Size() const { return entries.size(); }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::unique_ptr<Bitmap> bitmap;
        int references = 0;
    };
    Entry* Find(const Bitmap* bitmap);

    std::vector<Entry> entries;
};

extern BitmapCache bitmapCache;
