// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "audio/wav_reader.h"
#include "base/exception.h"
#include "wav_bytes.h"

namespace {

using wav::Bytes;
using wav::Chunk;
using wav::FormatBody;
using wav::Riff;

// Four stereo frames.
const Bytes FourFrames = wav::Pcm16({ 1, 2, 3, 4, 5, 6, 7, 8 });

// What ReadWav should do with a file: Reads means it returns a sound, Silent means it returns an
// empty optional without throwing, and Corrupt means it throws Exception. The frame count is
// compared only for Reads, so the other rows leave it at 0.
struct Expect {
    enum Outcome { Reads, Silent, Corrupt } outcome;
    size_t frames = 0;
};

TEST(WavReader, ReadsTheFileOrRefusesIt)
{
    struct Case {
        const char* name;
        Bytes file;
        Expect expect;
    };
    wav::Format stereo;
    wav::Format compressed { 2, 2, 44100, 4 }; // ADPCM
    wav::Format floats { 3, 2, 44100, 32 };
    wav::Format threeChannels { 1, 3, 44100, 16 };
    wav::Format twentyFourBits { 1, 2, 44100, 24 };
    wav::Format noRate { 1, 2, 0, 16 };
    // A rate that is not zero and still has to be refused, so a check against 0 alone would not
    // pass the table.
    wav::Format oneHertz { 1, 2, 1, 16 };
    // The well-formed file: 12 bytes of RIFF header, 24 of "fmt " chunk and 24 of "data" chunk, 60
    // in all. Many rows below bend one part of this layout.
    Bytes plain = Riff({ Chunk("fmt ", FormatBody(stereo)), Chunk("data", FourFrames) });
    // Sizes matter in several rows. The half-frame row keeps 14 of the 16 data bytes, and at 4
    // bytes a frame that makes 3 whole frames with 2 bytes left over. The "junk" chunk declares a
    // size far past the end, so a reader that walked on after "data" would refuse a file that must
    // be read.
    const Case cases[] = {
        { "plain stereo", plain, { Expect::Reads, 4 } },
        { "lower-case chunk names", Riff({ Chunk("FMT ", FormatBody(stereo)), Chunk("DATA", FourFrames) }, "wave"),
          { Expect::Reads, 4 } },
        { "an 18-byte fmt chunk", Riff({ Chunk("fmt ", FormatBody(stereo, 18)), Chunk("data", FourFrames) }),
          { Expect::Reads, 4 } },
        { "other chunks are skipped", Riff({ Chunk("LIST", Bytes(10, 'x')), Chunk("fmt ", FormatBody(stereo)),
                                             Chunk("fact", Bytes(4, 0)), Chunk("data", FourFrames) }),
          { Expect::Reads, 4 } },
        { "what follows data is not read", Riff({ Chunk("fmt ", FormatBody(stereo)), Chunk("data", FourFrames),
                                                  Bytes { 'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF } }),
          { Expect::Reads, 4 } },
        { "a data size beyond the entry is cut at its end",
          Riff({ Chunk("fmt ", FormatBody(stereo)), Chunk("data", FourFrames, 100000) }), { Expect::Reads, 4 } },
        { "a half frame at the end is dropped",
          Riff({ Chunk("fmt ", FormatBody(stereo)), Chunk("data", Bytes(FourFrames.begin(), FourFrames.end() - 2)) }),
          { Expect::Reads, 3 } },
        { "data before fmt is silent", Riff({ Chunk("data", FourFrames), Chunk("fmt ", FormatBody(stereo)) }),
          { Expect::Silent } },
        { "empty entry", Bytes {}, { Expect::Corrupt } },
        { "under 12 bytes", Bytes { 'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A' }, { Expect::Corrupt } },
        { "not RIFF", Riff({ Chunk("data", FourFrames) }, "AVI "), { Expect::Corrupt } },
        { "RIFF WAVE and nothing else", Riff({}), { Expect::Corrupt } },
        { "no data chunk", Riff({ Chunk("fmt ", FormatBody(stereo)) }), { Expect::Corrupt } },
        { "a chunk header cut short", Riff({ Chunk("fmt ", FormatBody(stereo)), Bytes { 'd', 'a', 't' } }),
          { Expect::Corrupt } },
        { "a chunk walking past the end", Riff({ Chunk("LIST", Bytes(4, 0), 0x7FFFFFF0), Chunk("data", FourFrames) }),
          { Expect::Corrupt } },
        { "a fmt chunk declared longer than the entry",
          Riff({ Chunk("fmt ", FormatBody(stereo), 0xFFFFFFFF) }), { Expect::Corrupt } },
        { "a short fmt chunk", Riff({ Chunk("fmt ", FormatBody(stereo, 14)), Chunk("data", FourFrames) }),
          { Expect::Corrupt } },
        { "compressed sound", Riff({ Chunk("fmt ", FormatBody(compressed)), Chunk("data", FourFrames) }),
          { Expect::Corrupt } },
        { "float samples", Riff({ Chunk("fmt ", FormatBody(floats)), Chunk("data", FourFrames) }), { Expect::Corrupt } },
        { "three channels", Riff({ Chunk("fmt ", FormatBody(threeChannels)), Chunk("data", FourFrames) }),
          { Expect::Corrupt } },
        { "24-bit samples", Riff({ Chunk("fmt ", FormatBody(twentyFourBits)), Chunk("data", FourFrames) }),
          { Expect::Corrupt } },
        { "a rate of 0", Riff({ Chunk("fmt ", FormatBody(noRate)), Chunk("data", FourFrames) }), { Expect::Corrupt } },
        { "a rate of 1 Hz", Riff({ Chunk("fmt ", FormatBody(oneHertz)), Chunk("data", FourFrames) }), { Expect::Corrupt } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ways out of ReadWav are checked: a return is judged inside the try, an exception in
        // the catch, and either one fails the row if the table expected the other.
        try {
            std::optional<WavSound> sound = ReadWav(c.file.data(), c.file.size(), "Comets\\net.wav");
            // An ASSERT leaves the whole test function, so a failure here also skips the remaining
            // rows.
            ASSERT_NE(c.expect.outcome, Expect::Corrupt) << "read a damaged file";
            ASSERT_EQ(sound.has_value(), c.expect.outcome == Expect::Reads);
            // A Silent row is finished here; the checks below need a sound to look into.
            if (!sound) continue;
            EXPECT_EQ(sound->frames, c.expect.frames);
            // These values can be fixed because each Reads row uses the stereo 16-bit format and
            // data that starts with sample 1.
            EXPECT_EQ(sound->channels, 2);
            EXPECT_EQ(sound->bitsPerSample, 16);
            EXPECT_EQ(sound->samples[0], 1);
        } catch (const Exception& e) {
            EXPECT_EQ(c.expect.outcome, Expect::Corrupt) << e.Text();
            // The message begins with the entry name passed to ReadWav, then a line break and the
            // same text for whatever was wrong.
            EXPECT_STREQ(e.Text(), "Comets\\net.wav\nFile corrupted or unsupported WAVE format!");
        }
    }
}

// Takes a file through both steps, reading and conversion. A Silent result is recorded as a
// failure and gives an empty vector, so the optional is never dereferenced while empty.
std::vector<int16_t> Convert(const Bytes& file)
{
    std::optional<WavSound> sound = ReadWav(file.data(), file.size(), "test.wav");
    EXPECT_TRUE(sound);
    return sound ? ConvertToDeviceFormat(*sound) : std::vector<int16_t> {};
}

TEST(WavReader, SampleFormatsBecomeSixteenBitStereo)
{
    struct Case {
        const char* name;
        wav::Format format;
        Bytes samples;
        std::vector<int16_t> expected;
    };
    // The rate is already the device's 44100 Hz, so samples can be compared exactly. An 8-bit
    // sample becomes (value - 128) * 256: 0 gives -32768, 255 gives 127 * 256 = 32512, and 129
    // gives 256.
    const Case cases[] = {
        { "16-bit stereo is copied", { 1, 2, 44100, 16 }, wav::Pcm16({ -32768, 32767, 5, -5 }), { -32768, 32767, 5, -5 } },
        { "16-bit mono plays on both sides", { 1, 1, 44100, 16 }, wav::Pcm16({ 100, -200 }), { 100, 100, -200, -200 } },
        { "8-bit unsigned: 128 is silence", { 1, 1, 44100, 8 }, Bytes { 128, 0, 255 },
          { 0, 0, -32768, -32768, 32512, 32512 } },
        { "8-bit stereo", { 1, 2, 44100, 8 }, Bytes { 129, 127 }, { 256, -256 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(wav::Wav(c.format, c.samples)), c.expected);
    }
}

// Zero crossings upward per second on the left channel.
double Frequency(const std::vector<int16_t>& samples, size_t fromFrame, size_t frames)
{
    int crossings = 0;
    // Starts one frame in, because each step looks back at the frame before it and must not reach
    // outside the window.
    for (size_t i = fromFrame + 1; i < fromFrame + frames; ++i) {
        // Counting only the upward crossings gives one per cycle. Zero belongs to the upper side,
        // so a sample of exactly 0 is not counted twice.
        if (samples[2 * (i - 1)] < 0 && samples[2 * i] >= 0) ++crossings;
    }
    // For example, 220 crossings in 22050 frames give 220 * 44100 / 22050 = 440 Hz. One crossing
    // more or less shifts the result by 2 Hz, which the tolerance of 3 Hz below allows for.
    return crossings * 44100.0 / static_cast<double>(frames);
}

double Peak(const std::vector<int16_t>& samples, size_t fromFrame, size_t frames)
{
    int peak = 0;
    // std::abs works on an int here, so -32768 becomes 32768 instead of overflowing 16 bits.
    for (size_t i = fromFrame; i < fromFrame + frames; ++i) peak = std::max(peak, std::abs(samples[2 * i]));
    return peak;
}

TEST(WavReader, OtherRatesAreResampledToTheDeviceRate)
{
    struct Case {
        const char* name;
        int rate;
        double hz;
        double expectedPeak; // of the converted tone
    };
    // The new Nyquist frequency is 22050 Hz. Without a filter, the 30000 Hz tone would come back
    // at 44100 - 30000 = 14100 Hz with its level largely kept, and the peak check would catch it.
    const Case cases[] = {
        { "11025 Hz up", 11025, 440, 16000 },
        { "22050 Hz up", 22050, 1000, 16000 },
        { "48000 Hz down", 48000, 3000, 16000 },
        // Above the new Nyquist frequency: filtered out, not folded back as a whistle.
        { "96000 Hz down, tone above 22 kHz", 96000, 30000, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tone is mono but the converted sound is stereo, hence the halving of the size below
        // to get frames.
        std::vector<int16_t> out = Convert(wav::ToneWav(c.rate, 1, 1.0, c.hz, 16000));
        // One second stays one second, so the sound plays at its own speed and pitch.
        EXPECT_NEAR(static_cast<double>(out.size() / 2), 44100.0, 1.0);
        // The window covers frames 11025 to 33074 of about 44100, a quarter of a second clear of
        // each end.
        size_t middle = 11025; // away from the ends, where the filter sees the edge
        // A tone that was filtered out leaves no meaningful crossings to count, so its row checks
        // the peak alone.
        if (c.expectedPeak > 0) { EXPECT_NEAR(Frequency(out, middle, 22050), c.hz, 3.0); }
        // The margin of 400 is 2.5 percent of the 16000 level; for the filtered tone it is the
        // most that may remain.
        EXPECT_NEAR(Peak(out, middle, 22050), c.expectedPeak, 400.0);
    }
}

} // namespace
