// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "scene/can_animation.h"
#include "scene/can_test_support.h"
#include "base/exception.h"
#include "support/temp_dir.h"

namespace {

using namespace can_art;
using Rows = std::vector<std::string>;

// Feeds CAN animations built in memory to the parser and frame decoder, and loads others from a
// temporary folder. Good animations are decoded onto a Surface that Read turns into rows of
// letters, so each expected result is a small picture. Damaged bytes go through ParseError, which
// hands back the exception's text, or "no error" if the parse succeeds, and checks that a refused
// file leaves the animation unloaded.
std::string ParseError(const std::vector<uint8_t>& bytes)
{
    CanAnimation animation;
    try {
        animation.Parse(bytes, "can/test.can");
    } catch (const Exception& e) {
        EXPECT_FALSE(animation.Loaded()) << "a refused file leaves nothing loaded";
        return e.Text();
    }
    return "no error";
}

// A 4x3 rectangle at 1,1 of a 6x5 picture, frames decoded one after the other over black.
TEST(CanAnimation, FramesPaintTheirRunsRowByRow)
{
    struct Case {
        const char* name;
        std::vector<CanRawFrame> frames;
        Rows expected;
    };
    // Shared by most cases; the one that checks palettes per frame builds its own, where the index
    // White stands for red.
    const CanPalette palette = Palette();
    // Skips and runs count pixels of the rectangle, not of the picture. In the first case a skip
    // of 2 and four reds cover rectangle pixels 2 to 5: columns 2 and 3 of row 0, then columns 0
    // and 1 of row 1. The offset 1,1 moves them to picture columns 3 and 4 of row 1 and columns 1
    // and 2 of row 2. A later skip counts from the end of the run before it.
    const Case cases[] = {
        { "a run across a row end goes on at the next row's first column",
          { CanRawFrame { palette, { CanRun { 2, { Red, Red, Red, Red } } } } },
          { "......", "...RR.", ".RR...", "......", "......" } },
        { "a skip over several rows",
          { CanRawFrame { palette, { CanRun { 9, { Green } } } } },
          { "......", "......", "......", "..G...", "......" } },
        { "several runs in one frame, one of no pixels",
          { CanRawFrame { palette, { CanRun { 0, { Red } }, CanRun { 0, {} }, CanRun { 2, { Blue } }, CanRun { 7, { White } } } } },
          { "......", ".R..B.", "......", "....W.", "......" } },
        { "a delta frame keeps what it skips",
          { Filled(12, White), CanRawFrame { palette, { CanRun { 5, { Blue, Blue } } } } },
          { "......", ".WWWW.", ".WBBW.", ".WWWW.", "......" } },
        { "each frame converts its own palette",
          { Filled(12, White),
            CanRawFrame { [] { CanPalette p {}; p[White] = CanColor { 255, 0, 0 }; return p; }(), { CanRun { 11, { White } } } } },
          { "......", ".WWWW.", ".WWWW.", ".WWWR.", "......" } },
        { "a skip off the end paints nothing",
          { CanRawFrame { palette, { CanRun { 0, { Red } }, CanRun { 1000, {} } } } },
          { "......", ".R....", "......", "......", "......" } },
    };
    for (const Case& c : cases) {
        // Width, height, left, top, frame count and frame rate, in that order. The count comes
        // from the list, so header and data agree.
        CanHeader header { 4, 3, 1, 1, static_cast<int>(c.frames.size()), 15 };
        CanAnimation animation;
        animation.Parse(EncodeCanRaw(header, c.frames), "test.can");
        Surface picture(6, 5);
        // The frames share one surface and must be decoded in order, because a delta frame leaves
        // skipped pixels as the frame before painted them.
        for (int i = 0; i < animation.FrameCount(); ++i) animation.DecodeFrame(i, picture);
        EXPECT_EQ(Read(picture), c.expected) << c.name;
    }
}

TEST(CanAnimation, DamagedFilesAreRefusedWithTheirFault)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    const CanRawFrame one = Filled(12, Red);
    auto file = [](CanHeader header, std::vector<CanRawFrame> frames) { return EncodeCanRaw(header, frames); };
    std::vector<uint8_t> cutInPalette = file({ 4, 3, 0, 0, 1, 15 }, { one });
    // Keeps 124 bytes, enough for the header but not for the first palette, so the fault must be
    // reported for frame 1.
    cutInPalette.resize(24 + 100);
    std::vector<uint8_t> cutInEndMarker = file({ 4, 3, 0, 0, 1, 15 }, { one });
    // One missing byte is enough for a refusal, although every pixel of the frame is still there.
    cutInEndMarker.pop_back();
    // Each file has one fault to find, and messages count frames from 1. The run past the
    // rectangle starts at pixel 10 and needs 13 of the 12 pixels. The last case adds two skips of
    // 0x7fffffff, whose sum no longer fits a signed 32-bit int, so a wrapped position must not let
    // the red pixel pass as inside.
    const Case cases[] = {
        { "shorter than the header", std::vector<uint8_t>(10), "10 bytes, shorter than its header" },
        { "no width", file({ 0, 3, 0, 0, 0, 15 }, {}), "its rectangle is 0x3" },
        { "negative height", file({ 4, -3, 0, 0, 0, 15 }, {}), "its rectangle is 4x-3" },
        { "negative frame count", file({ 4, 3, 0, 0, -1, 15 }, {}), "-1 frames" },
        { "negative frame rate", file({ 4, 3, 0, 0, 1, -5 }, { one }), "-5 frames per second" },
        { "more frames than the data holds", file({ 4, 3, 0, 0, 3, 15 }, { one, one }), "ends inside frame 3 of 3" },
        { "cut inside a palette", cutInPalette, "ends inside frame 1 of 1" },
        { "cut inside the end marker", cutInEndMarker, "ends inside frame 1 of 1" },
        { "a run longer than the data", file({ 4, 3, 0, 0, 1, 15 }, { CanRawFrame { Palette(), { CanRun { 0, { Red }, 5000 } } } }),
          "ends inside frame 1 of 1" },
        { "a negative skip", file({ 4, 3, 0, 0, 1, 15 }, { CanRawFrame { Palette(), { CanRun { -2, { Red } } } } }),
          "frame 1 has a skip of -2 and a run of 1" },
        { "a run past the rectangle", file({ 4, 3, 0, 0, 2, 15 }, { one, CanRawFrame { Palette(), { CanRun { 10, { Red, Red, Red } } } } }),
          "frame 2 paints past the end of its 4x3 rectangle" },
        { "a skip past the end, then paint", file({ 4, 3, 0, 0, 1, 15 }, { CanRawFrame { Palette(), { CanRun { 0x7fffffff, {} }, CanRun { 0x7fffffff, {} }, CanRun { 0, { Red } } } } }),
          "frame 1 paints past the end" },
    };
    for (const Case& c : cases) {
        const std::string error = ParseError(c.bytes);
        // Looks for a part of the message, since the full text also names the file.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("test.can"), std::string::npos) << c.name << ": the error names the file";
    }
}

TEST(CanAnimation, ZeroFramesAndTrailingBytesAreAccepted)
{
    CanAnimation animation;
    animation.Parse(EncodeCanRaw({ 4, 3, 0, 0, 0, 0 }, {}), "empty.can");
    EXPECT_EQ(animation.FrameCount(), 0);
    std::vector<uint8_t> bytes = EncodeCanRaw({ 4, 3, 0, 0, 1, 15 }, { Filled(12, Red) });
    // Five stray bytes after the last frame. The count stays 1 because the header, not the length
    // of the data, says how many frames there are.
    bytes.resize(bytes.size() + 5, 0xEE);
    animation.Parse(bytes, "trailing.can");
    EXPECT_EQ(animation.FrameCount(), 1);
}

TEST(CanAnimation, DecodesOnlyIntoPicturesTheRectangleFits)
{
    CanAnimation animation;
    animation.Parse(EncodeCanRaw({ 4, 3, 2, 1, 1, 15 }, { Filled(12, Red) }), "test.can");
    // The rectangle starts at 2,1 and is 4x3, so it ends at column 6 and row 4. A 6x4 picture is
    // the smallest that holds it.
    EXPECT_TRUE(animation.FitsInside(6, 4));
    EXPECT_FALSE(animation.FitsInside(5, 4));
    EXPECT_FALSE(animation.FitsInside(6, 3));
    Surface small(5, 4);
    // A picture too small is left untouched rather than painted with the part that would fit.
    animation.DecodeFrame(0, small);
    EXPECT_EQ(Read(small), (Rows { ".....", ".....", ".....", "....." }));
    // With its left edge at -1 the rectangle fits no picture, however large.
    animation.Parse(EncodeCanRaw({ 4, 3, -1, 0, 1, 15 }, { Filled(12, Red) }), "test.can");
    EXPECT_FALSE(animation.FitsInside(640, 480));
}

TEST(CanAnimation, LoadReadsTheWholeFileOrSaysItIsMissing)
{
    TempDir folder;
    const auto path = WriteCan(folder, "door", EncodeCanRaw({ 4, 3, 0, 0, 1, 15 }, { Filled(12, Red) }));
    CanAnimation animation;
    animation.Load(path.string());
    EXPECT_EQ(animation.Size(), std::filesystem::file_size(path));
    // The second path is the folder WriteCan made: it exists but is no file, and must give the
    // same message as a missing one.
    for (const std::string& missing : { (folder / "nothing.can").string(), (folder / "data_demo/can").string() }) {
        try {
            animation.Load(missing);
            ADD_FAILURE() << missing << " was loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.Text()), "CAN animation not found: " + missing + "!");
        }
        // On the first pass the door animation was still loaded, so a failed Load also drops what
        // was there before.
        EXPECT_FALSE(animation.Loaded());
    }
}

} // namespace
