// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "shell/screen.h"

// Runs a screen to its end and returns its result; a null screen returns 0 at once.
// `drawEveryFrame` tells whether a screen would show a new picture in every frame; since every
// picture, the pointer included, only changes with a tick, a frame is drawn and presented only
// when a tick ran, for every screen, and the loop sleeps until the next tick otherwise.
// Screens nest: a screen's Tick may run another screen through FrameLoop.
int FrameLoop(std::unique_ptr<Screen> screen, bool drawEveryFrame);

// The screen whose frame loop runs now (the innermost of nested ones), or null outside any.
// Tests and bots look at the game through it.
Screen* InnermostScreen();
