// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ActiveScreen;

// The "SndProc" parameter of hub and dialog scenes: a scene sound's name, then a mode, then
// (mode 2 only) a scene name.
//   mode 0, or none: play the sound unless a sound of the scene is playing;
//   mode 1: stop the scene's sounds, then play it;
//   mode 2: as mode 0, but only when the scene shown before was the one named.
// `previousScene` is null where there is no scene before (the dialogs): mode 2 then plays nothing.
void PlaySceneSound(ActiveScreen& scene, const char* param, const char* previousScene);
