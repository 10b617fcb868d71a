// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/picture_set.h"

#include <cstdio>

#include "graphics/bitmap_cache.h"

namespace {

// Longer than any picture name of the data.
constexpr size_t MaxPictureName = 256;

} // namespace

std::string PictureSet::Name(const char* pattern, int number)
{
    char name[MaxPictureName];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

std::string PictureSet::Name(const char* pattern, int outer, int inner)
{
    char name[MaxPictureName];
    std::snprintf(name, sizeof name, pattern, outer, inner);
    return name;
}

void PictureSet::Take(const std::string& name)
{
    // Room first, so that a picture taken is always in the list that gives it back.
    pictures.reserve(pictures.size() + 1);
    pictures.push_back(bitmapCache.Acquire(name.c_str()));
}

void PictureSet::Acquire(const char* pattern, int count, int first)
{
    Release();
    try {
        for (int i = 0; i < count; ++i) Take(Name(pattern, first + i));
    } catch (...) {
        Release();
        throw;
    }
}

void PictureSet::AcquireGrid(const char* pattern, int outerCount, int innerCount)
{
    Release();
    try {
        for (int outer = 0; outer < outerCount; ++outer) {
            for (int inner = 0; inner < innerCount; ++inner) Take(Name(pattern, outer, inner));
        }
    } catch (...) {
        Release();
        throw;
    }
}

void PictureSet::Release()
{
    for (Bitmap* picture : pictures) bitmapCache.Release(picture);
    pictures.clear();
}
