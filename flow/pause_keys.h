#pragma once

class LevelInfo;

// The start of every real-time minigame's tick: Escape ends the game at once, also while
// paused; Pause or F1 toggles the pause, which the banner announces. While paused only the
// banner moves on.
enum class TickGate { Quit, Paused, Run };

// Reads the keys of this tick, toggles `paused`, and ticks the banner while paused.
TickGate CheckPauseAndEscape(bool& paused, LevelInfo& banner);
