#include "graphics/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace blit {

namespace {

// The loops below are written so that the compiler turns them into vector code: a select per
// pixel instead of a branch, and no aliasing between source and target rows.
void KeyedRow(uint16_t* __restrict to, const uint16_t* __restrict from, int count, uint16_t key)
{
    for (int i = 0; i < count; ++i) {
        uint16_t pixel = from[i];
        to[i] = pixel == key ? to[i] : pixel;
    }
}

// `from` points at the last pixel of the source run; the row is read right to left.
void KeyedRowReversed(uint16_t* __restrict to, const uint16_t* __restrict from, int count, uint16_t key)
{
    for (int i = 0; i < count; ++i) {
        uint16_t pixel = from[-i];
        to[i] = pixel == key ? to[i] : pixel;
    }
}

void StampRow(uint16_t* __restrict to, const uint16_t* __restrict from, int count, uint16_t key,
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
    for (int row = 0; row < source.Height(); ++row) {
        std::memcpy(to.Row(y + row) + x, from.Row(source.top + row) + source.left, bytes);
    }
}

void CopyKeyed(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key)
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

void Stamp(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key, uint16_t color)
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
