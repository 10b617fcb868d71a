// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/cairo_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/exception.h"

namespace {

// Carries pictures between cairo's ARGB32 surfaces and TgaImage, and writes the finished files.
// ImageFromSurface yields premultiplied pixels; WriteGamePicture takes its image by value,
// prepares it for the mode, writes the TGA, then draws the preview from the same prepared pixels.
// The preview thus shows the replaced corner and key pixels, not the original drawing. Two parsers
// turn option text into a mode or a colour.
struct SurfaceCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

// What the preview shows for a pixel: keyed pixels clear, the rest as the game draws them.
uint32_t PreviewPixel(const TgaPixel& pixel, PictureMode mode, unsigned keyValue)
{
    uint8_t alpha = pixel.alpha;
    if (mode == PictureMode::Opaque) alpha = 255;
    // Compared in quantised form, as the preparation does, so a colour that merely rounds to the
    // key is clear too.
    if (mode == PictureMode::Keyed) alpha = QuantisedColor(pixel) == keyValue ? 0 : 255;
    // ARGB32 holds premultiplied colours, so a clear pixel must have zero in its colour channels
    // as well.
    if (alpha == 0) return 0;
    return (uint32_t(alpha) << 24) | (uint32_t(pixel.red) << 16) | (uint32_t(pixel.green) << 8) | pixel.blue;
}

void WritePreview(const TgaImage& image, PictureMode mode, const TgaPixel& key, const std::string& path)
{
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so each one is found by the stride in bytes, not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned keyValue = QuantisedColor(key);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) row[x] = PreviewPixel(image.At(x, y), mode, keyValue);
    }
    // Tells cairo that the pixels were changed behind its back, before it reads them for the PNG.
    cairo_surface_mark_dirty(surface.get());
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Exception("cannot write the preview '%s'", path.c_str());
}

// Takes either case; -1 marks a character that is no hex digit.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

TgaImage ImageFromSurface(cairo_surface_t* surface)
{
    // Drawing still pending must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    TgaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = row[x];
            // Channels are shifted out of a whole 32-bit word, so byte order doesn't matter:
            // 0x80402010 gives red 64, green 32, blue 16, alpha 128.
            image.At(x, y) = TgaPixel { uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24) };
        }
    }
    return image;
}

void Unpremultiply(TgaImage& image)
{
    for (TgaPixel& pixel : image.pixels) {
        // Alpha 0 holds no colour to recover and would divide by zero below.
        if (pixel.alpha == 0) {
            pixel = TgaPixel { 0, 0, 0, 0 };
            continue;
        }
        const int alpha = pixel.alpha;
        // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. The cap matters when a channel exceeds its alpha: 130 at 128 would give 259.
        auto straight = [alpha](uint8_t channel) { return uint8_t(std::min(255, (channel * 255 + alpha / 2) / alpha)); };
        pixel.red = straight(pixel.red);
        pixel.green = straight(pixel.green);
        pixel.blue = straight(pixel.blue);
    }
}

void WriteGamePicture(TgaImage image, PictureMode mode, const TgaPixel& key, const std::string& tgaPath,
                      const std::string& previewPath)
{
    TgaWriteOptions options;
    TgaPixel previewKey = key;
    switch (mode) {
    case PictureMode::Opaque:
        PrepareOpaquePicture(image);
        break;
    case PictureMode::Keyed:
        // Must come before the keying, which sets visible pixels to alpha 255 and so loses the
        // divisor.
        Unpremultiply(image);
        PrepareKeyedPicture(image, key);
        break;
    case PictureMode::Alpha:
        PrepareAlphaPicture(image);
        options.bitsPerPixel = 32;
        previewKey = AlphaKeyColor;
        break;
    }
    // topLeftKey stays unset because the preparation has already put the key in the corner.
    WriteTga(tgaPath, image, options);
    // Comes after the TGA, so a preview that fails still leaves the TGA written.
    if (!previewPath.empty()) WritePreview(image, mode, previewKey, previewPath);
}

PictureMode ParsePictureMode(const std::string& text)
{
    if (text == "opaque") return PictureMode::Opaque;
    if (text == "keyed") return PictureMode::Keyed;
    if (text == "alpha") return PictureMode::Alpha;
    throw Exception("unknown picture kind '%s' (opaque, keyed or alpha)", text.c_str());
}

TgaPixel ParseColor(const std::string& text)
{
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    // Exactly six digits keep the indexes below, up to 2 * 2 + 1 = 5, in range.
    if (digits.size() != 6) throw Exception("'%s' is not a colour #rrggbb", text.c_str());
    uint8_t channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(digits[2 * i]);
        const int low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) throw Exception("'%s' is not a colour #rrggbb", text.c_str());
        // In "#ff8000" the middle pair is 8 and 0, so green is 8 * 16 + 0 = 128.
        channels[i] = uint8_t(high * 16 + low);
    }
    return TgaPixel { channels[0], channels[1], channels[2], 255 };
}
