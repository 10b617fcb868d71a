#include "platform/ffmpeg/yuv_to_rgb16.h"

#include <algorithm>
#include <cstring>

// The helpers below pass vectors by value; they are all inside this file, so no caller
// elsewhere can disagree about how.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

// Sixteen lanes of 16 bits, in whatever vector registers the machine has (two halves where
// they hold eight).
using I16x16 = int16_t __attribute__((vector_size(32)));
using U16x16 = uint16_t __attribute__((vector_size(32)));
using U8x16 = uint8_t __attribute__((vector_size(16)));

constexpr int Lanes = 16;
// The largest channel sum that is still 255 after the fraction bits go.
constexpr int SumTop = (256 << 5) - 1;
constexpr int FractionBits = 5;

// Y, U and V to red, green and blue, times 2^FractionBits. The rounding half is in yAdd.
struct Coefficients {
    int yMul, yAdd, redV, greenU, greenV, blueU;
};

// BT.601, as the codecs of small AVI files mean it.
constexpr Coefficients TelevisionRange { 37, -16 * 37 + 16, 51, -13, -26, 65 };
constexpr Coefficients FullRange { 32, 16, 45, -11, -23, 57 };

struct Packing {
    int redLoss, redShift, greenLoss, greenShift, blueLoss, blueShift;
};

I16x16 LoadBytes(const uint8_t* from)
{
    U8x16 bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    return __builtin_convertvector(bytes, I16x16);
}

I16x16 LoadLanes(const int16_t* from)
{
    I16x16 lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

void StoreLanes(int16_t* to, I16x16 lanes) { std::memcpy(to, &lanes, sizeof lanes); }

I16x16 Clamp(I16x16 value)
{
    const I16x16 zero {};
    const I16x16 top = zero + SumTop;
    value = value < zero ? zero : value;
    return value > top ? top : value;
}

int ClampScalar(int value) { return std::clamp(value, 0, 255); }

uint16_t PackScalar(int red, int green, int blue, const Packing& p)
{
    return static_cast<uint16_t>(((red >> p.redLoss) << p.redShift) | ((green >> p.greenLoss) << p.greenShift) |
                                 ((blue >> p.blueLoss) << p.blueShift));
}

// One row of chroma into each sample's red, green and blue share.
__attribute__((target_clones("avx2", "default"))) void ChromaShares(const uint8_t* __restrict u, const uint8_t* __restrict v, int samples, const Coefficients& c,
                  int16_t* __restrict red, int16_t* __restrict green, int16_t* __restrict blue)
{
    int i = 0;
    for (; i + Lanes <= samples; i += Lanes) {
        const I16x16 cu = LoadBytes(u + i) - 128;
        const I16x16 cv = LoadBytes(v + i) - 128;
        StoreLanes(red + i, cv * static_cast<int16_t>(c.redV));
        StoreLanes(green + i, cu * static_cast<int16_t>(c.greenU) + cv * static_cast<int16_t>(c.greenV));
        StoreLanes(blue + i, cu * static_cast<int16_t>(c.blueU));
    }
    for (; i < samples; ++i) {
        const int cu = u[i] - 128;
        const int cv = v[i] - 128;
        red[i] = static_cast<int16_t>(cv * c.redV);
        green[i] = static_cast<int16_t>(cu * c.greenU + cv * c.greenV);
        blue[i] = static_cast<int16_t>(cu * c.blueU);
    }
}

// Each chroma sample stands for 2^Shift pixels of the row.
template <int Shift>
void Widen(const int16_t* __restrict from, int samples, int16_t* __restrict to)
{
    for (int i = 0; i < samples; ++i) {
        for (int k = 0; k < (1 << Shift); ++k) to[(i << Shift) + k] = from[i];
    }
}

// Built twice: for machines with 256-bit integer vectors and for the rest.
__attribute__((target_clones("avx2", "default"))) void LumaRow(const uint8_t* __restrict y, const int16_t* __restrict red, const int16_t* __restrict green,
             const int16_t* __restrict blue, int width, const Coefficients& c, const Packing& p,
             uint16_t* __restrict out)
{
    int x = 0;
    for (; x + Lanes <= width; x += Lanes) {
        const I16x16 luma = LoadBytes(y + x) * static_cast<int16_t>(c.yMul) + static_cast<int16_t>(c.yAdd);
        // Clamped before the fraction bits go, which saves a shift a channel.
        const U16x16 r = reinterpret_cast<U16x16>(Clamp(luma + LoadLanes(red + x)));
        const U16x16 g = reinterpret_cast<U16x16>(Clamp(luma + LoadLanes(green + x)));
        const U16x16 b = reinterpret_cast<U16x16>(Clamp(luma + LoadLanes(blue + x)));
        const U16x16 pixels = ((r >> (FractionBits + p.redLoss)) << p.redShift) |
                             ((g >> (FractionBits + p.greenLoss)) << p.greenShift) |
                             ((b >> (FractionBits + p.blueLoss)) << p.blueShift);
        std::memcpy(out + x, &pixels, sizeof pixels);
    }
    for (; x < width; ++x) {
        const int luma = y[x] * c.yMul + c.yAdd;
        out[x] = PackScalar(ClampScalar((luma + red[x]) >> FractionBits), ClampScalar((luma + green[x]) >> FractionBits),
                            ClampScalar((luma + blue[x]) >> FractionBits), p);
    }
}

template <int ShiftX>
void ConvertRows(const YuvPlanes& planes, int width, int height, const Coefficients& c, const Packing& p,
                 std::vector<int16_t>& chroma, uint8_t* pixels, int pitchBytes)
{
    const int samples = (width + (1 << ShiftX) - 1) >> ShiftX;
    // Three rows of shares at pixel resolution, then (when chroma is narrower) three at its own.
    const size_t stride = static_cast<size_t>(samples << ShiftX) + Lanes;
    int16_t* red = chroma.data();
    int16_t* green = red + stride;
    int16_t* blue = green + stride;
    int16_t* narrow = blue + stride;
    int chromaRow = -1;
    for (int row = 0; row < height; ++row) {
        const int wanted = row >> planes.chromaShiftY;
        if (wanted != chromaRow) {
            chromaRow = wanted;
            const uint8_t* u = planes.u + static_cast<ptrdiff_t>(wanted) * planes.uPitch;
            const uint8_t* v = planes.v + static_cast<ptrdiff_t>(wanted) * planes.vPitch;
            if constexpr (ShiftX == 0) {
                ChromaShares(u, v, samples, c, red, green, blue);
            } else {
                ChromaShares(u, v, samples, c, narrow, narrow + stride, narrow + 2 * stride);
                Widen<ShiftX>(narrow, samples, red);
                Widen<ShiftX>(narrow + stride, samples, green);
                Widen<ShiftX>(narrow + 2 * stride, samples, blue);
            }
        }
        LumaRow(planes.y + static_cast<ptrdiff_t>(row) * planes.yPitch, red, green, blue, width, c, p,
                reinterpret_cast<uint16_t*>(pixels + static_cast<ptrdiff_t>(row) * pitchBytes));
    }
}

bool ChannelFits(int loss, int shift) { return loss >= 0 && loss <= 8 && shift >= 0 && shift < 16; }

} // namespace

bool YuvToRgb16::Supports(const YuvPlanes& planes, int width, int height, const VideoPixelLayout& layout)
{
    return planes.y && planes.u && planes.v && width > 0 && height > 0 && planes.chromaShiftX >= 0 &&
           planes.chromaShiftX <= 2 && planes.chromaShiftY >= 0 && planes.chromaShiftY <= 2 &&
           ChannelFits(layout.redLoss, layout.redShift) && ChannelFits(layout.greenLoss, layout.greenShift) &&
           ChannelFits(layout.blueLoss, layout.blueShift);
}

void YuvToRgb16::Convert(const YuvPlanes& planes, int width, int height, const VideoPixelLayout& layout,
                         uint16_t* pixels, int pitchBytes)
{
    if (!Supports(planes, width, height, layout) || !pixels) return;
    const size_t stride = static_cast<size_t>(width) + 4 + Lanes;
    if (chroma.size() < 6 * stride) chroma.resize(6 * stride);
    const Coefficients& c = planes.fullRange ? FullRange : TelevisionRange;
    const Packing p { layout.redLoss, layout.redShift, layout.greenLoss, layout.greenShift, layout.blueLoss,
                      layout.blueShift };
    auto* bytes = reinterpret_cast<uint8_t*>(pixels);
    switch (planes.chromaShiftX) {
    case 0:
        ConvertRows<0>(planes, width, height, c, p, chroma, bytes, pitchBytes);
        break;
    case 1:
        ConvertRows<1>(planes, width, height, c, p, chroma, bytes, pitchBytes);
        break;
    default:
        ConvertRows<2>(planes, width, height, c, p, chroma, bytes, pitchBytes);
        break;
    }
}
