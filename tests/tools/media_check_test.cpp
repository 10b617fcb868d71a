// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/lib/media_check.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds small WAV and MP3 files in memory and checks which of them CheckWave and CheckMp3 accept.
// The Put functions append to a buffer, the chunk and frame builders make the parts, and Wave or
// Join strings them together in the order given. Each table row pairs such a file with the
// expected verdict, where an empty answer from the checker means that it is fine.
void Put(Bytes& bytes, const char* text) { bytes.insert(bytes.end(), text, text + std::strlen(text)); }
// RIFF numbers go lowest byte first: 44100, or 0xAC44, becomes 44 AC 00 00.
void Put32(Bytes& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void Put16(Bytes& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// The rates are derived so that the chunk agrees with itself: 16-bit stereo gives 176400 bytes a
// second and 4 bytes per sample frame. Tag 1 is PCM.
Bytes FormatChunk(uint16_t tag, uint16_t channels, uint16_t bits)
{
    Bytes chunk;
    Put(chunk, "fmt ");
    Put32(chunk, 16);
    Put16(chunk, tag);
    Put16(chunk, channels);
    Put32(chunk, 44100);
    Put32(chunk, 44100 * channels * bits / 8);
    Put16(chunk, static_cast<uint16_t>(channels * bits / 8));
    Put16(chunk, bits);
    return chunk;
}

// The declared and real sizes are separate so that a chunk can promise more than it holds, as with
// 800 declared and 8 present.
Bytes DataChunk(uint32_t declared, size_t real)
{
    Bytes chunk;
    Put(chunk, "data");
    Put32(chunk, declared);
    chunk.resize(chunk.size() + real, 0);
    return chunk;
}

Bytes Wave(const std::vector<Bytes>& chunks)
{
    Bytes wave;
    Put(wave, "RIFF");
    // The RIFF size stays 0 even in the waves expected to pass, so a checker that compared it with
    // the real length would fail those rows.
    Put32(wave, 0);
    Put(wave, "WAVE");
    for (const Bytes& chunk : chunks) wave.insert(wave.end(), chunk.begin(), chunk.end());
    return wave;
}

TEST(MediaCheck, Waves)
{
    struct Case {
        const char* name;
        Bytes wave;
        bool fine;
    };
    // The chunk order matters as well as the contents: one row has both valid chunks, only
    // swapped. The last row is shorter than the four-letter RIFF tag and so tests very short
    // input.
    const Case cases[] = {
        { "16-bit stereo PCM", Wave({ FormatChunk(1, 2, 16), DataChunk(8, 8) }), true },
        { "16-bit mono PCM", Wave({ FormatChunk(1, 1, 16), DataChunk(4, 4) }), true },
        { "8-bit samples", Wave({ FormatChunk(1, 2, 8), DataChunk(8, 8) }), false },
        { "a compressed format", Wave({ FormatChunk(2, 2, 16), DataChunk(8, 8) }), false },
        { "samples before the format", Wave({ DataChunk(8, 8), FormatChunk(1, 2, 16) }), false },
        { "samples running past the end", Wave({ FormatChunk(1, 2, 16), DataChunk(800, 8) }), false },
        { "no samples at all", Wave({ FormatChunk(1, 2, 16) }), false },
        { "not RIFF", Bytes { 'R', 'I', 'F' }, false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckWave(row.wave.data(), row.wave.size()).empty(), row.fine);
    }
}

// MPEG-1 layer III frames at 44100 Hz: 417 bytes at 128 kbit/s, 522 at 160.
Bytes Frame(uint8_t bitrateByte = 0x90, uint8_t modeByte = 0x00)
{
    // The length is 144 x bit rate / 44100, rounded down: 417.96 gives 417 and 522.4 gives 522.
    // Any byte other than 0x90 gets 522, so another bit rate needs its own length here.
    const size_t length = bitrateByte == 0x90 ? 417 : 522;
    Bytes frame(length, 0);
    frame[0] = 0xFF;
    frame[1] = 0xFB;
    frame[2] = bitrateByte;
    frame[3] = modeByte;
    return frame;
}

Bytes Join(const std::vector<Bytes>& parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(MediaCheck, Mp3Tracks)
{
    Bytes infoFrame = Frame();
    // The tag's place in a stereo MPEG-1 frame is after the 4 header bytes and 32 bytes of side
    // information.
    std::memcpy(infoFrame.data() + 36, "Info", 4);
    Bytes cut = Join({ Frame(), Frame() });
    // Leaves 824 of 834 bytes, so the second header promises 417 bytes where 407 remain.
    cut.resize(cut.size() - 10);
    struct Case {
        const char* name;
        Bytes track;
        bool fine;
    };
    // The 0xA0 frame has the full length for its rate, so the frames still follow on and only the
    // change of rate is left to refuse. 0xC0 sets the channel mode bits to mono. The ID3 tag in
    // front is a bare 10-byte header with size zero.
    const Case cases[] = {
        { "stereo frames at one bit rate", Join({ Frame(), Frame(), Frame() }), true },
        { "an ID3 tag in front", Join({ Bytes { 'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0 }, Frame() }), false },
        { "an ID3 tag at the end", Join({ Frame(), Bytes { 'T', 'A', 'G', 0 } }), false },
        { "an encoder info frame", Join({ infoFrame, Frame() }), false },
        { "mono", Join({ Frame(0x90, 0xC0), Frame(0x90, 0xC0) }), false },
        { "a changing bit rate", Join({ Frame(0x90), Frame(0xA0) }), false },
        { "the last frame cut short", cut, false },
        { "nothing", Bytes {}, false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckMp3(row.track.data(), row.track.size()).empty(), row.fine);
    }
}

} // namespace
