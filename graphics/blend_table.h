// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Blending of a premultiplied edge colour over the background, one channel at a time, in
// 5-bit units: entry [d][s][a] = (d * (32 - a) / 32 + s) * 8, an 8-bit channel value.
// One table read replaces a multiplication and a division per channel.
namespace blend {

constexpr int Levels = 32;

extern const std::array<uint8_t, Levels * Levels * Levels> table;

// The blended 8-bit channel of background d, edge colour s and alpha a (each 0 to 31).
// Colours that were not premultiplied would overflow a channel; they saturate to full.
inline uint8_t Value(int d, int s, int a)
{
    constexpr int Mask = Levels - 1;
    return table[static_cast<size_t>(((d & Mask) * Levels + (s & Mask)) * Levels + (a & Mask))];
}

} // namespace blend
