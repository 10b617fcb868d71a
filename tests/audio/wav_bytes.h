// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// Builders of WAVE files for the audio tests, chunk by chunk, so that a test can also build
// the damaged ones.
namespace wav {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Put32(Bytes& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A chunk with its declared size, which a test may set to a lie.
inline Bytes Chunk(const char* id, const Bytes& body, std::optional<uint32_t> declared = std::nullopt)
{
    Bytes out(id, id + 4);
    Put32(out, declared.value_or(static_cast<uint32_t>(body.size())));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

struct Format {
    uint16_t tag = 1;
    uint16_t channels = 2;
    uint32_t rate = 44100;
    uint16_t bits = 16;
};

// A "fmt " chunk body of `size` bytes (16, 18 with the extra-size field, or shorter).
inline Bytes FormatBody(const Format& f, size_t size = 16)
{
    Bytes out;
    Put16(out, f.tag);
    Put16(out, f.channels);
    Put32(out, f.rate);
    Put32(out, f.rate * f.channels * f.bits / 8);
    Put16(out, static_cast<uint16_t>(f.channels * f.bits / 8));
    Put16(out, f.bits);
    out.resize(size, 0);
    return out;
}

inline Bytes Riff(const std::vector<Bytes>& chunks, const char* form = "WAVE")
{
    Bytes body(form, form + 4);
    for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes out { 'R', 'I', 'F', 'F' };
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes Pcm16(const std::vector<int16_t>& samples)
{
    Bytes out;
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

inline Bytes Wav(const Format& f, const Bytes& samples)
{
    return Riff({ Chunk("fmt ", FormatBody(f)), Chunk("data", samples) });
}

// A sine tone of `hz` at `amplitude`, 16-bit, the same in every channel.
inline Bytes ToneWav(int rate, int channels, double seconds, double hz, double amplitude)
{
    std::vector<int16_t> samples;
    auto frames = static_cast<size_t>(rate * seconds);
    for (size_t i = 0; i < frames; ++i) {
        auto value = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c) samples.push_back(value);
    }
    return Wav(Format { 1, static_cast<uint16_t>(channels), static_cast<uint32_t>(rate), 16 }, Pcm16(samples));
}

} // namespace wav
