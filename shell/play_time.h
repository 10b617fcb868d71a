// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The parents' play-time limit. It counts the game's ticks, and the frame loop runs none while
// the game is not in front, so only the time the child sees the game counts. When it is up,
// the game lets the child finish what is running and then walks to the good-night scene.
class PlayTime {
public:
    // No limit, or `minutes` of play from now.
    void Start(uint32_t minutes);
    // A limit of `ticks` ticks from now; tests use it to shorten the clock.
    void StartTicks(long long ticks);
    void CountTick();
    bool Up() const { return limited && played >= limit; }

private:
    bool limited = false;
    long long limit = 0;
    long long played = 0;
};

extern PlayTime playTime;
