// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/music_player.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "audio/sound.h"
#include "platform/platform.h"
#include "resources/resource_path.h"
#include "base/exception.h"

namespace {

// Decode steps in a row that give no sound before a track counts as undecodable: a format
// change or a rewind gives none, a real track gives some at least every few steps.
constexpr int MaxIdleSteps = 32;
constexpr float PercentToVolume = 0.01f;

std::unique_ptr<MusicPlayer> player;

} // namespace

MusicPlayer::MusicPlayer(Mixer& mixer, std::unique_ptr<Mp3Decoder> decoder, Options options)
    : mixer(mixer), decoder(std::move(decoder)), staging(HalfFrames * 2)
{
    if (!this->decoder) throw Exception("Cannot create sample decoder!");
    volume.Open("tracks");
    stream = mixer.AddVoice(std::vector<int16_t>(StreamFrames * 2));
    if (!options.runThread) return;
    // Set before the thread exists, because ThreadBody leaves at once when it finds this false.
    running = true;
    try {
        thread = std::thread([this] { ThreadBody(); });
    } catch (const std::system_error&) {
        running = false;
        // The destructor does not run when the constructor throws, so the voice has to be taken
        // back here.
        mixer.RemoveVoice(stream);
        throw Exception("Cannot create music thread!");
    }
}

MusicPlayer::~MusicPlayer()
{
    {
        // Changing the flag under the lock keeps the thread from missing it between its test and
        // its sleep. The lock is released before the join, as the thread needs it to wake and
        // leave.
        std::lock_guard guard(lock);
        running = false;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    Stop();
    Close();
    mixer.RemoveVoice(stream);
}

void MusicPlayer::ThreadBody()
{
    // The lock is held except while waiting, so the game's calls get in between passes. A pass
    // every 50 ms looks at the stream about twice per half of 104 ms.
    std::unique_lock guard(lock);
    while (running) {
        SafePass();
        wake.wait_for(guard, std::chrono::milliseconds(PassMilliseconds), [this] { return !running; });
    }
}

void MusicPlayer::Pass()
{
    std::lock_guard guard(lock);
    SafePass();
}

void MusicPlayer::SafePass()
{
    // Nothing on this thread can report an error to the player: a failure stops the music
    // and the game goes on.
    try {
        PassSteps();
    } catch (...) {
        StopAndForget();
    }
}

// lastHalf is the half written last. Play fills half 0; the first pass finds the cursor there and
// fills half 1, then nothing is due until the cursor reaches frame 4608 and half 0 can be
// refilled. After the end of a track that does not loop, one silent half is written, and the music
// stops once the cursor is seen in it, so the last sound is heard in full.
void MusicPlayer::PassSteps()
{
    if (playing) {
        size_t cursor = mixer.Position(stream);
        int due = -1;
        if (cursor < HalfFrames && lastHalf == 0) due = 1;
        if (cursor >= HalfFrames && lastHalf == 1) due = 0;
        if (due >= 0) {
            if (endState == EndState::SilenceWritten) Stop();
            else if (!FillHalf(due)) StopAndForget();
        }
    }
    if (fading) StepFade();
}

// From volume 1.0 a fade takes 34 passes, about 1.7 seconds: 33 steps leave 0.01 and the next goes
// below zero. A track that ends by itself meanwhile also ends the fade, so a queued one starts
// without further delay.
void MusicPlayer::StepFade()
{
    fadeVolume -= FadeStep;
    if (fadeVolume > 0.0f && playing) {
        mixer.SetVolume(stream, VolumeToCentibels(fadeVolume));
        currentVolume = fadeVolume;
        return;
    }
    fading = false;
    if (pending) StartPending();
    else Stop();
}

void MusicPlayer::StartPending()
{
    pending = false;
    try {
        Open(pendingName);
        Play(pendingVolume, 0.0f, pendingLoop);
    } catch (const Exception&) {
        StopAndForget();
    }
}

void MusicPlayer::Open(const std::string& entry)
{
    Close();
    track = volume.Read(entry);
    int code = decoder->Open(track.data(), track.size);
    if (code != 0) {
        // opened is still false here, so a later Close would not free this buffer.
        Volume::Free(track);
        throw Exception("cannot create input [%d]\n", code);
    }
    opened = true;
    openedName = entry;
    soundSinceStart = false;
}

void MusicPlayer::Close()
{
    if (!opened) return;
    opened = false;
    decoder->Close();
    Volume::Free(track);
}

void MusicPlayer::Play(float newVolume, float pan, bool loopTrack)
{
    if (!opened) return;
    // The voice must be still before half 0 is overwritten and the position reset.
    Stop();
    fading = false;
    pending = false;
    loop = loopTrack;
    endState = EndState::Decoding;
    if (!FillHalf(0)) {
        StopAndForget();
        return;
    }
    mixer.SetVolume(stream, VolumeToCentibels(newVolume));
    mixer.SetPan(stream, PanToMixer(pan));
    currentVolume = newVolume;
    mixer.SetPosition(stream, 0);
    // The stream voice loops whatever loopTrack says; a track that plays once is ended by
    // PassSteps.
    mixer.Play(stream, true);
    playing = true;
}

void MusicPlayer::Stop()
{
    if (!opened) return;
    mixer.Stop(stream);
    playing = false;
}

void MusicPlayer::StopAndForget()
{
    // Goes to the mixer directly because Stop does nothing without an opened track, and a failed
    // Open in StartPending leaves none while the voice is still running.
    mixer.Stop(stream);
    playing = false;
    fading = false;
    pending = false;
    Close();
}

void MusicPlayer::FadeOut()
{
    // A fade already under way goes on from its present volume rather than starting over.
    if (!fading) {
        fading = true;
        fadeVolume = currentVolume;
    }
    pending = false;
}

bool MusicPlayer::FillHalf(int half)
{
    size_t filled = 0;
    bool decodable = true;
    // Past the end the decoder is not asked again: filled stays 0 and the whole half becomes
    // silence.
    if (!loop && endState == EndState::Ended) endState = EndState::SilenceWritten;
    else decodable = DecodeInto(filled);
    std::fill(staging.begin() + static_cast<ptrdiff_t>(filled * 2), staging.end(), int16_t { 0 });
    mixer.WriteVoice(stream, static_cast<size_t>(half) * HalfFrames, staging.data(), HalfFrames);
    lastHalf = half;
    return decodable;
}

bool MusicPlayer::DecodeInto(size_t& filled)
{
    int idle = 0;
    while (filled < HalfFrames) {
        if (idle > MaxIdleSteps) return false;
        size_t frames = 0;
        Mp3Decoder::Status status = decoder->Decode(staging.data() + filled * 2, HalfFrames - filled, frames);
        if (status == Mp3Decoder::Status::Error) return false;
        if (status == Mp3Decoder::Status::End) {
            // A track that ends before giving any sound has nothing to play or to loop.
            if (!soundSinceStart) return false;
            if (!loop) {
                endState = EndState::Ended;
                return true;
            }
            // A loop goes on inside the same half: if the end comes after 3000 frames, the other
            // 1608 are decoded from the track's start.
            if (!decoder->Rewind()) return false;
            soundSinceStart = false;
            ++idle;
            continue;
        }
        frames = std::min(frames, HalfFrames - filled);
        if (frames == 0) {
            ++idle;
            continue;
        }
        idle = 0;
        soundSinceStart = true;
        filled += frames;
    }
    return true;
}

// When nothing plays, a track that cannot be opened throws to the caller; a queued one is opened
// later in a pass, where a failure only stops the music. Asking for the track that is already
// playing fades it out and starts it again.
void MusicPlayer::PlayMusic(std::string_view name, bool loopTrack, int volumePercent)
{
    std::string entry = ResourcePath(ResourceKind::MusicEntry, name);
    float newVolume = static_cast<float>(volumePercent) * PercentToVolume;
    std::lock_guard guard(lock);
    if (!playing) {
        Open(entry);
        Play(newVolume, 0.0f, loopTrack);
        return;
    }
    FadeOut();
    // Has to come after FadeOut, which clears the flag.
    pending = true;
    pendingName = entry;
    pendingVolume = newVolume;
    pendingLoop = loopTrack;
}

void MusicPlayer::StartMusic(std::string_view name, bool loopTrack, int volumePercent)
{
    std::string entry = ResourcePath(ResourceKind::MusicEntry, name);
    float newVolume = static_cast<float>(volumePercent) * PercentToVolume;
    std::lock_guard guard(lock);
    // Comes before Open, which closes the old track: after that, Stop would return without
    // stopping the voice.
    Stop();
    fading = false;
    pending = false;
    Open(entry);
    Play(newVolume, 0.0f, loopTrack);
}

void MusicPlayer::StopMusic()
{
    std::lock_guard guard(lock);
    Stop();
    fading = false;
    pending = false;
}

void MusicPlayer::FadeOutMusic()
{
    std::lock_guard guard(lock);
    FadeOut();
}

bool MusicPlayer::IsPlaying() const
{
    std::lock_guard guard(lock);
    return playing;
}

bool MusicPlayer::IsFading() const
{
    std::lock_guard guard(lock);
    return fading;
}

std::string MusicPlayer::NextTrack() const
{
    std::lock_guard guard(lock);
    if (pending) return pendingName;
    if (fading || !playing) return std::string();
    return openedName;
}

void CreateMusicPlayer() { CreateMusicPlayer(MusicPlayer::Options {}); }

void CreateMusicPlayer(MusicPlayer::Options options)
{
    if (player) return;
    Mixer* mixer = SoundMixer();
    if (!mixer) return;
    player = std::make_unique<MusicPlayer>(*mixer, CurrentPlatform().CreateMp3Decoder(), options);
}

// Must run while the mixer still exists, because the player's destructor stops and removes its
// voice; ShutDown therefore calls this before StopSound.
void DestroyMusicPlayer() { player.reset(); }

MusicPlayer* CurrentMusicPlayer() { return player.get(); }

void PlayMusic(const char* name, bool loop, int volumePercent)
{
    if (!player) return;
    // The cue goes out before the player acts, so it is given even if opening the track then
    // throws.
    CueSoundDevice(AudioCue { AudioCue::Kind::PlayMusic, name });
    player->PlayMusic(name, loop, volumePercent);
}

void StartMusic(const char* name, bool loop, int volumePercent)
{
    if (!player) return;
    CueSoundDevice(AudioCue { AudioCue::Kind::StartMusic, name });
    player->StartMusic(name, loop, volumePercent);
}

void StopMusic()
{
    if (!player) return;
    CueSoundDevice(AudioCue { AudioCue::Kind::StopMusic, "" });
    player->StopMusic();
}

void FadeOutMusic()
{
    if (!player) return;
    CueSoundDevice(AudioCue { AudioCue::Kind::FadeOutMusic, "" });
    player->FadeOutMusic();
}
