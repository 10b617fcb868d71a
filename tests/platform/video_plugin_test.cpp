// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ffmpeg/ffmpeg_video_plugin.h"
#include "platform/posix/video_plugin.h"
#include "support/built_game.h"
#include "support/temp_dir.h"

namespace {

// Runs a video plugin against a real clip and against libraries that cannot serve. MakeVideo has
// the ffmpeg program write a short clip into a temporary folder, and both tests pass its path to
// VideoPlugin::Open. The first test follows a successful open through to decoded pixels; the
// second checks the error code and what reaches stderr. The size below must match the one spelled
// out in the ffmpeg command.
constexpr int Width = 48;
constexpr int Height = 32;

std::string MakeVideo(const TempDir& folder)
{
    const std::string file = (folder / "clip.avi").string();
    // 0.4 seconds at 15 frames a second gives 6 frames, enough for the frame 2 decoded below. The
    // -y matters because the second test writes the same clip repeatedly in one folder.
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=48x32:rate=15 -t 0.4 "
                                "-c:v mjpeg -pix_fmt yuvj420p '" + file + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return file;
}

// The library built beside main, as the game loads it.
TEST(VideoPlugin, TheBuiltLibraryDecodesVideos)
{
    TempDir folder;
    const std::string video = MakeVideo(folder);
    VideoPlugin plugin((BuiltGameDir() / VideoPluginFileName).string());
    EXPECT_FALSE(plugin.Loaded()) << "nothing is loaded before the first video";

    VideoOpenError error = VideoOpenError::None;
    std::unique_ptr<VideoDecoder> decoder = plugin.Open(video, error);
    ASSERT_NE(decoder, nullptr);
    EXPECT_TRUE(plugin.Loaded());
    EXPECT_EQ(error, VideoOpenError::None);
    EXPECT_EQ(decoder->Info().width, Width);
    EXPECT_EQ(decoder->Info().height, Height);
    std::vector<uint16_t> pixels(Width * Height, 0);
    // The pitch is in bytes: 48 pixels of two bytes make 96.
    EXPECT_TRUE(decoder->DecodeFrame(2, VideoFrameTarget { pixels.data(), Width * 2, {} }));
    EXPECT_NE(pixels, std::vector<uint16_t>(Width * Height, 0)) << "the test picture is not black";

    // The library's own errors come through as they are.
    EXPECT_EQ(plugin.Open((folder / "none.avi").string(), error), nullptr);
    EXPECT_EQ(error, VideoOpenError::NoStream);
}

// A library that is missing, or not the game's, leaves the game without videos: every open
// says NoLibrary, and the reason is told once, not on every video.
TEST(VideoPlugin, AMissingOrForeignLibraryMeansNoVideos)
{
    TempDir folder;
    Dl_info zlib {};
    // Finds the file zlib was loaded from: a real library that loads, but lacks the plugin's entry
    // point.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&zlibVersion), &zlib), 0);
    struct Case {
        const char* name;
        std::string file;
        const char* told;
    };
    const Case cases[] = {
        { "missing", (folder / "libnothing.so").string(), "cannot load the video decoder" },
        { "not a library", folder.Write("libtext.so", "not a library").string(), "cannot load the video decoder" },
        { "no entry point", zlib.dli_fname, "is not the game's video decoder" },
        { "a bare name is not looked up in the system folders", "libz.so.1", "cannot load the video decoder" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlugin plugin(c.file);
        testing::internal::CaptureStderr();
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Reset on each attempt, so the second open must report the error itself.
            VideoOpenError error = VideoOpenError::None;
            EXPECT_EQ(plugin.Open(MakeVideo(folder), error), nullptr);
            EXPECT_EQ(error, VideoOpenError::NoLibrary);
        }
        const std::string told = testing::internal::GetCapturedStderr();
        // The capture also takes in ffmpeg's stderr, so position 0 holds only while ffmpeg stays
        // quiet.
        EXPECT_EQ(told.find("Videos are not shown"), 0u) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // Searching from 1 skips the message at 0, so any hit is a repeat.
        EXPECT_EQ(told.find("Videos are not shown", 1), std::string::npos) << "told once: " << told;
        EXPECT_FALSE(plugin.Loaded());
    }
}

} // namespace
