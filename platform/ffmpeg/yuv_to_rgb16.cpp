// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ffmpeg/yuv_to_rgb16.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define YUV_ROWS_AVX2 1
#endif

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

#ifdef YUV_ROWS_AVX2
// The two rows of 5-6-5 pixels that share a row of half-width chroma (4:2:0, what the game's
// videos are; with 4:2:2 each row goes alone), written by hand for machines with 256-bit
// integer vectors: the shares of sixteen chroma samples are worked out once, in registers, for
// the thirty-two pixels of both rows, never stored and never widened twice. It gives exactly
// what the rows above give.
//
// The sums are clamped by saturation, two steps a channel: each share carries the luma
// offset and SaturationLift, so that a signed saturating add of the luma stops exactly where
// the sum passes SumTop, and an unsigned saturating subtraction of the lift stops at zero.
constexpr int SaturationLift = 0x7FFF - SumTop;

// The least and the most a share plus the luma offset comes to, over every chroma sample.
// Each share grows or shrinks steadily with u and with v, so the corners bound it.
struct ShareRange {
    int least, most;
};

constexpr ShareRange ShareSumRange(const Coefficients& c)
{
    constexpr int Shift = ChromaBits - FractionBits;
    constexpr int Half = 1 << (Shift - 1);
    ShareRange range { 1 << 20, -(1 << 20) };
    for (const int cu : { -128, 127 }) {
        for (const int cv : { -128, 127 }) {
            for (const int share : { (cv * c.redV + Half) >> Shift, (cu * c.greenU + cv * c.greenV + Half) >> Shift,
                                     (cu * c.blueU + Half) >> Shift }) {
                range.least = std::min(range.least, c.yAdd + share);
                range.most = std::max(range.most, c.yAdd + share);
            }
        }
    }
    return range;
}

// A lifted share fits a signed lane, and so that the add never wraps below zero, the
// least lifted share plus the least luma (zero) stays above it.
constexpr bool LiftFits(const Coefficients& c)
{
    const ShareRange range = ShareSumRange(c);
    return SaturationLift + range.most <= 0x7FFF && SaturationLift + range.least >= 0;
}
static_assert(LiftFits(TelevisionRange) && LiftFits(FullRange));

// The samples go into the products as they are, 0 to 255, rather than less 128: 128 times a
// coefficient is a whole number of the shares' steps, taken off afterwards with the lift.
constexpr int CentreSteps = 128 >> (ChromaBits - FractionBits);
static_assert(CentreSteps << (ChromaBits - FractionBits) == 128);
// Red and blue each take one product: (sample * coefficient + Half) >> Shift is a rounding high
// multiply of (sample << 7) by (coefficient << 3), both of which fit a signed lane.
constexpr int SampleLift = 7;
constexpr int CoefficientLift = 15 - (ChromaBits - FractionBits) - SampleLift;
static_assert((255 << SampleLift) <= 0x7FFF && (TelevisionRange.blueU << CoefficientLift) <= 0x7FFF &&
              (TelevisionRange.redV << CoefficientLift) <= 0x7FFF && (FullRange.blueU << CoefficientLift) <= 0x7FFF &&
              (FullRange.redV << CoefficientLift) <= 0x7FFF);

constexpr int PairStep = 32;

// What every step of a row pair uses, set up once a call.
struct Avx2Constants {
    __m256i redV, blueU, greenUWhole, greenVWhole, greenURest, greenVRest, half, redLift, greenLift, blueLift, lumaMul,
        saturationLift, redMask, greenMask;
};

__attribute__((target("avx2"), always_inline)) inline __m256i Avx2Lanes(int value)
{
    return _mm256_set1_epi16(static_cast<int16_t>(value));
}

__attribute__((target("avx2"))) inline Avx2Constants MakeAvx2Constants(const Coefficients& c)
{
    constexpr int Shift = ChromaBits - FractionBits;
    const auto lanes = Avx2Lanes;
    return {
        lanes(c.redV << CoefficientLift),
        lanes(c.blueU << CoefficientLift),
        // Green adds two products, so it keeps the split of ChromaShares.
        lanes(c.greenU >> Shift),
        lanes(c.greenV >> Shift),
        lanes(c.greenU & ((1 << Shift) - 1)),
        lanes(c.greenV & ((1 << Shift) - 1)),
        lanes(1 << (Shift - 1)),
        lanes(SaturationLift + c.yAdd - CentreSteps * c.redV),
        lanes(SaturationLift + c.yAdd - CentreSteps * (c.greenU + c.greenV)),
        lanes(SaturationLift + c.yAdd - CentreSteps * c.blueU),
        // Luma bytes come in as y << 8: a high multiply by yMul << 6 is (y * yMul) >> 2.
        lanes(c.yMul << 6),
        lanes(SaturationLift),
        lanes(0xF800),
        lanes(0x07E0),
    };
}

// Sixteen pixels' 5-6-5 values from their luma (as y << 8) and their lifted shares.
__attribute__((target("avx2"), always_inline)) inline __m256i Pixels565Avx2(__m256i lumaBytes, __m256i red,
                                                                           __m256i green, __m256i blue,
                                                                           const Avx2Constants& k)
{
    const __m256i luma = _mm256_mulhi_epu16(lumaBytes, k.lumaMul);
    const __m256i r = _mm256_subs_epu16(_mm256_adds_epi16(luma, red), k.saturationLift);
    const __m256i g = _mm256_subs_epu16(_mm256_adds_epi16(luma, green), k.saturationLift);
    const __m256i b = _mm256_subs_epu16(_mm256_adds_epi16(luma, blue), k.saturationLift);
    // Each channel's top bits straight into their place: red's 5 of 13 at 11, green's 6 at 5,
    // blue's 5 at 0.
    const __m256i redBits = _mm256_and_si256(_mm256_slli_epi16(r, 3), k.redMask);
    const __m256i greenBits = _mm256_and_si256(_mm256_srli_epi16(g, 2), k.greenMask);
    return _mm256_or_si256(_mm256_or_si256(redBits, greenBits), _mm256_srli_epi16(b, 8));
}

// Thirty-two pixels held as the 256-bit unpacking leaves them: 0-7 and 16-23 (`low`), 8-15 and
// 24-31 (`high`). Stored a half at a time, which puts them in order without a shuffle: the
// store of an upper half takes no arithmetic port.
__attribute__((target("avx2"), always_inline)) inline void StoreInOrder(__m256i low, __m256i high, uint16_t* out)
{
    auto* eight = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(eight, _mm256_castsi256_si128(low));
    _mm_storeu_si128(eight + 1, _mm256_castsi256_si128(high));
    _mm_storeu_si128(eight + 2, _mm256_extracti128_si256(low, 1));
    _mm_storeu_si128(eight + 3, _mm256_extracti128_si256(high, 1));
}

// Thirty-two pixels of one row.
__attribute__((target("avx2"), always_inline)) inline void Row565Avx2(const uint8_t* y, const __m256i shares[6],
                                                                     const Avx2Constants& k, uint16_t* out)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    const __m256i zero = _mm256_setzero_si256();
    StoreInOrder(Pixels565Avx2(_mm256_unpacklo_epi8(zero, bytes), shares[0], shares[1], shares[2], k),
                 Pixels565Avx2(_mm256_unpackhi_epi8(zero, bytes), shares[3], shares[4], shares[5], k), out);
}

// The red, green and blue shares of sixteen chroma samples, each less its centre (the samples
// go in as they are, the centre comes off with the lift).
struct ChromaProducts {
    __m256i red, green, blue;
};

__attribute__((target("avx2"), always_inline)) inline ChromaProducts ChromaProductsAvx2(const uint8_t* u,
                                                                                      const uint8_t* v,
                                                                                      const Avx2Constants& k)
{
    constexpr int Shift = ChromaBits - FractionBits;
    const __m256i uSamples = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u)));
    const __m256i vSamples = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v)));
    const __m256i red = _mm256_mulhrs_epi16(_mm256_slli_epi16(vSamples, SampleLift), k.redV);
    const __m256i blue = _mm256_mulhrs_epi16(_mm256_slli_epi16(uSamples, SampleLift), k.blueU);
    const __m256i greenRest =
        _mm256_add_epi16(_mm256_mullo_epi16(uSamples, k.greenURest), _mm256_mullo_epi16(vSamples, k.greenVRest));
    const __m256i greenWhole =
        _mm256_add_epi16(_mm256_mullo_epi16(uSamples, k.greenUWhole), _mm256_mullo_epi16(vSamples, k.greenVWhole));
    const __m256i green = _mm256_add_epi16(greenWhole, _mm256_srai_epi16(_mm256_add_epi16(greenRest, k.half), Shift));
    return { red, green, blue };
}

// Converts the first whole steps of thirty-two pixels of a row and, unless it is null, of the
// row below it; returns how many pixels of a row that was, for the rows above to finish.
__attribute__((target("avx2"))) int RowPair565Avx2(const uint8_t* first, const uint8_t* second, const uint8_t* u,
                                                   const uint8_t* v, int width, const Coefficients& c,
                                                   uint16_t* firstOut, uint16_t* secondOut)
{
    const Avx2Constants k = MakeAvx2Constants(c);
    int x = 0;
    for (; x + PairStep <= width; x += PairStep) {
        const ChromaProducts products = ChromaProductsAvx2(u + x / 2, v + x / 2, k);
        const __m256i liftedRed = _mm256_add_epi16(products.red, k.redLift);
        const __m256i liftedGreen = _mm256_add_epi16(products.green, k.greenLift);
        const __m256i liftedBlue = _mm256_add_epi16(products.blue, k.blueLift);
        // Each sample stood in two lanes, in the order the luma unpacks to.
        const __m256i shares[6] = {
            _mm256_unpacklo_epi16(liftedRed, liftedRed),   _mm256_unpacklo_epi16(liftedGreen, liftedGreen),
            _mm256_unpacklo_epi16(liftedBlue, liftedBlue), _mm256_unpackhi_epi16(liftedRed, liftedRed),
            _mm256_unpackhi_epi16(liftedGreen, liftedGreen), _mm256_unpackhi_epi16(liftedBlue, liftedBlue),
        };
        Row565Avx2(first + x, shares, k, firstOut + x);
        if (second) Row565Avx2(second + x, shares, k, secondOut + x);
    }
    return x;
}

// Full range in bytes. Its luma is exactly y whole steps, and its offset is just the rounding
// half, so a channel is y plus the share rounded to a whole step, clamped to 0..255: exactly
// what the sixteen-bit lanes give, thirty-two pixels an instruction instead of sixteen.
// Unsigned bytes clamp by saturation when the share is split into what it adds and what it
// takes away, one of them naught.
static_assert(FullRange.yMul == 4 << FractionBits && FullRange.yAdd == 1 << (FractionBits - 1));

// A channel's share of thirty-two pixels, each chroma sample stood in two neighbouring bytes.
struct ByteShare {
    __m256i adds, takes;
};

// The masks that put 8-bit red, green and blue into the high and low bytes of 5-6-5 pixels.
struct ByteMasks {
    __m256i redHigh, greenHigh, greenLow, blueLow;
};

// A share rounded to whole steps, its centre taken off by `offset`.
__attribute__((target("avx2"), always_inline)) inline __m256i WholeShare(__m256i share, __m256i offset)
{
    return _mm256_srai_epi16(_mm256_add_epi16(share, offset), FractionBits);
}

// Sixteen whole shares (16-bit lanes, in order) split and doubled into bytes in pixel order.
__attribute__((target("avx2"), always_inline)) inline ByteShare SplitShare(__m256i share)
{
    // Lane by lane: the eight adds then the eight takes of chroma samples 0-7, then of 8-15.
    const __m256i both = _mm256_packus_epi16(share, _mm256_sub_epi16(_mm256_setzero_si256(), share));
    return { _mm256_unpacklo_epi8(both, both), _mm256_unpackhi_epi8(both, both) };
}

__attribute__((target("avx2"), always_inline)) inline __m256i AddShare(__m256i luma, const ByteShare& share)
{
    return _mm256_subs_epu8(_mm256_adds_epu8(luma, share.adds), share.takes);
}

// Thirty-two pixels of one row from their full-range luma and their byte shares.
__attribute__((target("avx2"), always_inline)) inline void Row565Bytes(const uint8_t* y, const ByteShare shares[3],
                                                                      const ByteMasks& m, uint16_t* out)
{
    const __m256i luma = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    const __m256i r = AddShare(luma, shares[0]);
    const __m256i g = AddShare(luma, shares[1]);
    const __m256i b = AddShare(luma, shares[2]);
    // Shifting pairs of bytes moves bits across into the neighbour; the masks drop them.
    const __m256i high = _mm256_or_si256(_mm256_and_si256(r, m.redHigh),
                                         _mm256_and_si256(_mm256_srli_epi16(g, 5), m.greenHigh));
    const __m256i low = _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(g, 3), m.greenLow),
                                        _mm256_and_si256(_mm256_srli_epi16(b, 3), m.blueLow));
    StoreInOrder(_mm256_unpacklo_epi8(low, high), _mm256_unpackhi_epi8(low, high), out);
}

// As RowPair565Avx2, for pictures of full range. Its coefficients are known when compiling,
// which drops a product by naught from green.
__attribute__((target("avx2"))) int RowPair565FullRangeAvx2(const uint8_t* first, const uint8_t* second,
                                                            const uint8_t* u, const uint8_t* v, int width,
                                                            uint16_t* firstOut, uint16_t* secondOut)
{
    constexpr Coefficients c = FullRange;
    const Avx2Constants k = MakeAvx2Constants(c);
    const auto lanes = Avx2Lanes;
    // The centre and the rounding half, taken off and added before the fraction bits go.
    const __m256i redOffset = lanes(c.yAdd - CentreSteps * c.redV);
    const __m256i greenOffset = lanes(c.yAdd - CentreSteps * (c.greenU + c.greenV));
    const __m256i blueOffset = lanes(c.yAdd - CentreSteps * c.blueU);
    const ByteMasks m { _mm256_set1_epi8(static_cast<char>(0xF8)), _mm256_set1_epi8(0x07),
                        _mm256_set1_epi8(static_cast<char>(0xE0)), _mm256_set1_epi8(0x1F) };
    int x = 0;
    for (; x + PairStep <= width; x += PairStep) {
        const ChromaProducts products = ChromaProductsAvx2(u + x / 2, v + x / 2, k);
        const ByteShare shares[3] = { SplitShare(WholeShare(products.red, redOffset)),
                                      SplitShare(WholeShare(products.green, greenOffset)),
                                      SplitShare(WholeShare(products.blue, blueOffset)) };
        Row565Bytes(first + x, shares, m, firstOut + x);
        if (second) Row565Bytes(second + x, shares, m, secondOut + x);
    }
    return x;
}
#endif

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

#ifdef YUV_ROWS_AVX2
// Half-width chroma into 5-6-5 pixels on a machine with 256-bit integer vectors: rows that
// share a row of chroma go through the hand-written pair above, and the last pixels of each
// row, fewer than a step, through the rows every machine has.
void ConvertRowPairs565Avx2(const YuvPlanes& planes, int width, int height, const Coefficients& c,
                            std::vector<int16_t>& chroma, uint8_t* pixels, int pitchBytes)
{
    const int samples = (width + 1) >> 1;
    const size_t stride = static_cast<size_t>(samples << 1) + Lanes;
    int16_t* red = chroma.data();
    int16_t* green = red + stride;
    int16_t* blue = green + stride;
    const bool fullRange = c.yMul == FullRange.yMul;
    auto lumaRow = [&](int row) { return planes.y + static_cast<ptrdiff_t>(row) * planes.yPitch; };
    auto outRow = [&](int row) {
        return reinterpret_cast<uint16_t*>(pixels + static_cast<ptrdiff_t>(row) * pitchBytes);
    };
    for (int row = 0; row < height;) {
        const int chromaRow = row >> planes.chromaShiftY;
        const bool paired = row + 1 < height && (row + 1) >> planes.chromaShiftY == chromaRow;
        const uint8_t* u = planes.u + static_cast<ptrdiff_t>(chromaRow) * planes.uPitch;
        const uint8_t* v = planes.v + static_cast<ptrdiff_t>(chromaRow) * planes.vPitch;
        const uint8_t* second = paired ? lumaRow(row + 1) : nullptr;
        uint16_t* secondOut = paired ? outRow(row + 1) : nullptr;
        const int done = fullRange ? RowPair565FullRangeAvx2(lumaRow(row), second, u, v, width, outRow(row), secondOut)
                                   : RowPair565Avx2(lumaRow(row), second, u, v, width, c, outRow(row), secondOut);
        const int rows = paired ? 2 : 1;
        if (done < width) {
            ChromaShares(u + done / 2, v + done / 2, samples - done / 2, c, red, green, blue);
            for (int k = row; k < row + rows; ++k)
                LumaRow565Halved(lumaRow(k) + done, red, green, blue, width - done, c, Packing565, outRow(k) + done);
        }
        row += rows;
    }
}

// Whether the hand-written pairs of rows serve this picture on this machine.
bool RowPairsServe(const YuvPlanes& planes, const Packing& p)
{
    return planes.chromaShiftX == 1 && SamePacking(p, Packing565) && __builtin_cpu_supports("avx2");
}
#endif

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
#ifdef YUV_ROWS_AVX2
    if (RowPairsServe(planes, p)) {
        ConvertRowPairs565Avx2(planes, width, height, c, chroma, bytes, pitchBytes);
        return;
    }
#endif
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
