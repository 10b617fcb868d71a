// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/display.h"
#include "resources/tga.h"
#include "base/exception.h"
#include "support/temp_dir.h"
#include "tools/lib/picture_key.h"
#include "tools/lib/tga_writer.h"

namespace {

// Checks that pictures prepared for colour keying lose only the pixels meant to be clear once the
// game holds them in 16 bits. Two tests give the prepare functions one doubtful pixel and expect a
// throw where it would merge with the key. The third follows the whole path: prepare, write a TGA,
// load it and compare each pixel with the top-left one. Loading takes its pixel layout from the
// global `display`, which that test changes.
constexpr TgaPixel Clear { 0, 0, 0, 0 };
constexpr TgaPixel Red { 230, 40, 30, 255 };
// The two layouts differ in green, with six bits here and five below, so colours that stay apart
// in one may meet in the other.
constexpr PixelMasks Layout565 { 0xF800, 0x07E0, 0x001F };
constexpr PixelMasks Layout555 { 0x7C00, 0x03E0, 0x001F };

// A 3x1 picture: a clear corner, a red pixel, and the pixel under test.
TgaImage WithPixel(const TgaPixel& pixel)
{
    // Red is far from both key colours, so a refusal can come only from the third pixel.
    TgaImage image(3, 1, Clear);
    image.At(1, 0) = Red;
    image.At(2, 0) = pixel;
    return image;
}

TEST(PictureKey, KeyedPicturesRefuseVisibleColoursThatRoundToTheKey)
{
    struct Case {
        const char* name;
        TgaPixel pixel;
        bool refused;
    };
    // Cut to five bits a channel, 250, 4, 251 becomes 31, 0, 31, the same as 255, 0, 255. Six bits
    // would keep green 4 apart as 1, so the 5-5-5 layout decides this row. Red 247 gives 30 and
    // stays distinct. The last row passes because its low alpha means that it is not to be seen.
    const Case cases[] = {
        { "the key itself", { 255, 0, 255, 255 }, true },
        { "a colour within the lost low bits", { 250, 4, 251, 255 }, true },
        { "the nearest colour that stays apart", { 247, 0, 255, 255 }, false },
        { "the key colour, but mostly transparent", { 255, 0, 255, 100 }, false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TgaImage image = WithPixel(row.pixel);
        if (row.refused) {
            EXPECT_THROW(PrepareKeyedPicture(image, DefaultKeyedColor), Exception);
        } else {
            EXPECT_NO_THROW(PrepareKeyedPicture(image, DefaultKeyedColor));
        }
    }
}

TEST(PictureKey, AlphaPicturesRefuseOpaqueColoursThatRoundToTheTransparentGreen)
{
    struct Case {
        const char* name;
        TgaPixel pixel;
        bool refused;
    };
    // In five bits 6, 250, 3 becomes 0, 31, 0, which is pure green, while 240 gives 30. The last
    // row has the same colour as the first, so alpha alone makes the difference.
    const Case cases[] = {
        { "pure green", { 0, 255, 0, 255 }, true },
        { "green within the lost low bits", { 6, 250, 3, 255 }, true },
        { "a darker green", { 0, 240, 0, 255 }, false },
        { "pure green on a soft edge, keyed anyway", { 0, 255, 0, 128 }, false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TgaImage image = WithPixel(row.pixel);
        if (row.refused) {
            EXPECT_THROW(PrepareAlphaPicture(image), Exception);
        } else {
            EXPECT_NO_THROW(PrepareAlphaPicture(image));
        }
    }
}

// What the game sees: after loading, exactly the pixels meant to be clear carry the value of
// the top-left pixel, which is the picture's colour key, on either 16-bit layout.
TEST(PictureKey, TheGameKeysExactlyTheClearPixels)
{
    struct Case {
        const char* name;
        PictureMode mode;
        PixelMasks layout;
    };
    const Case cases[] = {
        { "keyed, 24 bits, 5-6-5", PictureMode::Keyed, Layout565 },
        { "keyed, 24 bits, 5-5-5", PictureMode::Keyed, Layout555 },
        { "alpha, 32 bits, 5-6-5", PictureMode::Alpha, Layout565 },
        { "alpha, 32 bits, 5-5-5", PictureMode::Alpha, Layout555 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Must come before LoadTga, which is handed the layout that `display` holds at that
        // moment.
        display.AnalyseMasks(row.layout);
        TgaImage image(4, 2, Clear);
        image.At(0, 0) = Red; // drawn over the corner: the corner is made clear all the same
        image.At(1, 0) = Red;
        // This pixel and the next are the near misses from the tests above, and both must stay
        // visible after loading.
        image.At(2, 1) = TgaPixel { 247, 0, 255, 255 };
        image.At(3, 1) = TgaPixel { 0, 240, 0, 255 };
        TgaWriteOptions options;
        if (row.mode == PictureMode::Keyed) {
            PrepareKeyedPicture(image, DefaultKeyedColor);
        } else {
            PrepareAlphaPicture(image);
            // Alpha needs a fourth byte in the file; the keyed picture marks its clear pixels by
            // colour and keeps the default depth.
            options.bitsPerPixel = 32;
        }
        TempDir folder;
        const std::string path = (folder / "picture.tga").string();
        WriteTga(path, image, options);
        std::optional<TgaPicture> picture = LoadTga(path, display.Layout());
        ASSERT_TRUE(picture);
        const uint16_t key = picture->surface.At(0, 0);
        // Indexed by row, then column. The corner is expected clear although red was drawn there,
        // and the two near misses end the second row as visible.
        const bool clear[2][4] = { { true, false, true, true }, { true, true, false, false } };
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) EXPECT_EQ(picture->surface.At(x, y) == key, clear[y][x]) << x << "," << y;
        }
    }
    // The last row leaves the shared `display` on 5-5-5, which later tests in the same program
    // would inherit.
    display.AnalyseMasks(Layout565);
}

} // namespace
