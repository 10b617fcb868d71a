// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/pause_keys.h"

#include "games/kit/level_info.h"
#include "platform/virtual_keys.h"
#include "shell/input.h"

// Turns this tick's key presses into a gate for the game's tick; Escape is tested first, so it
// leaves the pause state untouched.
TickGate CheckPauseAndEscape(bool& paused, LevelInfo& banner)
{
    if (KeyPressed(vk::Escape)) return TickGate::Quit;
    if (KeyPressed(vk::Pause) || KeyPressed(vk::F1)) {
        paused = !paused;
        if (paused) banner.ShowPause();
    }
    // The tick that lifts the pause already runs the game.
    if (!paused) return TickGate::Run;
    banner.Tick();
    return TickGate::Paused;
}

TickGate CheckEscape() { return KeyPressed(vk::Escape) ? TickGate::Quit : TickGate::Run; }
