// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"

class MonotonicClock : public Clock {
public:
    double NowSeconds() override;
};
