// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/wav_reader.h"

#include <algorithm>
#include <cmath>

#include "audio/resampler.h"
#include "platform/audio_out.h"
#include "base/ascii_name.h"
#include "base/exception.h"

namespace {

// Turns the bytes of a WAVE entry into 16-bit stereo samples in two steps. ReadWav walks the
// chunks, has ReadFormat check the format, and returns a view that points into the caller's bytes,
// so these must outlive the second step. ConvertToDeviceFormat then works in floats, resampling
// where the rate differs before it rounds to 16 bits and doubles mono. Damaged input leaves
// through Corrupt, which throws with the entry's name.
constexpr size_t HeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatSize = 16;
constexpr size_t ExtensibleFormatSize = 40;
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;
// Where the sub-format's tag sits in an extensible "fmt " chunk.
constexpr size_t SubFormatOffset = 24;
// Outside these rates a file is damaged: 1 Hz would make a one-second click into hours of
// sound at the device's rate.
constexpr int MinSampleRate = 1000;
constexpr int MaxSampleRate = 384000;
constexpr float Scale16 = 32768.0f;

uint16_t Read16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t Read32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Needs four readable bytes. The lengths are compared too, so a tag must have exactly four
// characters, hence the space in "fmt ".
bool IsTag(const uint8_t* bytes, const char* tag) { return SameNameIgnoringCase(std::string_view(reinterpret_cast<const char*>(bytes), 4), tag); }

[[noreturn]] void Corrupt(std::string_view entryName)
{
    throw Exception("%.*s\nFile corrupted or unsupported WAVE format!", static_cast<int>(entryName.size()),
                    entryName.data());
}

// Fills channels, rate and sample size from a "fmt " chunk; throws for what cannot be played.
void ReadFormat(const uint8_t* chunk, size_t size, std::string_view entryName, WavSound& sound)
{
    if (size < FormatSize) Corrupt(entryName);
    uint16_t tag = Read16(chunk);
    // An extensible chunk too short for a sub-format keeps its 0xFFFE tag and is refused below.
    if (tag == FormatExtensible && size >= ExtensibleFormatSize) tag = Read16(chunk + SubFormatOffset);
    sound.channels = Read16(chunk + 2);
    // Capped before the cast so the unsigned field fits an int yet still fails the range test:
    // 4000000000 becomes 384001.
    sound.sampleRate = static_cast<int>(std::min<uint32_t>(Read32(chunk + 4), MaxSampleRate + 1));
    sound.bitsPerSample = Read16(chunk + 14);
    bool playable = tag == FormatPcm && (sound.channels == 1 || sound.channels == 2) &&
                    (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) && sound.sampleRate >= MinSampleRate &&
                    sound.sampleRate <= MaxSampleRate;
    if (!playable) Corrupt(entryName);
}

float SampleAt(const WavSound& sound, size_t index)
{
    // Unsigned bytes are centred on 128: 0 gives -1.0, 128 gives 0.0.
    if (sound.bitsPerSample == 8) return (static_cast<float>(sound.samples[index]) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<int16_t>(Read16(sound.samples + index * 2))) / Scale16;
}

int16_t ToSample(float value)
{
    // Clamped before narrowing, as 1.0 scales to 32768, which would wrap to -32768.
    return static_cast<int16_t>(std::clamp(std::lround(value * Scale16), -32768L, 32767L));
}

} // namespace

std::optional<WavSound> ReadWav(const uint8_t* data, size_t size, std::string_view entryName)
{
    if (size < HeaderSize || !IsTag(data, "RIFF") || !IsTag(data + 8, "WAVE")) Corrupt(entryName);
    WavSound sound;
    bool haveFormat = false;
    size_t offset = HeaderSize;
    while (true) {
        // The offset never passes `size`, so the subtraction cannot wrap. An entry without "data"
        // ends here once its chunks run out.
        if (size - offset < ChunkHeaderSize) Corrupt(entryName);
        const uint8_t* chunk = data + offset;
        size_t chunkSize = Read32(chunk + 4);
        size_t available = size - offset - ChunkHeaderSize;
        if (IsTag(chunk, "data")) {
            if (!haveFormat) return std::nullopt;
            // ReadFormat has passed by now, so this is 1, 2 or 4 and never a zero divisor.
            size_t bytesPerFrame = static_cast<size_t>(sound.channels) * (sound.bitsPerSample / 8);
            sound.samples = chunk + ChunkHeaderSize;
            // A partial last frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
            sound.frames = std::min(chunkSize, available) / bytesPerFrame;
            return sound;
        }
        // Tested after "data" has been handled, because only that chunk may claim more than is
        // left.
        if (chunkSize > available) Corrupt(entryName);
        if (IsTag(chunk, "fmt ")) {
            ReadFormat(chunk + ChunkHeaderSize, chunkSize, entryName, sound);
            haveFormat = true;
        }
        offset += ChunkHeaderSize + chunkSize;
    }
}

std::vector<int16_t> ConvertToDeviceFormat(const WavSound& sound)
{
    const size_t count = sound.frames * static_cast<size_t>(sound.channels);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = SampleAt(sound, i);
    if (sound.sampleRate != AudioOut::SampleRate) {
        samples = Resample(samples, sound.channels, sound.sampleRate, AudioOut::SampleRate);
    }
    // Counted anew, since resampling changes the number of samples.
    const size_t frames = samples.size() / static_cast<size_t>(sound.channels);
    std::vector<int16_t> out(frames * AudioOut::Channels);
    for (size_t f = 0; f < frames; ++f) {
        float left = samples[f * sound.channels];
        float right = sound.channels == 2 ? samples[f * 2 + 1] : left;
        out[f * 2] = ToSample(left);
        out[f * 2 + 1] = ToSample(right);
    }
    return out;
}
