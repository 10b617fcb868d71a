// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class LevelInfo;

// The start of every minigame's tick: Escape ends the game at once, also while paused; in the
// real-time games Pause or F1 toggles the pause, which the banner announces. While paused only
// the banner moves on.
enum class TickGate { Quit, Paused, Run };

// Reads the keys of this tick, toggles `paused`, and ticks the banner while paused.
TickGate CheckPauseAndEscape(bool& paused, LevelInfo& banner);
// The gate of the games without a pause: Escape only.
TickGate CheckEscape();
