// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The game's own mixer: every voice is a buffer of stereo 16-bit frames in the device's
// format, with a play position, a volume and a pan, playing once or looping. The device pulls
// the sum of the playing voices with Mix. Volume and pan work as on the sound cards the game
// was first made for: volume in hundredths of a decibel (0 full, -10000 silent), pan from
// -10000 (left) to 10000 (right) lowering only the far channel by that many hundredths.
//
// Every operation takes the mixer's lock, so the game thread, the music thread and the
// device's thread may all use it.
class Mixer {
public:
    using VoiceId = int;
    static constexpr int Silent = -10000;
    static constexpr int FullVolume = 0;
    static constexpr int PanLeft = -10000;
    static constexpr int PanRight = 10000;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A stopped voice at position 0, full volume, centred. `samples` are interleaved stereo.
    VoiceId AddVoice(std::vector<int16_t> samples);
    // Unknown ids are ignored by every operation (and read as stopped).
    void RemoveVoice(VoiceId voice);
    // Overwrites `frames` frames from `firstFrame` on; what would pass the end is dropped.
    void WriteVoice(VoiceId voice, size_t firstFrame, const int16_t* samples, size_t frames);

    // Clamped to Silent..FullVolume and PanLeft..PanRight.
    void SetVolume(VoiceId voice, int centibels);
    void SetPan(VoiceId voice, int pan);
    void SetPosition(VoiceId voice, size_t frame);
    // Plays on from the current position. A voice that does not loop stops at its end and
    // goes back to position 0.
    void Play(VoiceId voice, bool loop);
    // Keeps the position.
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    size_t Position(VoiceId voice) const;

    // Writes the sum of the playing voices for `frames` frames, clipped to 16 bits, and moves
    // each voice on.
    void Mix(int16_t* out, size_t frames);

private:
    struct Voice;
    Voice* Find(VoiceId voice) const;

    mutable std::mutex lock;
    std::vector<std::unique_ptr<Voice>> voices;
    std::vector<int32_t> sums;
};

// The gain of an attenuation in hundredths of a decibel, as a fraction of 65536 (65536 at 0,
// 0 at Mixer::Silent and below).
int32_t GainFromCentibels(int centibels);
