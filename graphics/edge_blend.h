// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "base/pixel_layout.h"
#include "graphics/blend_table.h"

// One soft edge pixel of a picture over the pixel below it: the edge's premultiplied colour in
// 5-bit channels (0 to 31) added to the pixel's own channels, which are weakened by `alpha`
// (0 to 31, in 32nds), each channel saturating at full.
namespace edge_blend {

namespace detail {

// The 8-bit value of one channel of a pixel, then the blend of an edge colour over it.
inline int Channel(uint16_t pixel, uint16_t mask, int shift, int loss, int edgeChannel, int alpha)
{
    const int below = (((pixel & mask) >> shift) << loss) & 0xFF;
    const int blended = blend::Value(below / 8, edgeChannel, alpha);
    return ((blended >> loss) << shift) & mask;
}

// The three 5-bit channels of a 5-6-5 pixel side by side, ten bits apart: room for each to be
// multiplied by up to 32 without reaching the next.
constexpr uint32_t Fields = 31u | 31u << 10 | 31u << 20;
constexpr uint32_t Overflow = 1u << 5 | 1u << 15 | 1u << 25;

inline uint32_t Spread(int red, int green, int blue)
{
    return static_cast<uint32_t>(red & 31) | static_cast<uint32_t>(green & 31) << 10 | static_cast<uint32_t>(blue & 31) << 20;
}

} // namespace detail

// Any pixel layout.
inline uint16_t Over(uint16_t pixel, const PixelLayout& layout, int red, int green, int blue, int alpha)
{
    using detail::Channel;
    return static_cast<uint16_t>(Channel(pixel, layout.redMask, layout.redShift, layout.redLoss, red, alpha) |
                                 Channel(pixel, layout.greenMask, layout.greenShift, layout.greenLoss, green, alpha) |
                                 Channel(pixel, layout.blueMask, layout.blueShift, layout.blueLoss, blue, alpha));
}

// The same for the 5-6-5 layout, all three channels in one multiplication. Green keeps its top
// five bits, as the table's 5-bit units do for any layout.
inline uint16_t Over565(uint16_t pixel, int red, int green, int blue, int alpha)
{
    using namespace detail;
    const uint32_t below = Spread(pixel >> 11, pixel >> 6, pixel);
    const uint32_t weakened = ((below * static_cast<uint32_t>(32 - (alpha & 31))) >> 5) & Fields;
    const uint32_t sum = weakened + Spread(red, green, blue);
    const uint32_t full = ((sum & Overflow) >> 5) * 31;
    const uint32_t result = (sum | full) & Fields;
    return static_cast<uint16_t>((result & 31) << 11 | ((result >> 10) & 31) << 6 | (result >> 20));
}

} // namespace edge_blend
