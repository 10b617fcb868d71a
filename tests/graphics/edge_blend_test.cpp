// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/edge_blend.h"

namespace {

// The 5-6-5 shortcut gives what the blend of any layout gives, for every pixel below, every
// alpha, and edge colours from none to more than a premultiplied colour can hold.
TEST(EdgeBlend, The565ShortcutMatchesTheBlendOfAnyLayout)
{
    const PixelLayout layout;
    const int colours[][3] = { { 0, 0, 0 }, { 31, 31, 31 }, { 31, 0, 17 }, { 5, 22, 9 }, { 1, 30, 2 } };
    int differing = 0;
    for (int pixel = 0; pixel <= 0xFFFF; ++pixel) {
        for (int alpha = 0; alpha < 32; ++alpha) {
            for (const auto& c : colours) {
                const auto below = static_cast<uint16_t>(pixel);
                if (edge_blend::Over565(below, c[0], c[1], c[2], alpha) != edge_blend::Over(below, layout, c[0], c[1], c[2], alpha)) {
                    if (++differing <= 5) ADD_FAILURE() << "pixel " << pixel << " alpha " << alpha << " colour " << c[0] << "," << c[1] << "," << c[2];
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
