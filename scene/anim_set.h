// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/tga.h"

class Bitmap;
class Parser;

// One stretch of an animation mode: frames first to last at `speed` frames a second (negative
// when it runs backwards), played `repeat` times (0 or less: for ever) before the next chunk.
// A chunk whose first frame is negative ends the mode's list.
struct AnimChunk {
    int16_t first = -1;
    int16_t last = -1;
    int16_t speed = -1;
    int16_t repeat = -1;
};

// A named animation of a sprite: walk, jump, burn...
struct AnimMode {
    static constexpr int MaxChunks = 8;
    std::string name;
    std::array<AnimChunk, MaxChunks> chunks;
};

// A frame that an animation file lists: the picture's name and the key colour that transparent
// pixels of a 32-bit picture get when it is loaded.
struct AnimFrameSource {
    std::string bitmapName;
    TgaColor keyColor = DefaultTgaKeyColor;
};

// The contents of one animation file (.anm): its frames, numbered from 0 in file order, and
// up to 8 named modes. The file is a script of entries:
//
//     (speed 12)                                   speed of the implicit "default" mode
//     (bmp "hero\\stand" (ckey 255 0 255))         one frame, with its own key colour
//     (bmp_mask 1 8 "hero\\walk%02d")              frames hero\walk01 .. hero\walk08
//     (anim "walk" (loop 1 8 12 0))                a mode: chunks of first, last, speed, repeat
//
// When no mode is called "default", one is added that loops over all frames at `speed`.
class AnimSet {
public:
    static constexpr int MaxModes = 8;
    // A file may define one mode less, so that "default" always has a place.
    static constexpr int MaxFileModes = MaxModes - 1;
    static constexpr size_t MaxModeNameLength = 31;
    // More frames than any animation needs; a file asking for more is refused rather than
    // filling the memory.
    static constexpr int MaxFrames = 4096;
    // The widest number a bmp_mask pattern may print.
    static constexpr int MaxPatternWidth = 64;

    AnimSet() = default;
    ~AnimSet();
    AnimSet(const AnimSet&) = delete;
    AnimSet& operator=(const AnimSet&) = delete;

    // Reads the animation file at `path` (named in messages as `path`) and loads its frames
    // from the bitmap cache, after releasing the frames held before. Modes named in the file
    // are rewritten from their first chunk, later chunks keep what they held; other modes stay.
    // Throws Exception with the file's own messages and the bitmap errors.
    void Load(const std::string& path);
    // Only the reading: fills the modes and lists the frames, touching no bitmap. The parser
    // is open on the file; `path` names it in messages.
    std::vector<AnimFrameSource> Read(Parser& parser, const std::string& path);
    // Gives every frame back to the bitmap cache.
    void ReleaseFrames();

    // The first mode of that name, letter case aside, or -1.
    int FindMode(std::string_view name) const;
    int ModeCount() const { return modeCount; }
    const AnimMode& Mode(int index) const { return modes[index]; }
    int FrameCount() const { return static_cast<int>(frames.size()); }
    const Bitmap* Frame(int index) const { return frames[index]; }

private:
    void ReadFrame(Parser& parser, const std::string& bitmapName, std::vector<AnimFrameSource>& sources,
                   const std::string& path);
    void ReadMode(Parser& parser, const std::string& path);
    void AddDefaultMode(int frameCount, int speed, const std::string& path);

    std::array<AnimMode, MaxModes> modes;
    int modeCount = 0;
    std::vector<Bitmap*> frames;
};

// Formats a bmp_mask name pattern with one frame number. The pattern must hold exactly one
// integer conversion ("%d", "%02d", "%3i", "%x"...: flags, width and precision allowed, no
// "*" and no length modifier) and may hold "%%"; anything else throws Exception naming `path`.
std::string FormatFramePattern(const std::string& pattern, int number, const std::string& path);
// Throws the same Exception when the pattern is not one FormatFramePattern accepts.
void CheckFramePattern(const std::string& pattern, const std::string& path);
