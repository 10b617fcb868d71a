// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/surface.h"
#include "shell/game_timer.h"

// The parents' way out while the child lock is on: Ctrl+Alt+Q held down for three seconds, a
// chord a small child does not hit by chance and does not keep holding. While it is held a
// small ring at the top-right corner fills; letting go of any of the keys empties it.
class ParentsExit {
public:
    static constexpr int HoldSeconds = 3;
    static constexpr int HoldTicks = HoldSeconds * static_cast<int>(GameTimer::TicksPerSecond);

    // One tick, with whether the chord is held now. True at the tick the hold is complete (and
    // the count starts over).
    bool Tick(bool held);
    // 0 when not held, up to 1 when complete.
    double Progress() const;
    // The ring into `surface`, only while held.
    void Draw(Surface& surface, uint16_t filled, uint16_t empty) const;
    void Reset() { heldTicks = 0; }

private:
    int heldTicks = 0;
};

// Whether the keys of the chord are all down at the latest poll.
bool ParentsChordHeld();

extern ParentsExit parentsExit;
