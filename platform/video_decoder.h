// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The video stream of a file as the game times it: frames per second = rate / scale, frames
// numbered from `start` for `length` frames, each width x height pixels.
struct VideoStreamInfo {
    int rate = 0;
    int scale = 0;
    int start = 0;
    int length = 0;
    int width = 0;
    int height = 0;
};

// The 16-bit pixel layout a decoder writes: each channel keeps its top 8 - loss bits, its
// lowest bit at `shift` (5-6-5 by default).
struct VideoPixelLayout {
    int redLoss = 3, redShift = 11;
    int greenLoss = 2, greenShift = 5;
    int blueLoss = 3, blueShift = 0;
    bool operator==(const VideoPixelLayout&) const = default;
};

// Where a decoder writes a frame: Info().height rows of Info().width pixels, top row first,
// rows `pitchBytes` apart (even, at least two bytes a pixel), in `layout`.
struct VideoFrameTarget {
    uint16_t* pixels = nullptr;
    int pitchBytes = 0;
    VideoPixelLayout layout;
};

// Why a video could not be opened.
enum class VideoOpenError {
    None,
    NoStream,  // no such file, or no video stream in it
    NoDecoder, // the stream's codec cannot be decoded
    NoInfo,    // the stream does not say its frame size or length
    NoLibrary, // the video decoder's library cannot be loaded: no video can be shown
};

// Decodes the first video stream of one file, frame by frame in any order. Closing the
// decoder (destroying it) frees everything it holds.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual const VideoStreamInfo& Info() const = 0;
    // Decodes frame `index` and converts it straight into `target`, in one pass. False when
    // the frame cannot be decoded; the target's pixels are then left as they were, and any
    // frame may be asked for next.
    virtual bool DecodeFrame(int index, const VideoFrameTarget& target) = 0;
};
