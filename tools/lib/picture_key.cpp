// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/lib/picture_key.h"

#include "base/exception.h"

namespace {

// Edits a picture's pixels in place so that its transparency survives the cut to 5 bits a channel.
// Keyed and alpha pictures first get their top-left pixel overwritten, then visible pixels are
// compared with the key in quantised form, and a clash throws. After a throw the image stays
// partly changed.
constexpr int ChannelLoss = 3;
constexpr uint8_t HalfAlpha = 128;
constexpr uint8_t FullAlpha = 255;

[[noreturn]] void ReportClash(int x, int y, const TgaPixel& pixel, const TgaPixel& key)
{
    throw Exception("the visible pixel at %d,%d (#%02x%02x%02x) rounds to the key colour #%02x%02x%02x "
                    "in 16 bits and would be transparent; change its colour",
                    x, y, pixel.red, pixel.green, pixel.blue, key.red, key.green, key.blue);
}

} // namespace

// Packs the top five bits of red, green and blue from bit 14 down. Magenta 255, 0, 255 gives
// 0x7C1F, and so does 248, 7, 250.
unsigned QuantisedColor(const TgaPixel& pixel)
{
    return (unsigned(pixel.red >> ChannelLoss) << 10) | (unsigned(pixel.green >> ChannelLoss) << 5)
         | unsigned(pixel.blue >> ChannelLoss);
}

void PrepareOpaquePicture(TgaImage& image)
{
    for (TgaPixel& pixel : image.pixels) pixel.alpha = FullAlpha;
}

void PrepareKeyedPicture(TgaImage& image, const TgaPixel& key)
{
    if (image.pixels.empty()) return;
    const unsigned keyValue = QuantisedColor(key);
    TgaPixel transparent = key;
    transparent.alpha = FullAlpha;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            TgaPixel& pixel = image.At(x, y);
            const bool corner = x == 0 && y == 0;
            // Alpha 127 still becomes the key, 128 stays visible. The corner is replaced whatever
            // its alpha, so it can't clash with the key it carries.
            if (corner || pixel.alpha < HalfAlpha) {
                pixel = transparent;
                continue;
            }
            pixel.alpha = FullAlpha;
            if (QuantisedColor(pixel) == keyValue) ReportClash(x, y, pixel, key);
        }
    }
}

void PrepareAlphaPicture(TgaImage& image)
{
    // At(0, 0) needs at least one pixel.
    if (image.pixels.empty()) return;
    image.At(0, 0) = TgaPixel { 0, 0, 0, 0 };
    const unsigned keyValue = QuantisedColor(AlphaKeyColor);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const TgaPixel& pixel = image.At(x, y);
            if (pixel.alpha == FullAlpha && QuantisedColor(pixel) == keyValue)
                ReportClash(x, y, pixel, AlphaKeyColor);
        }
    }
}
