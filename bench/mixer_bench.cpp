// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mixing one second of sound as the game does at its busiest: 16 sound effects and the music
// stream, pulled by the device in buffers of 1024 frames. Ours is the game's Mixer (volume in
// decibels and pan per voice); the peer is SDL's own mixing step, SDL_MixAudioFormat, once per
// voice and buffer with a volume each. The time per iteration is the fraction of one core that
// the sound costs (one iteration is one second of sound).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "audio/mixer.h"
#include "platform/audio_out.h"
#include "platform/sdl/sdl_mix_audio.h"

namespace {

constexpr int Effects = 16;
constexpr size_t BufferFrames = 1024;
constexpr size_t OneSecond = AudioOut::SampleRate;
constexpr size_t MusicFrames = 9216;

std::vector<int16_t> Noise(size_t frames, unsigned seed)
{
    std::vector<int16_t> samples(frames * 2);
    for (auto& s : samples) {
        seed = seed * 1103515245u + 12345u;
        s = static_cast<int16_t>((seed >> 16) & 0x3FFF) - 0x2000;
    }
    return samples;
}

struct Voices {
    std::vector<std::vector<int16_t>> samples;
    std::vector<int> centibels;
    std::vector<int> pans;

    Voices()
    {
        for (int i = 0; i < Effects; ++i) {
            samples.push_back(Noise(OneSecond / 2 + i * 977, i + 1)); // half a second and more, looping
            centibels.push_back(i % 2 == 0 ? 0 : -150 * i);
            pans.push_back(i % 4 == 1 ? -2000 * i / 4 : 0);
        }
        samples.push_back(Noise(MusicFrames, 99)); // the music's stream buffer
        centibels.push_back(-300);
        pans.push_back(0);
    }
};

const Voices& TheVoices()
{
    static const Voices voices;
    return voices;
}

void MixOneSecondOurs(benchmark::State& state)
{
    const Voices& voices = TheVoices();
    Mixer mixer;
    for (size_t i = 0; i < voices.samples.size(); ++i) {
        Mixer::VoiceId id = mixer.AddVoice(voices.samples[i]);
        mixer.SetVolume(id, voices.centibels[i]);
        mixer.SetPan(id, voices.pans[i]);
        mixer.Play(id, true);
    }
    std::vector<int16_t> out(BufferFrames * 2);
    for (auto _ : state) {
        for (size_t done = 0; done < OneSecond; done += BufferFrames) {
            mixer.Mix(out.data(), BufferFrames);
            benchmark::DoNotOptimize(out.data());
        }
    }
}

void MixOneSecondPeer(benchmark::State& state)
{
    const Voices& voices = TheVoices();
    std::vector<size_t> positions(voices.samples.size(), 0);
    std::vector<int> volumes;
    for (int centibels : voices.centibels) {
        volumes.push_back(static_cast<int>(std::lround(128 * std::pow(10.0, centibels / 2000.0))));
    }
    std::vector<int16_t> out(BufferFrames * 2);
    for (auto _ : state) {
        for (size_t done = 0; done < OneSecond; done += BufferFrames) {
            std::memset(out.data(), 0, out.size() * sizeof(int16_t));
            for (size_t v = 0; v < voices.samples.size(); ++v) {
                const std::vector<int16_t>& samples = voices.samples[v];
                size_t frames = samples.size() / 2;
                size_t filled = 0;
                while (filled < BufferFrames) {
                    size_t take = std::min(BufferFrames - filled, frames - positions[v]);
                    SdlMixAudioS16(out.data() + filled * 2, samples.data() + positions[v] * 2, take * 2, volumes[v]);
                    filled += take;
                    positions[v] = (positions[v] + take) % frames;
                }
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
}

} // namespace

BENCHMARK(MixOneSecondOurs)->Name("mix_16_voices_and_music_1s/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(MixOneSecondPeer)->Name("mix_16_voices_and_music_1s/peer")->Unit(benchmark::kMicrosecond);
