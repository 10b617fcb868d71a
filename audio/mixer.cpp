// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums stereo voices into one 16-bit stream, scaling each channel by a fixed-point gain with 16
// fraction bits. Voices sit in a table whose index is the id given to callers. Control calls
// change a voice under the lock, and Mix reads and advances it under the same lock. The mutex is
// not recursive, so code that holds it must go through Find and not a public operation.
constexpr int GainOne = 65536;
constexpr int GainShift = 16;
constexpr int GainRounding = 1 << (GainShift - 1);
constexpr double CentibelsPerDecade = 2000.0;

int16_t Clip(int32_t sum)
{
    return static_cast<int16_t>(std::clamp<int32_t>(sum, INT16_MIN, INT16_MAX));
}

} // namespace

// 2000 hundredths of a decibel are a factor of ten in amplitude: -2000 gives 65536 / 10, rounded
// to 6554. Values above 0 are held at full gain, so a voice is never amplified.
int32_t GainFromCentibels(int centibels)
{
    if (centibels <= Mixer::Silent) return 0;
    if (centibels >= 0) return GainOne;
    return static_cast<int32_t>(std::lround(GainOne * std::pow(10.0, centibels / CentibelsPerDecade)));
}

struct Mixer::Voice {
    std::vector<int16_t> samples;
    size_t frames = 0;
    size_t position = 0;
    int volume = FullVolume;
    int pan = 0;
    int32_t leftGain = GainOne;
    int32_t rightGain = GainOne;
    bool playing = false;
    bool loop = false;

    // Must follow each change of volume or pan. With volume -600 and pan 1000 the left gain is
    // taken at -1600 and the right at -600; a sum below Silent gives 0.
    void UpdateGains()
    {
        leftGain = GainFromCentibels(volume - std::max(pan, 0));
        rightGain = GainFromCentibels(volume + std::min(pan, 0));
    }

    // Adds up to `count` frames into `sums` and moves on; returns the frames used.
    size_t MixInto(int32_t* sums, size_t count)
    {
        size_t take = std::min(count, frames - position);
        const int16_t* from = samples.data() + position * 2;
        if (leftGain == GainOne && rightGain == GainOne) {
            for (size_t i = 0; i < take * 2; ++i) sums[i] += from[i];
        } else {
            for (size_t i = 0; i < take; ++i) {
                // Adding half before the shift rounds to nearest: 100 at gain 6554 gives 10. The
                // largest case, 32767 * 65536 + 32768, still fits in 32 bits.
                sums[2 * i] += (from[2 * i] * leftGain + GainRounding) >> GainShift;
                sums[2 * i + 1] += (from[2 * i + 1] * rightGain + GainRounding) >> GainShift;
            }
        }
        position += take;
        if (position == frames) {
            position = 0;
            if (!loop) playing = false;
        }
        return take;
    }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::Voice* Mixer::Find(VoiceId voice) const
{
    if (voice < 0 || static_cast<size_t>(voice) >= voices.size()) return nullptr;
    return voices[voice].get();
}

Mixer::VoiceId Mixer::AddVoice(std::vector<int16_t> samples)
{
    auto voice = std::make_unique<Voice>();
    voice->frames = samples.size() / 2;
    voice->samples = std::move(samples);
    std::lock_guard guard(lock);
    // Reusing an emptied slot leaves the other ids valid, but the id of a removed voice may later
    // name a new one.
    auto free = std::find(voices.begin(), voices.end(), nullptr);
    if (free != voices.end()) {
        *free = std::move(voice);
        return static_cast<VoiceId>(free - voices.begin());
    }
    voices.push_back(std::move(voice));
    return static_cast<VoiceId>(voices.size() - 1);
}

void Mixer::RemoveVoice(VoiceId voice)
{
    std::lock_guard guard(lock);
    if (Find(voice)) voices[voice].reset();
}

void Mixer::WriteVoice(VoiceId id, size_t firstFrame, const int16_t* samples, size_t frames)
{
    std::lock_guard guard(lock);
    Voice* voice = Find(id);
    // Both counts are unsigned, so a start past the end must leave here before the subtraction
    // below wraps around.
    if (!voice || firstFrame >= voice->frames) return;
    frames = std::min(frames, voice->frames - firstFrame);
    std::copy_n(samples, frames * 2, voice->samples.begin() + static_cast<ptrdiff_t>(firstFrame * 2));
}

void Mixer::SetVolume(VoiceId id, int centibels)
{
    std::lock_guard guard(lock);
    if (Voice* voice = Find(id)) {
        voice->volume = std::clamp(centibels, Silent, FullVolume);
        voice->UpdateGains();
    }
}

void Mixer::SetPan(VoiceId id, int pan)
{
    std::lock_guard guard(lock);
    if (Voice* voice = Find(id)) {
        voice->pan = std::clamp(pan, PanLeft, PanRight);
        voice->UpdateGains();
    }
}

void Mixer::SetPosition(VoiceId id, size_t frame)
{
    std::lock_guard guard(lock);
    if (Voice* voice = Find(id)) voice->position = frame < voice->frames ? frame : 0;
}

void Mixer::Play(VoiceId id, bool loop)
{
    std::lock_guard guard(lock);
    Voice* voice = Find(id);
    // An empty looping voice would hang Mix: it would stay playing while MixInto returned 0
    // frames.
    if (!voice || voice->frames == 0) return;
    voice->loop = loop;
    voice->playing = true;
}

void Mixer::Stop(VoiceId id)
{
    std::lock_guard guard(lock);
    if (Voice* voice = Find(id)) voice->playing = false;
}

bool Mixer::IsPlaying(VoiceId id) const
{
    std::lock_guard guard(lock);
    Voice* voice = Find(id);
    return voice && voice->playing;
}

size_t Mixer::Position(VoiceId id) const
{
    std::lock_guard guard(lock);
    Voice* voice = Find(id);
    return voice ? voice->position : 0;
}

void Mixer::Mix(int16_t* out, size_t frames)
{
    std::lock_guard guard(lock);
    sums.assign(frames * 2, 0);
    for (const auto& voice : voices) {
        if (!voice) continue;
        // A short loop can wrap several times in one call: 100 looped frames fill a request for
        // 250 as 100, 100 and 50.
        size_t done = 0;
        while (voice->playing && done < frames) done += voice->MixInto(sums.data() + done * 2, frames - done);
    }
    // Clipping only the finished sum lets voices cancel: 30000 + 10000 - 15000 comes out as 25000.
    for (size_t i = 0; i < frames * 2; ++i) out[i] = Clip(sums[i]);
}
