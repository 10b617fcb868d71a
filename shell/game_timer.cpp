// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/game_timer.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

// Turns clock time into whole ticks: Update counts the ticks since the base set by Reset and hands
// out the difference from its previous total, so fractions of a tick carry over instead of adding
// up to drift.
GameTimer gameTimer;

void GameTimer::Init(double rate)
{
    ticksPerSecond = rate;
    Reset();
}

double GameTimer::Now() const { return CurrentPlatform().GetClock().NowSeconds(); }

void GameTimer::Reset()
{
    base = last = Now();
    previousTotal = 0;
}

int GameTimer::Update()
{
    double now = Now();
    last = now;
    auto total = static_cast<long long>((now - base) * ticksPerSecond);
    long long due = total - previousTotal;
    // Kept unclamped, which is what drops the excess: with 12 ticks due, 5 are returned and the
    // other 7 never come back.
    previousTotal = total;
    ticksThisFrame = static_cast<int>(std::clamp<long long>(due, 0, MaxTicksPerFrame));
    return ticksThisFrame;
}

double GameTimer::SecondsToNextTick() const
{
    double sinceBase = Now() - base;
    double nextTick = (std::floor(sinceBase * ticksPerSecond) + 1.0) / ticksPerSecond;
    return std::max(0.0, nextTick - sinceBase);
}
