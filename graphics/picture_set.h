// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

class Bitmap;

// A numbered series of pictures from the bitmap cache ("Train\\Loco\\loco%03d" for 0 to 167),
// taken together and given back together, at the latest when the set goes away:
//
//     PictureSet frames;
//     frames.Acquire("Comets\\comet%02d", 12);   // comet00 ... comet11
//     frames[frame]->Draw(x, y, draw::Keyed);
//
// A pattern holds one integer conversion per number (Acquire) or two (AcquireGrid: the outer
// number first). A missing picture throws as BitmapCache::Acquire does, and the pictures
// taken before it are given back.
class PictureSet {
public:
    PictureSet() = default;
    ~PictureSet() { Release(); }
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // Pictures first .. first + count - 1; an earlier series is given back first.
    void Acquire(const char* pattern, int count, int first = 0);
    // Pictures (outer, inner) for outer < outerCount and inner < innerCount, in that order:
    // the picture of (o, i) is at o * innerCount + i.
    void AcquireGrid(const char* pattern, int outerCount, int innerCount);
    void Release();

    Bitmap* operator[](int index) const { return pictures[static_cast<size_t>(index)]; }
    int Size() const { return static_cast<int>(pictures.size()); }
    bool Empty() const { return pictures.empty(); }

    // The name of one picture of a pattern, as Acquire spells it.
    static std::string Name(const char* pattern, int number);
    static std::string Name(const char* pattern, int outer, int inner);

private:
    void Take(const std::string& name);

    std::vector<Bitmap*> pictures;
};
