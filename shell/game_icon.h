// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "platform/window.h"

// The game's icon at each size the windows want, smallest first. Rendered at build time from
// desktop/zandoriel.svg, the artwork of the desktop icons too.
std::span<const IconPixels> GameIcons();

// The rendering of exactly `size` pixels, or else the largest one.
inline IconPixels GameIcon(int size)
{
    IconPixels chosen;
    for (const IconPixels& icon : GameIcons()) {
        if (icon.size == size) return icon;
        if (icon.size > chosen.size) chosen = icon;
    }
    return chosen;
}
