#pragma once

#include <memory>

#include "shell/screen.h"

// Runs a screen to its end and returns its result; a null screen returns 0 at once.
// `drawEveryFrame` false draws only frames in which a tick ran.
// Screens nest: a screen's Tick may run another screen through FrameLoop.
int FrameLoop(std::unique_ptr<Screen> screen, bool drawEveryFrame);

// The screen whose frame loop runs now (the innermost of nested ones), or null outside any.
// Tests and bots look at the game through it.
Screen* InnermostScreen();
