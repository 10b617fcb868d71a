// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A seed for a game's own random generator, different in every game played: the clock's
// ticks. Tests give their generators fixed seeds instead.
uint32_t ClockSeed();
