// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// What the game asked its sound to do, by the resource's name: a sound effect started (once or
// looping) or stopped while it played, or one of the four music operations on a track.
struct AudioCue {
    enum class Kind { Sound, LoopedSound, SoundStopped, PlayMusic, StartMusic, StopMusic, FadeOutMusic };
    Kind kind;
    // The sound ("Comets\\net") or the track ("birds"); empty for StopMusic and FadeOutMusic.
    std::string name;

    bool operator==(const AudioCue&) const = default;
};

// The sound device: one output stream of 44100 frames a second, stereo, signed 16-bit
// samples interleaved left, right. The device pulls every buffer it plays from the engine's
// mixer through the function given to Start, on a thread of its own.
class AudioOut {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // Fills `frames` frames (2 x frames samples) of `samples`; called on the device's thread.
    using MixFunction = std::function<void(int16_t* samples, size_t frames)>;

    // Closing the device waits until the mix function has returned for the last time.
    virtual ~AudioOut() = default;
    // Starts playing; the device asks for its first buffer from now on.
    virtual void Start(MixFunction mix) = 0;
    // True once the device went away under the game (unplugged, its sound server ended).
    // A lost device may go on asking for buffers that go nowhere, or stop asking; either
    // way it plays nothing more and the game closes it.
    virtual bool Lost() const { return false; }
    // Told on the game's thread of every cue as the game gives it, before the mixer plays it.
    // A real device has no use for names; the headless one keeps them for the tests.
    virtual void Cue(const AudioCue&) {}
};
