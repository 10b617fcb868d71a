// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A monotonic clock with millisecond resolution or better.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() = 0;
};
