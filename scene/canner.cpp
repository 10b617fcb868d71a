// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/canner.h"

#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "resources/resource_path.h"
#include "scene/record_line.h"
#include "base/exception.h"

// Turns game ticks into frames painted on a shared picture, using a fractional frame credit. Load
// comes first, then SetTarget, because Load unloads everything, the picture included; Start then
// opens a run and Tick drives it through DecodeFrame. The allDecoded flag marks the end of the
// painting and done the end of the run, which for a one-shot canner may come later.
CannerSoundLoader Canner::soundLoader;

void Canner::Load(std::string_view canName, bool loops)
{
    Unload();
    name = BoundedCopy(canName, MaxNameLength);
    loop = loops;
    const std::string path = ResolveResource(ResourceKind::Canner, name);
    animation.Load(path);
    if (!loop && animation.FramesPerSecond() <= 0) {
        // Unload clears the name, so the message needs its own copy.
        const std::string shown = name;
        Unload();
        throw Exception("CAN animation %.150s plays once at 0 frames per second and would never end", shown.c_str());
    }
    currentFrame = 0;
    nextFileFrame = 0;
    accumulator = 0.0f;
    allDecoded = false;
    // At 15 frames per second this is about 0.5, so a frame falls due every second tick.
    framesPerTick = static_cast<float>(animation.FramesPerSecond()) * TickSeconds;
    if (soundLoader) sound = soundLoader("can\\" + name);
    done = true;
}

void Canner::SetTarget(Bitmap* bitmap)
{
    // Let go first, so a rectangle that does not fit leaves the canner without a picture, not with
    // the old one.
    target.Reset();
    if (!bitmap) return;
    if (!target.Share(bitmap)) {
        throw Exception("CAN animation %.150s: the picture it plays into is not a shared picture", name.c_str());
    }
    if (Loaded() && !animation.FitsInside(bitmap->Width(), bitmap->Height())) {
        target.Reset();
        throw Exception("CAN animation %.100s: its %dx%d rectangle at %d,%d lies outside the %dx%d picture %.60s",
                        name.c_str(), animation.Width(), animation.Height(), animation.X(), animation.Y(),
                        bitmap->Width(), bitmap->Height(), bitmap->Name().c_str());
    }
}

void Canner::Start()
{
    accumulator = framesPerTick;
    allDecoded = false;
    done = false;
    currentFrame = 0;
    nextFileFrame = 0;
    if (sound) sound->Play(SoundVolume, 0.0, loop);
}

void Canner::Tick()
{
    if (!Loaded() || done) return;
    if (!allDecoded) {
        // Credit left over once every frame is painted is of no use: the run ends or starts
        // again with fresh credit. Stopping there also keeps a huge frame rate from spinning
        // on credit that single precision can no longer count down.
        while (accumulator >= 1.0f && !allDecoded) {
            accumulator -= 1.0f;
            DecodeFrame();
            if (currentFrame >= animation.FrameCount()) allDecoded = true;
        }
        // Credit for the next tick; this one spent what Start or the tick before it had left.
        accumulator += framesPerTick;
        if (!allDecoded) return;
    }
    if (loop) {
        Start();
        return;
    }
    if (sound && sound->IsPlaying()) return;
    done = true;
}

void Canner::DecodeFrame()
{
    if (currentFrame >= animation.FrameCount()) return;
    // Counted before the picture is looked for, so a run without one still reaches its end.
    ++currentFrame;
    Bitmap* bitmap = target.Get();
    Surface* surface = bitmap ? bitmap->GetSurface() : nullptr;
    if (!surface) return;
    const uint64_t changesBefore = surface->Changes();
    // Frames build on one another, so none is passed over: after two decodes without a picture,
    // the third paints file frame 0.
    animation.DecodeFrame(nextFileFrame, *surface);
    display.backdrop.NotePictureChanged(*surface, changesBefore,
                                        Rect { animation.X(), animation.Y(), animation.X() + animation.Width(),
                                               animation.Y() + animation.Height() });
    ++nextFileFrame;
}

void Canner::Unload()
{
    sound.reset();
    target.Reset();
    animation.Clear();
    currentFrame = 0;
    nextFileFrame = 0;
    accumulator = 0.0f;
    framesPerTick = 0.0f;
    allDecoded = false;
    done = true;
    loop = false;
    name.clear();
}
