// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "audio/mixer.h"
#include "platform/audio_out.h"

class Volume;

// Starts the sound service: the sound device, the mixer it plays, and the "sounds" volume.
// Returns false, silently, when there is no sound device: then the game runs without sound
// and every Sound operation does nothing. Throws when the device works but the "sounds"
// volume cannot be opened (the volume's own messages).
bool StartSound();
// Stops the device and closes the volume; nothing happens when the service is not running.
void StopSound();
// Called between frames. When the running service's device was lost, closes it and plays on
// into nothing, at the pace a device would, so that every sound still ends when it would
// have ended; every few seconds it looks for a device and plays into it when one opens.
void TendSoundDevice();
// The running service's mixer, or null when sound is off (the music player plays into it).
Mixer* SoundMixer();

// Tells the running service's device what the game asked to play (AudioOut::Cue); nothing
// happens without a device.
void CueSoundDevice(const AudioCue& cue);

// Attenuation in hundredths of a decibel for a volume from 1 (full) to 0 (30 dB quieter, not
// silent), truncated toward zero. Single precision, as the game always computed it, so that
// 0.9 gives -300 exactly and 0.8 gives -599.
int VolumeToCentibels(float volume);
// A pan from -1 (left) to 1 (right) in the mixer's steps.
int PanToMixer(float pan);

// One sound effect: a WAVE entry of the "sounds" volume, converted once at load to the
// device's format. A sound whose entry is missing stays silent; so does every sound while the
// service is off.
class Sound {
public:
    static constexpr size_t MaxNameLength = 63;

    Sound() = default;
    ~Sound() { Release(); }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads "<name>.wav" from the "sounds" volume; a missing entry is no error. Throws
    // Exception "<entry>\nFile corrupted or unsupported WAVE format!" for a damaged entry.
    void Load(const char* name);
    // Plays from the start: volume 1 full to 0 quietest, pan -1 left to 1 right, loop until
    // stopped when `loop` is non-zero. Returns 0 (also when nothing can play).
    int Play(double volume, double pan, int loop);
    // The usual way a game plays an effect: once, from the middle, at `volume`.
    void PlayOnce(double volume = 1.0) { Play(volume, 0.0, 0); }
    // Stops where it is; the next Play starts from the beginning anyway.
    void Stop();
    bool IsPlaying() const;
    void Release();

    const std::string& Name() const { return name; }
    bool Loaded() const { return loaded; }

private:
    // True when this sound's voice belongs to the running service.
    bool Live() const;

    std::string name;
    Mixer::VoiceId voice = -1;
    unsigned serviceRun = 0;
    bool loaded = false;
};
