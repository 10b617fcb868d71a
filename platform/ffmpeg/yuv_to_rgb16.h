// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "platform/video_decoder.h"

// Three 8-bit planes of a decoded picture: luma at full size, the two chroma planes shrunk by
// 2^chromaShiftX across and 2^chromaShiftY down (0, 1 or 2 each), rows `...Pitch` bytes apart.
struct YuvPlanes {
    const uint8_t* y = nullptr;
    const uint8_t* u = nullptr;
    const uint8_t* v = nullptr;
    int yPitch = 0;
    int uPitch = 0;
    int vPitch = 0;
    int chromaShiftX = 0;
    int chromaShiftY = 0;
    // Full range (0 to 255, as JPEG codes it) rather than the television range of 16 to 235.
    bool fullRange = false;
};

// Turns planar YUV pictures (BT.601 colours) into 16-bit pixels of any channel layout in one
// pass, straight into the destination rows. Sixteen pixels at a time in 16-bit lanes: the
// colour sums are kept in fixed point with five fraction bits, which is finer than the five
// or six bits a channel keeps. On machines with 256-bit vectors, pictures with chroma half as
// wide (4:2:0 as the game's videos are, or 4:2:2) go into 5-6-5 thirty-two pixels a step, two
// rows at a time where they share a row of chroma, which is worked out once for both; those of
// full range (JPEG's, so MJPEG videos) go in bytes, thirty-two pixels an instruction, which
// gives exactly the same pixels. The rows of chroma it works from are kept between frames, so
// a frame allocates nothing once the first of its size was converted.
class YuvToRgb16 {
public:
    // False for a shape it does not convert (shifts above 2, a size of nothing, a layout with
    // a channel of more than eight bits).
    static bool Supports(const YuvPlanes& planes, int width, int height, const VideoPixelLayout& layout);
    // Writes width x height pixels at `pixels`, rows `pitchBytes` apart, top row first.
    void Convert(const YuvPlanes& planes, int width, int height, const VideoPixelLayout& layout, uint16_t* pixels,
                 int pitchBytes);

private:
    // Each pixel's red, green and blue share of its chroma, for one row.
    std::vector<int16_t> chroma;
};
