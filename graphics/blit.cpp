// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/pixel_vector.h"

namespace blit {

namespace {

// The keyed and stamp blits get a second build for processors with 256-bit vectors, chosen
// once at start-up; other processors run the baseline build.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WIDE_VECTOR_CLONES
#endif

// The loops below are written so that the compiler turns them into vector code: a select per
// pixel instead of a branch, and no aliasing between source and target rows.
inline __attribute__((always_inline)) void KeyedRow(uint16_t* __restrict to, const uint16_t* __restrict from, int count, uint16_t key)
{
    for (int i = 0; i < count; ++i) {
        uint16_t pixel = from[i];
        to[i] = pixel == key ? to[i] : pixel;
    }
}

// `from` points at the last pixel of the source run; the row is read right to left.
void KeyedRowReversed(uint16_t* __restrict to, const uint16_t* __restrict from, int count, uint16_t key)
{
    using namespace pixel_vector;
    const Pixels keys = Splat(key);
    int i = 0;
    for (; i + Lanes <= count; i += Lanes) {
        Pixels pixels = Reverse(Load(from - i - (Lanes - 1)));
        Pixels transparent = Equal(pixels, keys);
        Store(to + i, (Load(to + i) & transparent) | (pixels & ~transparent));
    }
    for (; i < count; ++i) {
        uint16_t pixel = from[-i];
        to[i] = pixel == key ? to[i] : pixel;
    }
}

inline __attribute__((always_inline)) void StampRow(uint16_t* __restrict to, const uint16_t* __restrict from, int count, uint16_t key,
              uint16_t color)
{
    for (int i = 0; i < count; ++i) {
        uint16_t below = to[i];
        to[i] = (from[i] != key && below != 0) ? color : below;
    }
}

} // namespace

void Copy(Surface& to, int x, int y, const Surface& from, const Rect& source)
{
    const size_t bytes = static_cast<size_t>(source.Width()) * sizeof(uint16_t);
    // Whole rows on both sides (a background) are one block: one large copy runs faster
    // than a copy per row.
    if (x == 0 && source.left == 0 && source.Width() == from.Width() && source.Width() == to.Width()) {
        std::memcpy(to.Row(y), from.Row(source.top), bytes * static_cast<size_t>(source.Height()));
        return;
    }
    for (int row = 0; row < source.Height(); ++row) {
        std::memcpy(to.Row(y + row) + x, from.Row(source.top + row) + source.left, bytes);
    }
}

WIDE_VECTOR_CLONES void CopyKeyed(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key)
{
    for (int row = 0; row < source.Height(); ++row) {
        KeyedRow(to.Row(y + row) + x, from.Row(source.top + row) + source.left, source.Width(), key);
    }
}

void CopyKeyedMirrored(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key,
                       bool leftRight, bool topBottom)
{
    const int width = source.Width();
    for (int row = 0; row < source.Height(); ++row) {
        int sourceRow = topBottom ? source.bottom - 1 - row : source.top + row;
        uint16_t* target = to.Row(y + row) + x;
        if (leftRight) {
            KeyedRowReversed(target, from.Row(sourceRow) + source.right - 1, width, key);
        } else {
            KeyedRow(target, from.Row(sourceRow) + source.left, width, key);
        }
    }
}

WIDE_VECTOR_CLONES void Stamp(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key, uint16_t color)
{
    for (int row = 0; row < source.Height(); ++row) {
        StampRow(to.Row(y + row) + x, from.Row(source.top + row) + source.left, source.Width(), key, color);
    }
}

void Stretch(Surface& to, const Rect& dest, const Surface& from, const Rect& source)
{
    if (dest.Empty() || source.Empty()) return;
    const int left = std::max(dest.left, 0);
    const int top = std::max(dest.top, 0);
    const int right = std::min(dest.right, to.Width());
    const int bottom = std::min(dest.bottom, to.Height());
    if (left >= right || top >= bottom) return;

    // Source column of every target column, computed once for all rows.
    std::vector<int> columns(static_cast<size_t>(right - left));
    const long long destWidth = dest.Width();
    const long long destHeight = dest.Height();
    for (int x = left; x < right; ++x) {
        columns[static_cast<size_t>(x - left)] =
            source.left + static_cast<int>((static_cast<long long>(x) - dest.left) * source.Width() / destWidth);
    }
    for (int y = top; y < bottom; ++y) {
        const int sourceRow =
            source.top + static_cast<int>((static_cast<long long>(y) - dest.top) * source.Height() / destHeight);
        const uint16_t* fromRow = from.Row(sourceRow);
        uint16_t* toRow = to.Row(y) + left;
        for (size_t i = 0; i < columns.size(); ++i) toRow[i] = fromRow[columns[i]];
    }
}

} // namespace blit
