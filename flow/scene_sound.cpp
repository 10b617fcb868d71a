// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow/scene_sound.h"

#include <cstdio>

#include "base/ascii_name.h"
#include "scene/active_screen.h"

namespace {

// The values are the mode numbers written in the parameter, so they must not be renumbered.
enum SoundMode { PlayUnlessBusy = 0, Interrupt = 1, AfterScene = 2 };

} // namespace

void PlaySceneSound(ActiveScreen& scene, const char* param, const char* previousScene)
{
    if (!param) return;
    char name[64] = {};
    char after[64] = {};
    int mode = PlayUnlessBusy;
    // The width 63 leaves room for the terminator in each 64-byte buffer. A name alone is enough,
    // as mode then stays PlayUnlessBusy; a blank parameter yields EOF, which is below 1 as well.
    if (std::sscanf(param, "%63s %d %63s", name, &mode, after) < 1) return;
    switch (mode) {
    case PlayUnlessBusy:
        if (!scene.IsSoundPlaying()) scene.PlaySound(name, false);
        return;
    case Interrupt:
        scene.StopSounds();
        scene.PlaySound(name, false);
        return;
    case AfterScene:
        if (!previousScene || !SameNameIgnoringCase(previousScene, after)) return;
        if (!scene.IsSoundPlaying()) scene.PlaySound(name, false);
        return;
    default:
        return;
    }
}
