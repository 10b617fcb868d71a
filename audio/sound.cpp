// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "audio/wav_reader.h"
#include "platform/platform.h"
#include "resources/languages.h"
#include "resources/resource_path.h"
#include "resources/volume.h"

namespace {

constexpr float QuietestCentibels = -3000.0f;
constexpr float PanSteps = 10000.0f;

// How often a lost device is looked for again.
constexpr double ReopenEverySeconds = 3.0;
// Time beyond this between two calls (a stopped or jumping clock) is not played into nothing.
constexpr double MaxCatchUpSeconds = 1.0;
constexpr size_t SilentChunkFrames = 1024;

// The running sound service. `generation` tells a sound loaded under an earlier run of the
// service (whose mixer is gone) from one of this run. Without `device` (it was lost), the
// mixer is moved on by TendSoundDevice; `silentUpTo` is the clock time mixed so far.
struct SoundService {
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioOut> device;
    Volume sounds;
    // The player's language's own sounds (its voices), looked in before the base ones.
    Volume languageSounds;
    unsigned generation = 0;
    bool enabled = false;
    double silentUpTo = 0.0;
    double nextReopen = 0.0;
    std::vector<int16_t> silentBuffer;
};

SoundService service;

void StartDevice(std::unique_ptr<AudioOut> device)
{
    service.device = std::move(device);
    Mixer* mixer = service.mixer.get();
    service.device->Start([mixer](int16_t* samples, size_t frames) { mixer->Mix(samples, frames); });
}

// What the lost device would have played up to `now`, mixed and dropped.
void PlayIntoNothing(double now)
{
    double due = now - service.silentUpTo;
    if (due > MaxCatchUpSeconds) {
        service.silentUpTo = now - MaxCatchUpSeconds;
        due = MaxCatchUpSeconds;
    }
    if (!(due > 0.0)) return;
    size_t frames = static_cast<size_t>(due * AudioOut::SampleRate);
    service.silentUpTo += static_cast<double>(frames) / AudioOut::SampleRate;
    service.silentBuffer.resize(SilentChunkFrames * AudioOut::Channels);
    while (frames > 0) {
        size_t chunk = std::min(frames, SilentChunkFrames);
        service.mixer->Mix(service.silentBuffer.data(), chunk);
        frames -= chunk;
    }
}

// A language without a sounds volume of its own speaks with the base voices.
void OpenLanguageSounds()
{
    const std::string volume = LanguageVolume();
    if (volume.empty()) return;
    if (!std::filesystem::is_regular_file(ResolveGamePath(ResourcePath(ResourceKind::Volume, volume)))) return;
    service.languageSounds.Open(volume.c_str());
}

} // namespace

int VolumeToCentibels(float volume)
{
    // Kept as two float steps: a double product would make 0.9 into -299.
    float attenuation = (1.0f - volume) * QuietestCentibels;
    if (!(attenuation < 0.0f)) return Mixer::FullVolume; // also a volume that is not a number
    if (attenuation <= Mixer::Silent) return Mixer::Silent;
    return static_cast<int>(attenuation);
}

int PanToMixer(float pan)
{
    float steps = pan * PanSteps;
    if (std::isnan(steps)) return 0;
    return static_cast<int>(std::clamp(steps, -PanSteps, PanSteps));
}

bool StartSound()
{
    if (service.enabled) return true;
    std::unique_ptr<AudioOut> device = CurrentPlatform().OpenAudio();
    if (!device) return false;
    service.mixer = std::make_unique<Mixer>();
    StartDevice(std::move(device));
    ++service.generation;
    service.enabled = true;
    service.sounds.Open("sounds");
    OpenLanguageSounds();
    return true;
}

void StopSound()
{
    if (!service.enabled) return;
    service.sounds.Close();
    service.languageSounds.Close();
    service.enabled = false;
    // The device goes first: its thread must not be mixing while the mixer goes away.
    service.device.reset();
    service.mixer.reset();
}

void TendSoundDevice()
{
    if (!service.enabled) return;
    double now = CurrentPlatform().GetClock().NowSeconds();
    if (service.device) {
        if (!service.device->Lost()) return;
        // Closing waits for the device's last buffer; from here on the mixer is ours to move.
        service.device.reset();
        static bool lossTold = false;
        if (!lossTold) std::fputs("The sound device was lost; the game goes on without sound.\n", stderr);
        lossTold = true;
        service.silentUpTo = now;
        service.nextReopen = now + ReopenEverySeconds;
        return;
    }
    PlayIntoNothing(now);
    if (now < service.nextReopen) return;
    service.nextReopen = now + ReopenEverySeconds;
    std::unique_ptr<AudioOut> device = CurrentPlatform().OpenAudio();
    if (device) StartDevice(std::move(device));
}

void CueSoundDevice(const AudioCue& cue)
{
    if (service.enabled && service.device) service.device->Cue(cue);
}

Mixer* SoundMixer() { return service.enabled ? service.mixer.get() : nullptr; }

bool Sound::Live() const { return loaded && service.enabled && service.generation == serviceRun; }

void Sound::Load(const char* soundName)
{
    if (!service.enabled) return;
    name.assign(soundName, strnlen(soundName, MaxNameLength));
    Release();
    std::string entry = ResourcePath(ResourceKind::SoundEntry, name);
    const bool translated = service.languageSounds.IsOpen() && service.languageSounds.Contains(entry);
    Volume& volume = translated ? service.languageSounds : service.sounds;
    if (!volume.Contains(entry)) return;
    VolumeBuffer bytes = volume.Read(entry);
    std::optional<WavSound> wav = ReadWav(bytes.data(), bytes.size, entry);
    if (!wav || wav->frames == 0) return;
    voice = service.mixer->AddVoice(ConvertToDeviceFormat(*wav));
    serviceRun = service.generation;
    loaded = true;
}

int Sound::Play(double volume, double pan, int loop)
{
    if (!Live()) return 0;
    CueSoundDevice(AudioCue { loop != 0 ? AudioCue::Kind::LoopedSound : AudioCue::Kind::Sound, name });
    service.mixer->Stop(voice);
    service.mixer->SetVolume(voice, VolumeToCentibels(static_cast<float>(volume)));
    service.mixer->SetPan(voice, PanToMixer(static_cast<float>(pan)));
    service.mixer->SetPosition(voice, 0);
    service.mixer->Play(voice, loop != 0);
    return 0;
}

void Sound::Stop()
{
    if (!Live()) return;
    // Games stop their loops every tick whether they play or not; only a real stop is told.
    if (service.mixer->IsPlaying(voice)) CueSoundDevice(AudioCue { AudioCue::Kind::SoundStopped, name });
    service.mixer->Stop(voice);
}

bool Sound::IsPlaying() const { return Live() && service.mixer->IsPlaying(voice); }

void Sound::Release()
{
    if (Live()) service.mixer->RemoveVoice(voice);
    voice = -1;
    loaded = false;
}
