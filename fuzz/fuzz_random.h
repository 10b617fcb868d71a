// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// The random numbers a game draws while a fuzz target plays it: seeded from the input, so a
// finding replays with its file alone.
class FuzzRandom {
public:
    FuzzRandom(const uint8_t* data, size_t size)
    {
        for (size_t i = 0; i < size; ++i) state = (state ^ data[i]) * 16777619u;
    }
    int operator()()
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 1) & 0x7fffffff);
    }

private:
    uint32_t state = 2166136261u;
};
