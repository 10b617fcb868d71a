// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/desktop.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// SDL's "disk" driver plays into a file: what the game's mixer hands the real SDL device
// must come out there unchanged, in the game's format (44100 Hz, stereo, 16-bit).
TEST(SdlAudioOut, SoundReallyComesOutOfTheDevice)
{
    TempDir folder;
    std::filesystem::path file = folder / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        std::unique_ptr<Platform> desktop = CreateDesktopPlatform();
        std::unique_ptr<AudioOut> out = desktop->OpenAudio();
        ASSERT_NE(out, nullptr);
        // A counter on the left and its negative on the right.
        int16_t next = 0;
        out->Start([&next](int16_t* samples, size_t frames) {
            for (size_t i = 0; i < frames; ++i) {
                samples[2 * i] = next;
                samples[2 * i + 1] = static_cast<int16_t>(-next);
                ++next;
            }
        });
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline &&
               (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 65536)) {
            std::this_thread::sleep_for(10ms);
        }
        // A device that keeps working is never taken for lost.
        EXPECT_FALSE(out->Lost());
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
    size_t frames = bytes.size() / 4;
    // The device may play a few buffers of silence before it starts asking the mixer.
    size_t first = 0;
    while (first < frames && samples[2 * first] != 1) ++first;
    ASSERT_GT(first, 0u);
    ASSERT_LE(first + 4096, frames) << "no mixed sound in the file";
    for (size_t i = 0; i < 4096; ++i) {
        ASSERT_EQ(samples[2 * (first + i)], static_cast<int16_t>(i + 1)) << "frame " << i;
        ASSERT_EQ(samples[2 * (first + i) + 1], static_cast<int16_t>(-static_cast<int>(i + 1))) << "frame " << i;
    }
}

// The disk driver drops a device whose file cannot be written, as a sound card that goes away
// under the game: the device says so, and closing it is safe. (It may say so at once: SDL
// plays silence into the file from the moment the device opens, before it is started.)
TEST(SdlAudioOut, ADeviceThatFailsUnderTheGameSaysItIsLost)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        std::unique_ptr<Platform> desktop = CreateDesktopPlatform();
        std::unique_ptr<AudioOut> out = desktop->OpenAudio();
        ASSERT_NE(out, nullptr);
        out->Start([](int16_t* samples, size_t frames) { std::fill_n(samples, 2 * frames, int16_t { 100 }); });
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline && !out->Lost()) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(out->Lost());
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
}

TEST(SdlAudioOut, NoDeviceMeansNoSound)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<Platform> desktop = CreateDesktopPlatform();
    EXPECT_EQ(desktop->OpenAudio(), nullptr);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Mpg123Decoder, TheDesktopPlatformHasOne)
{
    std::unique_ptr<Platform> desktop = CreateDesktopPlatform();
    EXPECT_NE(desktop->CreateMp3Decoder(), nullptr);
}

} // namespace
