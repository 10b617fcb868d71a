// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstring>

// Eight 16-bit pixels at once, for the loops the compiler does not turn into vector code by
// itself (reversed rows, runs that end at the first different pixel). Plain GCC/Clang vector
// extensions: SSE2 on x86-64, NEON on ARM, scalar code elsewhere.
namespace pixel_vector {

constexpr int Lanes = 8;
typedef uint16_t Pixels __attribute__((vector_size(16)));
typedef uint32_t PixelPairs __attribute__((vector_size(16)));
// The same eight pixels anywhere in a row (no alignment beyond the pixel's own).
typedef uint16_t UnalignedPixels __attribute__((vector_size(16), aligned(2), may_alias));

inline Pixels Load(const uint16_t* from) { return *reinterpret_cast<const UnalignedPixels*>(from); }

inline void Store(uint16_t* to, Pixels pixels) { *reinterpret_cast<UnalignedPixels*>(to) = pixels; }

inline Pixels Splat(uint16_t value) { return Pixels {} + value; }

// Swaps the pixels of each pair, then the pairs: two shifts and one shuffle, where a direct
// eight-lane shuffle would be taken apart pixel by pixel on plain SSE2.
inline Pixels Reverse(Pixels pixels)
{
    PixelPairs pairs = reinterpret_cast<PixelPairs>(pixels);
    pairs = (pairs << 16) | (pairs >> 16);
    return reinterpret_cast<Pixels>(__builtin_shufflevector(pairs, pairs, 3, 2, 1, 0));
}

// All lanes set where the pixels equal `value`.
inline Pixels Equal(Pixels pixels, Pixels value) { return reinterpret_cast<Pixels>(pixels == value); }

inline bool All(Pixels mask)
{
    uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] & halves[1]) == ~uint64_t { 0 };
}

inline bool None(Pixels mask)
{
    uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

} // namespace pixel_vector
