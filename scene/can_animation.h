// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Surface;

// A CAN animation file (data_demo\can\<name>.can): a rectangle of a picture animated by
// palette frames that paint over what the rectangle already shows. Little-endian, no padding:
//
//     header     six int32: width, height, x, y, frame count, frames per second
//     frame...   768 bytes of palette (256 x red, green, blue), then runs:
//                int32 skip, int32 count, count palette indices; a pair with both values
//                negative ends the frame
//
// The cursor walks the rectangle row by row from its top-left corner: a skip moves it on, a
// run paints, and it wraps to the next row at the rectangle's width. Every frame is checked
// when the file is read, so decoding trusts what it holds.
class CanAnimation {
public:
    static constexpr size_t HeaderSize = 24;
    static constexpr int PaletteEntries = 256;
    static constexpr size_t PaletteSize = PaletteEntries * 3;
    static constexpr size_t RunHeaderSize = 8;

    // Reads and checks the file. Throws Exception: "CAN animation not found: <path>!" when it
    // cannot be opened, "Not enough memory!" when it does not fit in memory, and a text naming
    // the path and the fault when it is damaged (see Parse).
    void Load(const std::string& path);
    // Checks and keeps the bytes of a file; `path` names it in the errors. A damaged file (cut
    // short, a rectangle of no size, a negative frame count or rate, more frames than the data
    // holds, a negative skip or count, a run past the rectangle's last pixel) throws Exception
    // and leaves nothing loaded.
    void Parse(std::vector<uint8_t> bytes, const std::string& path);
    void Clear();

    bool Loaded() const { return !data.empty(); }
    int Width() const { return width; }
    int Height() const { return height; }
    int X() const { return x; }
    int Y() const { return y; }
    int FrameCount() const { return frameCount; }
    int FramesPerSecond() const { return framesPerSecond; }
    size_t Size() const { return data.size(); }

    // True when the rectangle lies wholly inside a picture of that size.
    bool FitsInside(int surfaceWidth, int surfaceHeight) const;
    // Paints frame `index` (0 is the first) over `target`, whose palette is converted to the
    // display's pixel layout. Nothing happens for an index outside the frames or a target
    // that the rectangle does not fit. Allocates nothing.
    void DecodeFrame(int index, Surface& target) const;

private:
    void CheckFrames(const std::string& path);

    std::vector<uint8_t> data;
    // Where each frame's palette begins in `data`.
    std::vector<size_t> frameOffsets;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int frameCount = 0;
    int framesPerSecond = 0;
};
