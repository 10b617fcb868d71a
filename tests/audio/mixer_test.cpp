// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio/mixer.h"

namespace {

// A voice of `frames` frames whose left samples are `left` and right samples `right`.
std::vector<int16_t> Constant(size_t frames, int16_t left, int16_t right)
{
    // Samples are interleaved, left then right, so the result holds two values per frame.
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return samples;
}

// Frames numbered 1, 2, 3 ... on the left and their negatives on the right.
std::vector<int16_t> Ramp(size_t frames)
{
    // A frame's value is its number, so a mixed buffer shows directly which frames were played and
    // in what order. The opposite sign on the right reveals swapped channels.
    std::vector<int16_t> samples;
    for (size_t i = 1; i <= frames; ++i) {
        samples.push_back(static_cast<int16_t>(i));
        samples.push_back(static_cast<int16_t>(-static_cast<int>(i)));
    }
    return samples;
}

std::vector<int16_t> Mix(Mixer& mixer, size_t frames)
{
    // Filled with a value no test expects, so a sample that Mix leaves untouched, or adds to
    // instead of overwriting, shows up even where silence is expected.
    std::vector<int16_t> out(frames * 2, 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, VolumeAndPanScaleEachChannel)
{
    struct Case {
        const char* name;
        // In hundredths of a decibel: -2000 is -20 dB, a factor of 10^(-20/20) = 0.1, which turns
        // 10000 into 1000.
        int volume;
        // The same unit, taken off the side being turned away from. With volume -600 and pan -1400
        // the left loses 6 dB (5012) and the right 20 dB (1000).
        int pan;
        int16_t left;
        int16_t right;
    };
    // 10000 through -20 dB is exactly 1000, through -6 dB 5012 (0.50119 rounded).
    const Case cases[] = {
        { "full and centred", 0, 0, 10000, 10000 },
        { "20 dB quieter", -2000, 0, 1000, 1000 },
        { "6 dB quieter", -600, 0, 5012, 5012 },
        { "silent", Mixer::Silent, 0, 0, 0 },
        { "quieter than silent is silent", -20000, 0, 0, 0 },
        { "louder than full is full", 500, 0, 10000, 10000 },
        { "hard left keeps the left as it is", 0, Mixer::PanLeft, 10000, 0 },
        { "hard right keeps the right as it is", 0, Mixer::PanRight, 0, 10000 },
        { "pan right lowers only the left", 0, 2000, 1000, 10000 },
        { "pan left lowers only the right", 0, -2000, 10000, 1000 },
        { "volume and pan add up", -600, -1400, 5012, 1000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer;
        Mixer::VoiceId voice = mixer.AddVoice(Constant(4, 10000, 10000));
        mixer.SetVolume(voice, c.volume);
        mixer.SetPan(voice, c.pan);
        mixer.Play(voice, false);
        std::vector<int16_t> out = Mix(mixer, 2);
        EXPECT_EQ(out, (std::vector<int16_t> { c.left, c.right, c.left, c.right }));
    }
}

TEST(Mixer, OneShotEndsWithSilenceAndStops)
{
    Mixer mixer;
    Mixer::VoiceId voice = mixer.AddVoice(Ramp(3));
    mixer.Play(voice, false);
    // Three frames into room for five: the last two must be written as zeros, not left as they
    // were.
    EXPECT_EQ(Mix(mixer, 5), (std::vector<int16_t> { 1, -1, 2, -2, 3, -3, 0, 0, 0, 0 }));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>(4, 0)));
}

TEST(Mixer, LoopWrapsToTheFirstFrame)
{
    Mixer mixer;
    Mixer::VoiceId voice = mixer.AddVoice(Ramp(3));
    mixer.Play(voice, true);
    // Leaves the voice at its third frame, so the next mix starts in the middle of the loop.
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t> { 1, -1, 2, -2 }));
    // The wrap falls inside one buffer, and a buffer longer than the voice wraps twice.
    EXPECT_EQ(Mix(mixer, 8), (std::vector<int16_t> { 3, -3, 1, -1, 2, -2, 3, -3, 1, -1, 2, -2, 3, -3, 1, -1 }));
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Ten frames have been played from a voice of three, and 10 mod 3 leaves position 1.
    EXPECT_EQ(mixer.Position(voice), 1u);
}

TEST(Mixer, TwoVoicesAddAndClipToSixteenBits)
{
    Mixer mixer;
    Mixer::VoiceId loud = mixer.AddVoice(Constant(2, 30000, -30000));
    Mixer::VoiceId other = mixer.AddVoice(Constant(2, 10000, -10000));
    Mixer::VoiceId small = mixer.AddVoice(Constant(2, 100, -200));
    mixer.Play(loud, false);
    mixer.Play(other, false);
    // The sums are 40000 and -40000, beyond 16 bits. They must stop at the limits; wrapping around
    // would turn the loud left sample negative.
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t> { 32767, -32768 }));
    mixer.Stop(other);
    mixer.Play(small, false);
    // `loud` goes on with its second frame while `small` begins with its first: 30000 + 100 and
    // -30000 - 200.
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t> { 30100, -30200 }));
}

TEST(Mixer, StopKeepsThePositionAndPlayResumesThere)
{
    Mixer mixer;
    Mixer::VoiceId voice = mixer.AddVoice(Ramp(6));
    mixer.Play(voice, false);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t> { 1, -1, 2, -2 }));
    mixer.Stop(voice);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>(4, 0)));
    // Positions count frames, not samples. The mix made while the voice was stopped did not move
    // it.
    EXPECT_EQ(mixer.Position(voice), 2u);
    mixer.Play(voice, false);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t> { 3, -3, 4, -4 }));
    // Rewinding is the caller's step, as a sound's Play does.
    mixer.SetPosition(voice, 0);
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t> { 1, -1 }));
}

TEST(Mixer, WritesLandInPlaceAndUnknownVoicesAreIgnored)
{
    Mixer mixer;
    Mixer::VoiceId voice = mixer.AddVoice(std::vector<int16_t>(8, 0));
    const int16_t block[] = { 7, 8, 9, 10, 11, 12 };
    // The offset 2 and the length 3 are frames. The voice holds four, so 7 to 10 fill the last two
    // and 11 and 12 are dropped.
    mixer.WriteVoice(voice, 2, block, 3); // only two frames fit
    mixer.Play(voice, false);
    EXPECT_EQ(Mix(mixer, 4), (std::vector<int16_t> { 0, 0, 0, 0, 7, 8, 9, 10 }));

    mixer.RemoveVoice(voice);
    // From here on the calls use ids without a voice: the one just removed, 99, which was not
    // handed out, and -1. Each must do nothing, and the mix stays silent.
    mixer.Play(voice, true);
    mixer.SetVolume(99, 0);
    mixer.WriteVoice(-1, 0, block, 1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t> { 0, 0 }));
    // The freed slot is used again.
    EXPECT_EQ(mixer.AddVoice(Ramp(1)), voice);
}

} // namespace
