// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ffmpeg/yuv_to_rgb16.h"

#include <algorithm>
#include <cstring>

// The helpers below pass vectors by value. They are always inlined: the two builds of the
// row functions would otherwise disagree with them about how (even in a debug build), and
// no caller outside this file sees them.
#pragma GCC diagnostic ignored "-Wpsabi"
#define VECTOR_HELPER [[gnu::always_inline]] inline

namespace {

// Sixteen lanes of 16 bits, in whatever vector registers the machine has (two halves where
// they hold eight).
using I16Lanes = int16_t __attribute__((vector_size(32)));
using U16Lanes = uint16_t __attribute__((vector_size(32)));
using U8Lanes = uint8_t __attribute__((vector_size(16)));

constexpr int Lanes = 16;
constexpr int FractionBits = 5;
// The largest channel sum that is still 255 once the fraction bits go.
constexpr int SumTop = (256 << FractionBits) - 1;

// Y, U and V to red, green and blue. Luma is scaled by yMul / 4 and offset by yAdd (which
// holds the rounding half), chroma by its coefficients / 2^ChromaBits; both come out with
// FractionBits fraction bits. The chroma products are taken at the finer scale, once a chroma
// sample, so that the coarse 16-bit sums lose no more than rounding.
struct Coefficients {
    int yMul, yAdd, redV, greenU, greenV, blueU;
};

constexpr int ChromaBits = 10;

// BT.601, as the codecs of small AVI files mean it: the television range stretches 16 to 235
// (luma) and 16 to 240 (chroma) over the whole 0 to 255.
constexpr Coefficients TelevisionRange { 149, -596 + 16, 1634, -401, -832, 2066 };
constexpr Coefficients FullRange { 128, 16, 1436, -352, -731, 1815 };

struct Packing {
    int redLoss, redShift, greenLoss, greenShift, blueLoss, blueShift;
};

VECTOR_HELPER U8Lanes LoadBytes(const uint8_t* from)
{
    U8Lanes bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    return bytes;
}

VECTOR_HELPER I16Lanes LoadLanes(const int16_t* from)
{
    I16Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

VECTOR_HELPER void StoreLanes(int16_t* to, const I16Lanes& lanes) { std::memcpy(to, &lanes, sizeof lanes); }

// Half as many shares as lanes, each stood in two neighbouring lanes: the chroma of a row that
// has one sample for two pixels, widened as it is used rather than in a pass of its own.
VECTOR_HELPER I16Lanes LoadDoubled(const int16_t* from)
{
    using I16xHalf = int16_t __attribute__((vector_size(sizeof(I16Lanes) / 2)));
    I16xHalf half;
    std::memcpy(&half, from, sizeof half);
    return __builtin_shufflevector(half, half, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
}

// The shares of the pixels from x on, in a row of one share a pixel or, `Halved`, one for two.
template <bool Halved>
VECTOR_HELPER I16Lanes SharesAt(const int16_t* row, int x)
{
    if constexpr (Halved) return LoadDoubled(row + x / 2);
    return LoadLanes(row + x);
}

VECTOR_HELPER I16Lanes Clamp(const I16Lanes& sum)
{
    const I16Lanes zero {};
    const I16Lanes top = zero + SumTop;
    const I16Lanes above = sum < zero ? zero : sum;
    return above > top ? top : above;
}

int ClampScalar(int value) { return std::clamp(value, 0, 255); }

uint16_t PackScalar(int red, int green, int blue, const Packing& p)
{
    return static_cast<uint16_t>(((red >> p.redLoss) << p.redShift) | ((green >> p.greenLoss) << p.greenShift) |
                                 ((blue >> p.blueLoss) << p.blueShift));
}

// One row of chroma into each sample's red, green and blue share.
// Built twice, as the row functions below.
__attribute__((target_clones("avx2", "default"))) void ChromaShares(const uint8_t* __restrict u,
                                                                   const uint8_t* __restrict v, int samples,
                                                                   const Coefficients& c, int16_t* __restrict red,
                                                                   int16_t* __restrict green,
                                                                   int16_t* __restrict blue)
{
    constexpr int Half = 1 << (ChromaBits - FractionBits - 1);
    constexpr int Shift = ChromaBits - FractionBits;
    // A coefficient split into whole 2^-FractionBits steps and the remainder below them keeps
    // every product inside 16 bits and gives exactly what the 32-bit products below would.
    auto whole = [](int coefficient) { return static_cast<int16_t>(coefficient >> Shift); };
    auto rest = [](int coefficient) { return static_cast<int16_t>(coefficient & ((1 << Shift) - 1)); };
    int i = 0;
    for (; i + Lanes <= samples; i += Lanes) {
        const I16Lanes cu = __builtin_convertvector(LoadBytes(u + i), I16Lanes) - 128;
        const I16Lanes cv = __builtin_convertvector(LoadBytes(v + i), I16Lanes) - 128;
        StoreLanes(red + i, cv * whole(c.redV) + ((cv * rest(c.redV) + Half) >> Shift));
        StoreLanes(green + i, cu * whole(c.greenU) + cv * whole(c.greenV) +
                                  ((cu * rest(c.greenU) + cv * rest(c.greenV) + Half) >> Shift));
        StoreLanes(blue + i, cu * whole(c.blueU) + ((cu * rest(c.blueU) + Half) >> Shift));
    }
    for (; i < samples; ++i) {
        const int cu = u[i] - 128;
        const int cv = v[i] - 128;
        red[i] = static_cast<int16_t>((cv * c.redV + Half) >> Shift);
        green[i] = static_cast<int16_t>((cu * c.greenU + cv * c.greenV + Half) >> Shift);
        blue[i] = static_cast<int16_t>((cu * c.blueU + Half) >> Shift);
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

constexpr Packing Packing565 { 3, 11, 2, 5, 3, 0 };
constexpr Packing Packing555 { 3, 10, 3, 5, 3, 0 };

enum class Known { Rgb565, Rgb555, None };

// One row of pixels from its luma and its chroma shares, one share a pixel or, `Halved`, one
// for two. A layout known when compiling has its shifts made constants (a shift by a count
// held in a register costs twice as much on common machines); otherwise `given` says it.
template <Known Layout, bool Halved>
VECTOR_HELPER void LumaRowIn(const uint8_t* __restrict y, const int16_t* __restrict red,
                             const int16_t* __restrict green, const int16_t* __restrict blue, int width,
                             const Coefficients& c, const Packing& given, uint16_t* __restrict out)
{
    const Packing& p = Layout == Known::Rgb565 ? Packing565 : Layout == Known::Rgb555 ? Packing555 : given;
    int x = 0;
    for (; x + Lanes <= width; x += Lanes) {
        // At most 255 x 149 before the quarter, which an unsigned lane holds.
        const U16Lanes bytes = __builtin_convertvector(LoadBytes(y + x), U16Lanes);
        const U16Lanes scaled = (bytes * static_cast<uint16_t>(c.yMul)) >> 2;
        const I16Lanes luma = reinterpret_cast<I16Lanes>(scaled) + static_cast<int16_t>(c.yAdd);
        // Clamped before the fraction bits go, which saves a shift a channel.
        const U16Lanes r = reinterpret_cast<U16Lanes>(Clamp(luma + SharesAt<Halved>(red, x)));
        const U16Lanes g = reinterpret_cast<U16Lanes>(Clamp(luma + SharesAt<Halved>(green, x)));
        const U16Lanes b = reinterpret_cast<U16Lanes>(Clamp(luma + SharesAt<Halved>(blue, x)));
        const U16Lanes pixels = ((r >> (FractionBits + p.redLoss)) << p.redShift) |
                              ((g >> (FractionBits + p.greenLoss)) << p.greenShift) |
                              ((b >> (FractionBits + p.blueLoss)) << p.blueShift);
        std::memcpy(out + x, &pixels, sizeof pixels);
    }
    for (; x < width; ++x) {
        const int luma = ((y[x] * c.yMul) >> 2) + c.yAdd;
        const int share = Halved ? x / 2 : x;
        out[x] = PackScalar(ClampScalar((luma + red[share]) >> FractionBits),
                            ClampScalar((luma + green[share]) >> FractionBits),
                            ClampScalar((luma + blue[share]) >> FractionBits), p);
    }
}

using LumaRowFunction = void (*)(const uint8_t*, const int16_t*, const int16_t*, const int16_t*, int,
                                 const Coefficients&, const Packing&, uint16_t*);

// Each built twice: for machines with 256-bit integer vectors, which take the sixteen lanes
// in one go, and for the rest; the program picks one when it starts.
#define LUMA_ROW(name, known, halved)                                                                           \
    __attribute__((target_clones("avx2", "default"))) void name(                            \
        const uint8_t* __restrict y, const int16_t* __restrict red, const int16_t* __restrict green,            \
        const int16_t* __restrict blue, int width, const Coefficients& c, const Packing& p, uint16_t* __restrict out) \
    {                                                                                                           \
        LumaRowIn<known, halved>(y, red, green, blue, width, c, p, out);                                       \
    }
LUMA_ROW(LumaRow565, Known::Rgb565, false)
LUMA_ROW(LumaRow555, Known::Rgb555, false)
LUMA_ROW(LumaRowAny, Known::None, false)
LUMA_ROW(LumaRow565Halved, Known::Rgb565, true)
LUMA_ROW(LumaRow555Halved, Known::Rgb555, true)
LUMA_ROW(LumaRowAnyHalved, Known::None, true)
#undef LUMA_ROW

bool SamePacking(const Packing& a, const Packing& b)
{
    return a.redLoss == b.redLoss && a.redShift == b.redShift && a.greenLoss == b.greenLoss &&
           a.greenShift == b.greenShift && a.blueLoss == b.blueLoss && a.blueShift == b.blueShift;
}

template <int ShiftX>
void ConvertRows(const YuvPlanes& planes, int width, int height, const Coefficients& c, const Packing& p,
                 std::vector<int16_t>& chroma, uint8_t* pixels, int pitchBytes)
{
    // Chroma of half the width (4:2:0 and 4:2:2, what the game's videos are) is widened as the
    // rows use it; a quarter goes through rows of shares at pixel resolution.
    constexpr bool Halved = ShiftX == 1;
    const LumaRowFunction lumaRow = SamePacking(p, Packing565)   ? (Halved ? LumaRow565Halved : LumaRow565)
                                    : SamePacking(p, Packing555) ? (Halved ? LumaRow555Halved : LumaRow555)
                                                                 : (Halved ? LumaRowAnyHalved : LumaRowAny);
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
            if constexpr (ShiftX == 0 || Halved) {
                ChromaShares(u, v, samples, c, red, green, blue);
            } else {
                ChromaShares(u, v, samples, c, narrow, narrow + stride, narrow + 2 * stride);
                Widen<ShiftX>(narrow, samples, red);
                Widen<ShiftX>(narrow + stride, samples, green);
                Widen<ShiftX>(narrow + 2 * stride, samples, blue);
            }
        }
        lumaRow(planes.y + static_cast<ptrdiff_t>(row) * planes.yPitch, red, green, blue, width, c, p,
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
