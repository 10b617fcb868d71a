// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The PCM recording of a WAVE entry, as the file holds it.
struct WavSound {
    int channels = 0;      // 1 or 2
    int sampleRate = 0;    // frames per second
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed)
    const uint8_t* samples = nullptr; // points into the entry
    size_t frames = 0;
};

// Reads a RIFF WAVE entry held in memory. Chunk names are matched without regard to case and
// chunks before "data" other than "fmt " are skipped. Nothing outside the `size` bytes is read:
// a "data" chunk that claims more bytes than the entry has is cut at the entry's end.
// Returns nothing when "data" comes without a "fmt " chunk before it (the sound stays silent).
// Throws Exception "<entry>\nFile corrupted or unsupported WAVE format!" for an entry that is
// not RIFF WAVE, whose chunks run past its end or that has no "data" chunk, whose "fmt " chunk
// is short, or whose format is not plain 8- or 16-bit PCM in one or two channels at 1000 to
// 384000 Hz (compressed sound would play as loud noise).
std::optional<WavSound> ReadWav(const uint8_t* data, size_t size, std::string_view entryName);

// The recording in the device's format: 44100 frames a second, stereo, signed 16-bit,
// interleaved; another rate is converted with a band-limited resampler.
std::vector<int16_t> ConvertToDeviceFormat(const WavSound& sound);
