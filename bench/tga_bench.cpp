// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a full-screen 32-bit picture: our loader against stb_image, both ending with a
// 5-6-5 surface whose transparent pixels hold the key colour and a list of the soft ones,
// which is what the game needs from a picture.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "base/surface.h"
#include "resources/tga.h"
#include "tools/lib/tga_writer.h"

namespace {

// Both benchmarks read the same generated file, and each pass starts from disk again, so file
// access counts on both sides. PicturePath is called before the timed loop, which keeps the
// writing of the file out of the figures. Ours gets surface and edge list from a single LoadTga
// call, while the peer lets stb_image decode to RGBA bytes and then builds both itself.
constexpr int Width = 640;
constexpr int Height = 480;
// Tied to the factor 32 in SpritePicture: the last soft step is 7 * 32 + 16 = 240. A ninth step
// would give 272, which wraps to 16 in a uint8_t.
constexpr int EdgeWidth = 8;

// A picture like the game's sprites: an opaque body with a soft border, in a clear field.
TgaImage SpritePicture()
{
    TgaImage image(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Negative in the outer 40 pixels. In a middle row x = 39 gives -1 and alpha 0, x = 40
            // gives 0 and alpha 16, and x = 48 is the first opaque column.
            int fromEdge = std::min(std::min(x, Width - 1 - x), std::min(y, Height - 1 - y)) - 40;
            uint8_t alpha = fromEdge < 0 ? 0 : fromEdge >= EdgeWidth ? 255 : static_cast<uint8_t>(fromEdge * 32 + 16);
            image.At(x, y) = TgaPixel { static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                                        alpha };
        }
    }
    return image;
}

std::string PictureFile()
{
    std::string name = "zandoriel-bench-" + std::to_string(getpid()) + ".tga";
    return (std::filesystem::temp_directory_path() / name).string();
}

// Written once, on first use, and removed when the program ends.
const std::string& PicturePath()
{
    static const std::string path = [] {
        WriteTga(PictureFile(), SpritePicture(), TgaWriteOptions { 32, std::nullopt });
        // This handler is registered before the static path is complete, so at exit the string is
        // destroyed first. The handler therefore works the name out again instead of using path.
        std::atexit([] { std::filesystem::remove(PictureFile()); });
        return PictureFile();
    }();
    return path;
}

void TgaLoad640x480x32Ours(benchmark::State& state)
{
    const std::string& path = PicturePath();
    for (auto _ : state) {
        std::optional<TgaPicture> picture = LoadTga(path, PixelLayout {});
        benchmark::DoNotOptimize(picture->surface.Pixels());
        benchmark::DoNotOptimize(picture->edges.data());
    }
}

uint16_t Pack565(const uint8_t* rgba)
{
    return static_cast<uint16_t>(((rgba[0] >> 3) << 11) | ((rgba[1] >> 2) << 5) | (rgba[2] >> 3));
}

void TgaLoad640x480x32Peer(benchmark::State& state)
{
    const std::string& path = PicturePath();
    // Green bits only. No opaque pixel of the sample picture packs to this value, since blue is x
    // ^ y: red near 0 with green near 255 makes blue near 255.
    const uint16_t keyPixel = 0x07E0;
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        // The 4 asks for RGBA whatever the file holds, which the step of 4 bytes per pixel below
        // relies on.
        stbi_uc* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (!rgba) {
            state.SkipWithError("stb_image could not load the picture");
            return;
        }
        Surface surface(width, height);
        std::vector<EdgePixel> edges;
        const stbi_uc* source = rgba;
        for (int y = 0; y < height; ++y) {
            uint16_t* target = surface.Row(y);
            for (int x = 0; x < width; ++x, source += 4) {
                if (source[3] == 255) {
                    target[x] = Pack565(source);
                    continue;
                }
                target[x] = keyPixel;
                // Green keeps 5 bits here but 6 in Pack565: 200 becomes 25 in the list and 50 in
                // the surface.
                if (source[3] != 0)
                    edges.push_back(EdgePixel { static_cast<uint16_t>(x), static_cast<uint16_t>(y), source[3],
                                                static_cast<uint8_t>(source[0] >> 3),
                                                static_cast<uint8_t>(source[1] >> 3),
                                                static_cast<uint8_t>(source[2] >> 3) });
            }
        }
        stbi_image_free(rgba);
        benchmark::DoNotOptimize(surface.Pixels());
        benchmark::DoNotOptimize(edges.data());
    }
}

} // namespace

BENCHMARK(TgaLoad640x480x32Ours)->Name("TgaLoad640x480x32/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(TgaLoad640x480x32Peer)->Name("TgaLoad640x480x32/peer")->Unit(benchmark::kMicrosecond);
