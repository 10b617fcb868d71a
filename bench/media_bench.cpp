// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding one frame of the game's two animation formats, each against a peer doing the same
// or the underlying work:
//   can_frame: our CAN decoder painting a 320x240 frame (256-colour palette converted, every
//              pixel looked up) against SDL's blit of an 8-bit palettised surface of that size
//              into a 16-bit one, its palette set anew each time as a CAN frame brings its own.
//   avi_frame: a 320x240 MJPEG frame (4:2:0, as the game's videos are made) decoded and
//              converted to the display's 5-6-5 pixels, as the video sprite asks for it,
//              against libavcodec's decoding of the same frame alone, without the conversion.
//              The two take turns a whole video at a time within one benchmark ("paired"),
//              which reports the CPU time of a frame of each as its counters "ours" and "peer":
//              on a shared machine the speed drifts between two runs a few seconds apart by
//              more than the conversion costs, and turns a few milliseconds long see the same
//              machine.
//   avi_frame_444: the same for a frame of full chroma (4:4:4).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/surface.h"
#include "platform/ffmpeg/ffmpeg_video_decoder.h"
#include "scene/can_animation.h"
#include "tools/lib/can_writer.h"

namespace {

constexpr int FrameWidth = 320;
constexpr int FrameHeight = 240;

CanPalette RampPalette()
{
    CanPalette palette {};
    for (int i = 0; i < 256; ++i)
        palette[i] = CanColor { static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7) };
    return palette;
}

std::vector<uint8_t> PatternPixels()
{
    std::vector<uint8_t> pixels(static_cast<size_t>(FrameWidth) * FrameHeight);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 31) ^ (i >> 7));
    return pixels;
}

void CanFrameOurs(benchmark::State& state)
{
    CanMovie movie;
    movie.width = FrameWidth;
    movie.height = FrameHeight;
    movie.frames.push_back(CanPicture { RampPalette(), PatternPixels() });
    CanAnimation animation;
    animation.Parse(EncodeCan(movie), "bench.can");
    Surface target(640, 480);
    for (auto _ : state) {
        animation.DecodeFrame(0, target);
        benchmark::DoNotOptimize(target.Pixels());
    }
    state.SetItemsProcessed(state.iterations() * FrameWidth * FrameHeight);
}

void CanFramePeer(benchmark::State& state)
{
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, FrameWidth, FrameHeight, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565);
    const std::vector<uint8_t> pixels = PatternPixels();
    for (int y = 0; y < FrameHeight; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y) * FrameWidth, FrameWidth, static_cast<uint8_t*>(source->pixels) + y * source->pitch);
    SDL_Color colors[256];
    const CanPalette palette = RampPalette();
    for (int i = 0; i < 256; ++i) colors[i] = SDL_Color { palette[i].red, palette[i].green, palette[i].blue, 255 };
    for (auto _ : state) {
        SDL_SetPaletteColors(source->format->palette, colors, 0, 256);
        SDL_Rect at { 0, 0, FrameWidth, FrameHeight };
        SDL_BlitSurface(source, nullptr, target, &at);
        benchmark::DoNotOptimize(target->pixels);
    }
    state.SetItemsProcessed(state.iterations() * FrameWidth * FrameHeight);
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}

// A two-second MJPEG test picture made by the ffmpeg command, once per chroma layout: 4:2:0
// as the game's own videos are built (tools/build_data.py), and 4:4:4, what the command picks
// by itself for a picture of full colour.
const std::string& TestVideo(const std::string& pixelFormat)
{
    static std::map<std::string, std::string> made;
    auto found = made.find(pixelFormat);
    if (found != made.end()) return found->second;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zan_media_bench";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / ("testsrc_" + pixelFormat + ".avi")).string();
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=320x240:rate=15 -t 2 "
                                "-c:v mjpeg -q:v 2 -pix_fmt " + pixelFormat + " '" + file + "'";
    if (std::system(command.c_str()) != 0) std::abort();
    return made.emplace(pixelFormat, file).first->second;
}

std::unique_ptr<FfmpegVideoDecoder> OpenTestVideo(const std::string& pixelFormat)
{
    StartFfmpegVideo();
    VideoOpenError error;
    auto decoder = FfmpegVideoDecoder::Open(TestVideo(pixelFormat), error);
    if (!decoder) std::abort();
    return decoder;
}

// The CPU time this thread spends in `work`, in nanoseconds.
template <typename Work>
double ThreadNanoseconds(Work&& work)
{
    timespec start {}, end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e9 + static_cast<double>(end.tv_nsec - start.tv_nsec);
}

// Each iteration is one turn of each: every frame of the video decoded and converted into the
// 5-6-5 pixels of a picture of the video's size, as the video sprite does, then every frame
// decoded alone by a decoder of its own.
void AviFramePaired(benchmark::State& state, const std::string& pixelFormat)
{
    auto ours = OpenTestVideo(pixelFormat);
    auto peer = OpenTestVideo(pixelFormat);
    const VideoStreamInfo& info = ours->Info();
    Surface picture(info.width, info.height);
    VideoFrameTarget target;
    target.pixels = picture.Pixels();
    target.pitchBytes = info.width * 2;
    double oursNanoseconds = 0;
    double peerNanoseconds = 0;
    bool decoded = true;
    for (auto _ : state) {
        oursNanoseconds += ThreadNanoseconds([&] {
            for (int index = 0; index < info.length && decoded; ++index) decoded = ours->DecodeFrame(index, target);
            benchmark::DoNotOptimize(picture.Pixels());
        });
        peerNanoseconds += ThreadNanoseconds([&] {
            for (int index = 0; index < info.length && decoded; ++index) decoded = peer->DecodeOnly(index);
        });
        if (!decoded) {
            state.SkipWithError("decode failed");
            return;
        }
    }
    const double frames = static_cast<double>(state.iterations()) * info.length;
    state.counters["ours"] = oursNanoseconds / frames;
    state.counters["peer"] = peerNanoseconds / frames;
}

} // namespace

BENCHMARK(CanFrameOurs)->Name("can_frame/ours");
BENCHMARK(CanFramePeer)->Name("can_frame/peer");
BENCHMARK_CAPTURE(AviFramePaired, game, std::string("yuvj420p"))->Name("avi_frame/paired");
BENCHMARK_CAPTURE(AviFramePaired, full_chroma, std::string("yuvj444p"))->Name("avi_frame_444/paired");
