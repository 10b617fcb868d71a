// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes CAN animations, the palette frame animations that canners paint into a scene's
// background. Two levels: exact runs, for tests that need a particular byte layout, and whole
// pictures, which the writer turns into a first frame that paints the rectangle and delta
// frames that paint only what changed.

struct CanColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const CanColor&) const = default;
};

using CanPalette = std::array<CanColor, 256>;

struct CanHeader {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int frameCount = 0;
    int framesPerSecond = 0;
};

// One run of a frame as stored: skip pixels, then paint these palette indices.
struct CanRun {
    int skip = 0;
    std::vector<uint8_t> pixels;
    // A count other than the number of pixels, to make damaged files; -1 means pixels.size().
    int countOverride = -1;
};

struct CanRawFrame {
    CanPalette palette {};
    std::vector<CanRun> runs;
};

// The file exactly as given: header (frameCount as written, whatever the frames say), then each
// frame's palette, runs and end marker. For tests of the reader.
std::vector<uint8_t> EncodeCanRaw(const CanHeader& header, const std::vector<CanRawFrame>& frames);

// A frame as a picture: palette indices of the whole rectangle, top row first.
struct CanPicture {
    CanPalette palette {};
    std::vector<uint8_t> pixels;
};

struct CanMovie {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int framesPerSecond = 15;
    std::vector<CanPicture> frames;
};

struct CanEncodeOptions {
    // Delta frames paint only the pixels whose colour changed since the frame before; off,
    // every frame paints the whole rectangle.
    bool delta = true;
    // Unchanged stretches shorter than this are painted over rather than skipped: a run costs
    // eight bytes of header, so skipping a few pixels saves nothing.
    int minimumSkip = 8;
};

// Encodes pictures into a file. Throws Exception for a rectangle of no size, a frame whose
// pixel count does not match it, or a negative frame rate.
std::vector<uint8_t> EncodeCan(const CanMovie& movie, const CanEncodeOptions& options = {});

// Writes bytes to `path`; throws Exception naming the path when it cannot be written.
void WriteCanFile(const std::string& path, const std::vector<uint8_t>& bytes);
