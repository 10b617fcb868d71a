// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "audio/mixer.h"
#include "platform/mp3_decoder.h"
#include "resources/volume.h"

// Plays the MP3 tracks of the "tracks" volume as background music. A track is inflated into
// memory and decoded on the player's own thread into a looping stream voice of two halves:
// while the mixer plays one half, the thread refills the other. The thread wakes every 50 ms
// to refill, to step a fade-out and to start the track queued for the end of the fade.
// One lock guards the player: the game thread's operations and each pass of the thread.
class MusicPlayer {
public:
    static constexpr size_t HalfFrames = 4608; // 18432 bytes, about 104 ms
    static constexpr size_t StreamFrames = 2 * HalfFrames;
    static constexpr int PassMilliseconds = 50;
    static constexpr float FadeStep = 0.03f;

    struct Options {
        // Tests leave the thread out and call Pass themselves, in step with the audio they pull.
        bool runThread = true;
    };

    // Opens "tracks" and starts the thread. Throws Exception: "Cannot create sample decoder!"
    // without a decoder, "Cannot create music thread!", or the volume's messages.
    MusicPlayer(Mixer& mixer, std::unique_ptr<Mp3Decoder> decoder, Options options);
    MusicPlayer(Mixer& mixer, std::unique_ptr<Mp3Decoder> decoder) : MusicPlayer(mixer, std::move(decoder), Options {}) {}
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // The game's four operations. `name` is a track name ("title" for "title.mp3").
    // Fades the playing track out and queues this one for the end of the fade (replacing an
    // earlier queued one); starts it at once when nothing plays.
    void PlayMusic(std::string_view name, bool loop, int volumePercent);
    // Stops at once and plays the track from its start.
    void StartMusic(std::string_view name, bool loop, int volumePercent);
    // Stops at once; no fade goes on and no queued track starts afterwards.
    void StopMusic();
    // Fades out with no successor: a queued track is dropped, also during a fade.
    void FadeOutMusic();

    // One pass of the music thread: refill the half that is due, step the fade.
    void Pass();

    bool IsPlaying() const;
    bool IsFading() const;
    // The entry of the track heard once any fade is over ("birds.mp3"): the queued track, else
    // the one playing; empty when the music is stopping or stopped.
    std::string NextTrack() const;

private:
    enum class EndState { Decoding, Ended, SilenceWritten };

    // Everything below runs with the lock held.
    void Open(const std::string& entry);
    void Close();
    void Play(float volume, float pan, bool loop);
    void Stop();
    // Stops, drops fade, queue and track: what a failure on the music thread leaves.
    void StopAndForget();
    void FadeOut();
    // False when the track cannot be decoded.
    bool FillHalf(int half);
    // Decodes into the staging half from `filled` on; false when the track cannot be decoded.
    bool DecodeInto(size_t& filled);
    void StepFade();
    void StartPending();
    void SafePass();
    void PassSteps();
    void ThreadBody();

    Mixer& mixer;
    std::unique_ptr<Mp3Decoder> decoder;
    Volume volume;
    VolumeBuffer track;
    std::vector<int16_t> staging;
    Mixer::VoiceId stream = -1;

    bool opened = false;
    bool playing = false;
    bool loop = true;
    EndState endState = EndState::Decoding;
    // The decoder gave sound since the track was opened or last went back to its start.
    bool soundSinceStart = false;
    int lastHalf = 0;
    float currentVolume = 0.0f;
    bool fading = false;
    float fadeVolume = 0.0f;
    bool pending = false;
    std::string pendingName;
    std::string openedName;
    float pendingVolume = 0.0f;
    bool pendingLoop = false;

    mutable std::mutex lock;
    std::condition_variable wake;
    bool running = false;
    std::thread thread;
};

// The player of the running game, made by StartUp when music is enabled and there is sound.
// Without one, the four operations below do nothing.
void CreateMusicPlayer();
// The same with the player's options (tests run it without its thread).
void CreateMusicPlayer(MusicPlayer::Options options);
void DestroyMusicPlayer();
MusicPlayer* CurrentMusicPlayer();

void PlayMusic(const char* name, bool loop, int volumePercent);
void StartMusic(const char* name, bool loop, int volumePercent);
void StopMusic();
void FadeOutMusic();
