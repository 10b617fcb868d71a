// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ffmpeg/yuv_to_rgb16.h"

namespace {

struct Layout {
    const char* name;
    VideoPixelLayout layout;
};

const Layout Layouts[] = {
    { "5-6-5", VideoPixelLayout { 3, 11, 2, 5, 3, 0 } },
    { "5-5-5", VideoPixelLayout { 3, 10, 3, 5, 3, 0 } },
    { "blue high 5-6-5", VideoPixelLayout { 3, 0, 2, 5, 3, 11 } },
};

struct Shape {
    int width, height, shiftX, shiftY;
};

// Odd sizes leave a last chroma sample covering fewer pixels and a tail shorter than a vector;
// 40 pixels is two vectors and a tail.
const Shape Shapes[] = {
    { 13, 7, 0, 0 }, { 13, 7, 1, 0 }, { 13, 7, 1, 1 }, { 13, 7, 2, 0 }, { 40, 5, 1, 1 }, { 40, 3, 0, 1 }, { 1, 1, 1, 1 },
};

// The colours each pixel should get, from the textbook BT.601 formulas.
void Expected(int y, int u, int v, bool fullRange, int rgb[3])
{
    // The television range stretches luma 16 to 235 and chroma 16 to 240 over the whole scale.
    const double luma = fullRange ? y : (y - 16) * 255.0 / 219.0;
    const double stretch = fullRange ? 1.0 : 255.0 / 224.0;
    const double cu = (u - 128.0) * stretch;
    const double cv = (v - 128.0) * stretch;
    const double r = luma + 1.402 * cv;
    const double g = luma - 0.344136 * cu - 0.714136 * cv;
    const double b = luma + 1.772 * cu;
    rgb[0] = static_cast<int>(std::clamp(std::lround(r), 0L, 255L));
    rgb[1] = static_cast<int>(std::clamp(std::lround(g), 0L, 255L));
    rgb[2] = static_cast<int>(std::clamp(std::lround(b), 0L, 255L));
}

// A channel's value as stored in the pixel (0 to 31 or 63).
int Field(uint16_t pixel, int loss, int shift) { return (pixel >> shift) & ((1 << (8 - loss)) - 1); }

// Every pixel takes its own luma and the chroma of the sample covering it, in each layout,
// chroma shape and range, and nothing beyond a row's last pixel is written.
TEST(YuvToRgb16, EveryPixelGetsItsOwnColourInEachLayout)
{
    constexpr uint16_t Untouched = 0xA5C3;
    constexpr int Padding = 3;
    YuvToRgb16 converter;
    for (const Layout& layout : Layouts) {
        for (const Shape& shape : Shapes) {
            for (const bool fullRange : { false, true }) {
                SCOPED_TRACE(std::string(layout.name) + ", " + std::to_string(shape.width) + "x" +
                             std::to_string(shape.height) + " chroma shift " + std::to_string(shape.shiftX) + "," +
                             std::to_string(shape.shiftY) + (fullRange ? ", full range" : ", television range"));
                const int chromaWidth = (shape.width + (1 << shape.shiftX) - 1) >> shape.shiftX;
                const int chromaHeight = (shape.height + (1 << shape.shiftY) - 1) >> shape.shiftY;
                // Planes with rows longer than the picture, as decoders pad them.
                const int yPitch = shape.width + 5;
                const int cPitch = chromaWidth + 3;
                std::vector<uint8_t> y(static_cast<size_t>(yPitch) * shape.height);
                std::vector<uint8_t> u(static_cast<size_t>(cPitch) * chromaHeight);
                std::vector<uint8_t> v(u.size());
                for (int row = 0; row < shape.height; ++row)
                    for (int x = 0; x < shape.width; ++x) y[row * yPitch + x] = static_cast<uint8_t>(x * 37 + row * 11 + 16);
                // Neighbouring samples far apart, and some near the ends, so that a wrong sample or
                // a missing clamp shows.
                for (int row = 0; row < chromaHeight; ++row) {
                    for (int x = 0; x < chromaWidth; ++x) {
                        u[row * cPitch + x] = static_cast<uint8_t>(x * 53 + row * 29 + 40);
                        v[row * cPitch + x] = static_cast<uint8_t>(x * 71 + row * 17 + 90);
                    }
                }
                const YuvPlanes planes { y.data(), u.data(), v.data(), yPitch, cPitch, cPitch, shape.shiftX, shape.shiftY, fullRange };
                ASSERT_TRUE(YuvToRgb16::Supports(planes, shape.width, shape.height, layout.layout));
                const int pitch = shape.width + Padding;
                std::vector<uint16_t> pixels(static_cast<size_t>(pitch) * shape.height, Untouched);
                converter.Convert(planes, shape.width, shape.height, layout.layout, pixels.data(),
                                  pitch * static_cast<int>(sizeof(uint16_t)));

                const VideoPixelLayout& l = layout.layout;
                for (int row = 0; row < shape.height; ++row) {
                    for (int x = 0; x < shape.width; ++x) {
                        const int chroma = (row >> shape.shiftY) * cPitch + (x >> shape.shiftX);
                        int rgb[3];
                        Expected(y[row * yPitch + x], u[chroma], v[chroma], fullRange, rgb);
                        const uint16_t pixel = pixels[row * pitch + x];
                        const int got[3] = { Field(pixel, l.redLoss, l.redShift), Field(pixel, l.greenLoss, l.greenShift),
                                             Field(pixel, l.blueLoss, l.blueShift) };
                        const int want[3] = { rgb[0] >> l.redLoss, rgb[1] >> l.greenLoss, rgb[2] >> l.blueLoss };
                        for (int channel = 0; channel < 3; ++channel) {
                            // One step either way: the fixed point rounds a little differently.
                            ASSERT_LE(std::abs(got[channel] - want[channel]), 1)
                                << "pixel " << x << "," << row << " channel " << channel << " yuv " << int(y[row * yPitch + x])
                                << "," << int(u[chroma]) << "," << int(v[chroma]);
                        }
                    }
                    for (int x = shape.width; x < pitch; ++x)
                        ASSERT_EQ(pixels[row * pitch + x], Untouched) << "row " << row << " written past its end";
                }
            }
        }
    }
}

// Whichever way a pixel goes (many at a time in vector lanes, two rows sharing their chroma,
// or alone at the end of a row), it comes out the same, bit for bit: each pixel of a wide
// picture is checked against the same pixel converted as a picture of its own. The planes
// hold the ends of every range, where the sums must clamp, beside values in between.
TEST(YuvToRgb16, APixelComesOutTheSameInLanesAndAlone)
{
    // Three steps of thirty-two and one pixel more, so some rows end with a lone pixel.
    constexpr int Width = 97;
    constexpr int Height = 5;
    const uint8_t Ends[] = { 0, 255, 16, 235, 240, 128 };
    YuvToRgb16 converter;
    YuvToRgb16 alone;
    for (const Layout& layout : Layouts) {
        for (const int shiftX : { 0, 1, 2 }) {
            for (const int shiftY : { 0, 1, 2 }) {
                for (const bool fullRange : { false, true }) {
                    SCOPED_TRACE(std::string(layout.name) + ", chroma shift " + std::to_string(shiftX) + "," +
                                 std::to_string(shiftY) + (fullRange ? ", full range" : ", television range"));
                    const int chromaWidth = (Width + (1 << shiftX) - 1) >> shiftX;
                    const int chromaHeight = (Height + (1 << shiftY) - 1) >> shiftY;
                    std::vector<uint8_t> y(static_cast<size_t>(Width) * Height);
                    std::vector<uint8_t> u(static_cast<size_t>(chromaWidth) * chromaHeight);
                    std::vector<uint8_t> v(u.size());
                    for (size_t i = 0; i < y.size(); ++i)
                        y[i] = i % 3 == 0 ? Ends[i % std::size(Ends)] : static_cast<uint8_t>(i * 89 + 7);
                    for (size_t i = 0; i < u.size(); ++i) {
                        u[i] = i % 2 == 0 ? Ends[(i / 2) % std::size(Ends)] : static_cast<uint8_t>(i * 53 + 3);
                        v[i] = i % 3 == 0 ? Ends[(i / 3 + 1) % std::size(Ends)] : static_cast<uint8_t>(i * 71 + 90);
                    }
                    const YuvPlanes planes { y.data(), u.data(), v.data(), Width, chromaWidth, chromaWidth, shiftX, shiftY, fullRange };
                    std::vector<uint16_t> pixels(static_cast<size_t>(Width) * Height);
                    converter.Convert(planes, Width, Height, layout.layout, pixels.data(), Width * 2);

                    for (int row = 0; row < Height; ++row) {
                        for (int x = 0; x < Width; ++x) {
                            const int chroma = (row >> shiftY) * chromaWidth + (x >> shiftX);
                            const YuvPlanes one { &y[row * Width + x], &u[chroma], &v[chroma], 1, 1, 1, shiftX, shiftY, fullRange };
                            uint16_t pixel = 0;
                            alone.Convert(one, 1, 1, layout.layout, &pixel, 2);
                            ASSERT_EQ(pixels[row * Width + x], pixel) << "pixel " << x << "," << row;
                        }
                    }
                }
            }
        }
    }
}

TEST(YuvToRgb16, RefusesWhatItCannotConvert)
{
    const uint8_t plane[16] {};
    const YuvPlanes fine { plane, plane, plane, 4, 4, 4, 1, 1, false };
    EXPECT_TRUE(YuvToRgb16::Supports(fine, 4, 4, VideoPixelLayout {}));
    YuvPlanes wide = fine;
    wide.chromaShiftX = 3;
    EXPECT_FALSE(YuvToRgb16::Supports(wide, 4, 4, VideoPixelLayout {}));
    EXPECT_FALSE(YuvToRgb16::Supports(fine, 0, 4, VideoPixelLayout {}));
    EXPECT_FALSE(YuvToRgb16::Supports(fine, 4, 4, VideoPixelLayout { -8, 0, 2, 5, 3, 0 })) << "a channel of 16 bits";
}

} // namespace
