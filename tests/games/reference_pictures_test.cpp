// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/reference_pictures.h"

#include <gtest/gtest.h>

namespace {

// The presented 16-bit frame becomes 8-bit RGB with each channel stretched to its full range,
// whatever the window's layout, so that the reference pictures look as the game does.
TEST(PresentedPicture, EachChannelIsStretchedToItsFullRange)
{
    struct Case {
        const char* name;
        PixelMasks masks;
        uint16_t pixel;
        uint8_t red, green, blue;
    };
    const Case cases[] = {
        { "565 white", {}, 0xFFFF, 255, 255, 255 },
        { "565 black", {}, 0x0000, 0, 0, 0 },
        { "565 full red", {}, 0xF800, 255, 0, 0 },
        { "565 half green (32 of 63)", {}, 0x0400, 0, 130, 0 },
        { "565 lowest blue step", {}, 0x0001, 0, 0, 8 },
        { "555 white", { 0x7C00, 0x03E0, 0x001F }, 0x7FFF, 255, 255, 255 },
        { "555 full green", { 0x7C00, 0x03E0, 0x001F }, 0x03E0, 0, 255, 0 },
    };
    for (const Case& c : cases) {
        HeadlessWindow window;
        window.masks = c.masks;
        window.lastFrameWidth = 2;
        window.lastFrame = { 0, c.pixel };
        const RgbPicture picture = PresentedPicture(window);
        EXPECT_EQ(picture.width, 2) << c.name;
        EXPECT_EQ(picture.height, 1) << c.name;
        EXPECT_EQ(picture.rgb, (std::vector<uint8_t> { 0, 0, 0, c.red, c.green, c.blue })) << c.name;
    }
}

} // namespace
