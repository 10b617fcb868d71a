// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/blend_table.h"

#include <algorithm>
#include <array>

namespace blend {

namespace {

constexpr int MaxChannel = Levels - 1;
constexpr int ChannelToByte = 8;

// Built by the compiler, so the table is ready before any code runs.
constexpr std::array<uint8_t, Levels * Levels * Levels> BuildTable()
{
    std::array<uint8_t, Levels * Levels * Levels> entries {};
    for (int d = 0; d < Levels; ++d) {
        for (int s = 0; s < Levels; ++s) {
            for (int a = 0; a < Levels; ++a) {
                int sum = d * (Levels - a) / Levels + s;
                entries[static_cast<size_t>((d * Levels + s) * Levels + a)] =
                    static_cast<uint8_t>(std::min(sum, MaxChannel) * ChannelToByte);
            }
        }
    }
    return entries;
}

} // namespace

constinit const std::array<uint8_t, Levels * Levels * Levels> table = BuildTable();

} // namespace blend
