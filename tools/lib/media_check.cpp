// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/lib/media_check.h"

#include <cstring>

namespace {

// Checks sound files held in memory by walking their structure, without decoding a sample. Both
// public checks return an empty string for an accepted file, or else a phrase naming the first
// problem met. The wave check steps from chunk to chunk until it reaches the samples; the MP3
// check works out each frame's length from its header and must land exactly on the next frame, up
// to the last byte.
constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatSize = 16;
constexpr uint16_t PcmTag = 1;
constexpr uint16_t SampleBits = 16;

constexpr size_t FrameHeaderSize = 4;
constexpr int Mpeg1 = 3;
constexpr int LayerThree = 1;
constexpr int Rate44100 = 0;
constexpr int MonoMode = 3;
constexpr int SamplesPerFrame = 1152;
constexpr int FreeBitrate = 0;
constexpr int BadBitrate = 15;
constexpr int BitratesKbps[16] = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0 };
// Where the encoder's info frame keeps its "Xing"/"Info" mark in a stereo MPEG-1 frame.
constexpr size_t InfoMarkOffset = FrameHeaderSize + 32;

// The top byte is widened to unsigned first, as shifting 0x80 or more by 24 would not fit an int.
// The caller makes sure that four bytes are there.
uint32_t Read32(const uint8_t* at) { return at[0] | (at[1] << 8) | (at[2] << 16) | (uint32_t(at[3]) << 24); }
uint16_t Read16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }

// Letters match in either case, so "riff" passes for "RIFF"; other bytes, such as the blank in
// "fmt ", must be equal.
bool SameId(const uint8_t* at, const char* id)
{
    for (int i = 0; i < 4; ++i) {
        char a = static_cast<char>(at[i]), b = id[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

std::string CheckFormat(const uint8_t* chunk, uint32_t chunkSize)
{
    // Must come first, as the fields read below reach up to byte 15. A longer chunk is accepted
    // and its extra bytes are ignored.
    if (chunkSize < FormatSize) return "its fmt chunk is too short";
    if (Read16(chunk) != PcmTag) return "it is not uncompressed PCM";
    const uint16_t channels = Read16(chunk + 2);
    if (channels != 1 && channels != 2) return "it has " + std::to_string(channels) + " channels";
    if (Read16(chunk + 14) != SampleBits) return "its samples are not 16-bit";
    return "";
}

} // namespace

std::string CheckWave(const uint8_t* data, size_t size)
{
    if (size < RiffHeaderSize || !SameId(data, "RIFF") || !SameId(data + 8, "WAVE"))
        return "it is not a RIFF/WAVE file";
    bool formatSeen = false;
    for (size_t at = RiffHeaderSize; at + ChunkHeaderSize <= size;) {
        const uint32_t chunkSize = Read32(data + at + 4);
        const uint8_t* body = data + at + ChunkHeaderSize;
        // Compares with the room left instead of adding to `at`, so a huge size cannot wrap
        // around. The loop condition keeps the subtraction from going below zero.
        if (chunkSize > size - at - ChunkHeaderSize) return "a chunk runs past the end";
        if (SameId(data + at, "fmt ")) {
            std::string problem = CheckFormat(body, chunkSize);
            if (!problem.empty()) return problem;
            formatSeen = true;
        } else if (SameId(data + at, "data")) {
            if (!formatSeen) return "its data chunk comes before the fmt chunk";
            if (chunkSize == 0) return "it holds no samples";
            // The walk ends at the samples; chunks after them are not looked at.
            return "";
        } else if (chunkSize % 2 != 0) {
            // The game steps chunks without their pad byte.
            return "a chunk before the samples has an odd size";
        }
        at += ChunkHeaderSize + chunkSize;
    }
    return "it has no data chunk";
}

std::string CheckMp3(const uint8_t* data, size_t size)
{
    if (size >= 3 && std::memcmp(data, "ID3", 3) == 0) return "it starts with an ID3 tag";
    // Holds the table index of the first frame's bit rate, not the rate itself; -1 until a frame
    // has passed.
    int bitrate = -1;
    size_t frames = 0;
    for (size_t at = 0; at < size;) {
        // Tested before the frame header, or a closing tag would be reported as a bad frame start.
        if (size - at >= 3 && std::memcmp(data + at, "TAG", 3) == 0) return "it ends with an ID3 tag";
        if (size - at < FrameHeaderSize) return "it ends inside a frame header";
        const uint32_t header = (uint32_t(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        // The top eleven bits must all be set. The header FF FB 90 00 passes and gives version 3,
        // layer 1, bit rate index 9 and no padding.
        if ((header >> 21) != 0x7FF) return "byte " + std::to_string(at) + " is not the start of a frame";
        const int version = (header >> 19) & 3, layer = (header >> 17) & 3;
        const int bitrateIndex = (header >> 12) & 15, rateIndex = (header >> 10) & 3;
        const int padding = (header >> 9) & 1, mode = (header >> 6) & 3;
        if (version != Mpeg1 || layer != LayerThree) return "it is not MPEG-1 layer III";
        if (rateIndex != Rate44100) return "it is not sampled at 44100 Hz";
        if (mode == MonoMode) return "it is mono";
        if (bitrateIndex == FreeBitrate || bitrateIndex == BadBitrate) return "a frame has no valid bit rate";
        if (bitrate >= 0 && bitrateIndex != bitrate) return "its bit rate changes";
        // Mono frames are already turned away, so the stereo offset holds. The size test keeps the
        // four compared bytes inside the buffer.
        if (frames == 0 && size - at > InfoMarkOffset + 4
            && (std::memcmp(data + at + InfoMarkOffset, "Xing", 4) == 0
                || std::memcmp(data + at + InfoMarkOffset, "Info", 4) == 0))
            return "it starts with an encoder info frame";
        bitrate = bitrateIndex;
        // Header included, rounded down before the padding byte is added: at 128 kbps, 144 * 128 *
        // 1000 / 44100 gives 417, or 418 when padded. The two indices whose table entry is 0 were
        // refused above, so the length is at least 104 and the loop moves on.
        const size_t length = SamplesPerFrame / 8 * BitratesKbps[bitrateIndex] * 1000 / 44100 + padding;
        if (length > size - at) return "its last frame is cut short";
        at += length;
        ++frames;
    }
    // Empty input never enters the loop and is refused here.
    return frames == 0 ? "it holds no frames" : "";
}
