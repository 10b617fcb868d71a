// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Counts the fixed ticks of game logic (30 a second) due since the last reset.
class GameTimer {
public:
    static constexpr double TicksPerSecond = 30.0;
    // After a stall (a suspended machine, a debugger, a slow disk) the game would otherwise
    // run every missed tick at once; a frame runs at most this many and drops the rest.
    static constexpr int MaxTicksPerFrame = 5;

    void Init(double ticksPerSecond);
    double Now() const;
    // Counting starts again from now; time before the reset is never caught up.
    void Reset();
    // The number of ticks due in this frame, 0 to MaxTicksPerFrame.
    int Update();
    // How long until the tick after the latest one counted falls due; never negative.
    double SecondsToNextTick() const;

    int ticksThisFrame = 0;

private:
    double ticksPerSecond = TicksPerSecond;
    double base = 0;
    double last = 0;
    long long previousTotal = 0;
};

extern GameTimer gameTimer;
