// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/play_time.h"

#include "shell/game_timer.h"

// Counts ticks up to a limit and stops there, so once Up turns true it stays true until the next
// start.
PlayTime playTime;

namespace {

constexpr int SecondsPerMinute = 60;

} // namespace

void PlayTime::Start(uint32_t minutes)
{
    if (minutes == 0) {
        limited = false;
        played = 0;
        return;
    }
    // 20 minutes give 20 * 60 * 30 = 36000 ticks; widening first keeps large minute counts from
    // overflowing 32 bits.
    StartTicks(static_cast<long long>(minutes) * SecondsPerMinute * static_cast<long long>(GameTimer::TicksPerSecond));
}

void PlayTime::StartTicks(long long ticks)
{
    limited = true;
    limit = ticks;
    played = 0;
}

void PlayTime::CountTick()
{
    if (limited && played < limit) ++played;
}
