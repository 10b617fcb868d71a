// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// How one 16-bit pixel holds its channels, analysed from the display's channel masks. Every
// picture is converted into this layout as it is loaded, so the loader is told it.
struct PixelLayout {
    int redLoss = 3, redShift = 11;
    int greenLoss = 2, greenShift = 5;
    int blueLoss = 3, blueShift = 0;
    uint16_t redMask = 0xF800, greenMask = 0x07E0, blueMask = 0x001F;

    bool operator==(const PixelLayout&) const = default;

    // Channels of 0 to 255 into one pixel.
    uint16_t Pack(int red, int green, int blue) const
    {
        return static_cast<uint16_t>(((red >> redLoss) << redShift) | ((green >> greenLoss) << greenShift) |
                                     ((blue >> blueLoss) << blueShift));
    }
};
