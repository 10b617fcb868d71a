// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "graphics/bitmap_ref.h"
#include "scene/can_animation.h"

class Bitmap;

// The sound a canner plays with its frames ("can\<name>" of the sounds). The sound service
// supplies it through Canner::soundLoader.
class CannerSound {
public:
    virtual ~CannerSound() = default;
    // From the start; volume 1 full to 0 quietest, pan -1 left to 1 right.
    virtual void Play(double volume, double pan, bool loop) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Stop() {}
};

// Gives the sound of that name, or null when there is none (the canner is then silent).
using CannerSoundLoader = std::function<std::unique_ptr<CannerSound>(const std::string& soundName)>;

// Plays a CAN animation into a picture, normally the background of its scene, so that the
// animated part becomes part of the background and sprites stay on top. A canner loops for
// ever or plays once when started; a one-shot canner counts as done only once its sound has
// ended as well, so a door finishes creaking before the next scene comes.
class Canner {
public:
    // One game tick, 1/30 s, in the single precision the frame credit always used.
    static constexpr float TickSeconds = 0.033333335f;
    static constexpr size_t MaxNameLength = 127;
    static constexpr double SoundVolume = 0.9;

    // Where canners get their sounds; without a loader every canner is silent.
    static CannerSoundLoader soundLoader;

    Canner() = default;
    Canner(const Canner&) = delete;
    Canner& operator=(const Canner&) = delete;

    // Unloads, then reads data_demo\can\<name>.can and the sound "can\<name>". The canner is
    // idle (done) until started. Throws the file's errors, and refuses a one-shot canner
    // whose frame rate is 0: it would never end and would hold up every command waiting for it.
    void Load(std::string_view name, bool loop);
    // The cached picture the frames paint into; the canner holds a reference to it until it
    // is unloaded or given another. Null leaves the canner without a picture (it then runs
    // without painting). Throws when the picture is not from the bitmap cache or the
    // animation's rectangle does not lie inside it.
    void SetTarget(Bitmap* bitmap);
    // Rewinds to the first frame, credits one tick's worth of frames and plays the sound.
    void Start();
    // One game tick: decodes the frames due; at the end a looping canner starts again and a
    // one-shot canner becomes done once its sound has ended.
    void Tick();
    // Paints the next frame into the picture; skipped (though counted) without a picture.
    void DecodeFrame();
    // Silences the canner's sound where it is (a skipped movie must not talk over its ending).
    void StopSound()
    {
        if (sound) sound->Stop();
    }
    // Drops the animation, the sound and the picture reference.
    void Unload();

    // Sets the sound directly, for owners that make their own and for tests.
    void SetSound(std::unique_ptr<CannerSound> newSound) { sound = std::move(newSound); }

    bool Loaded() const { return animation.Loaded(); }
    bool Done() const { return done; }
    bool Looping() const { return loop; }
    // A one-shot run in progress: what the hub waits for before it carries out a command.
    bool IsPlaying() const { return Loaded() && !done && !loop; }
    bool AllDecoded() const { return allDecoded; }
    int CurrentFrame() const { return currentFrame; }
    const std::string& Name() const { return name; }
    const CanAnimation& Animation() const { return animation; }
    Bitmap* Target() const { return target.Get(); }

private:
    CanAnimation animation;
    BitmapRef target;
    // Frames counted since the start, and frames of the file painted: a frame skipped for
    // want of a picture is counted but its data is painted by the next decode.
    int currentFrame = 0;
    int nextFileFrame = 0;
    float accumulator = 0.0f;
    float framesPerTick = 0.0f;
    bool allDecoded = false;
    bool done = true;
    bool loop = false;
    std::unique_ptr<CannerSound> sound;
    std::string name;
};
