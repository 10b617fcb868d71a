// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/clock_seed.h"

#include "platform/platform.h"

// The game's clock in milliseconds: new shuffles every time a game starts, and the same ones
// wherever the clock is a test's.
uint32_t ClockSeed()
{
    constexpr double MillisecondsPerSecond = 1000.0;
    return static_cast<uint32_t>(static_cast<long long>(CurrentPlatform().GetClock().NowSeconds() * MillisecondsPerSecond));
}
