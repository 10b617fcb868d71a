// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Fills the four-connected region of the pixel at x, y (all pixels of its value) with `color`
// in the display's draw target, within the clip rectangle. Black regions are never filled.
void FloodFill(int x, int y, uint16_t color);
