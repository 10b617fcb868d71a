// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/posix/monotonic_clock.h"

#include <ctime>

// Joins the monotonic clock's seconds and nanoseconds into one number, which setting the wall
// clock does not make jump.
double MonotonicClock::NowSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
