// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include "games/xylophone/melody.h"

// The rules of the xylophone, without pictures or sounds: eight bars that sound when struck,
// and melodies that the game first plays by itself (demonstration), then waits for the player
// to strike note by note (practice), over and over.
namespace xylophone {

enum class Mode { FreePlay = 0, Demonstration = 1, Practice = 2 };

// The hand taps its bar for this many ticks, one pixel down each.
constexpr int HandTicks = 30;
// After the last note of a melody the game waits this long before it starts it again.
constexpr int RestartTicks = 80;

class XylophoneEvents {
public:
    virtual ~XylophoneEvents() = default;
    virtual void OnNote(int /*note*/) {}
};

// The pan of a note: fully left for the low do, fully right for the upper one.
float NotePan(int note);

class XylophoneGame {
public:
    // Starts demonstrating a melody from its first entry; the entries come from ReadMelody,
    // so they hold at least one note.
    void StartMelody(std::vector<int> entries);
    // Back to free play: no melody, no hand.
    void StopMelody();

    // Strikes the bar of a note (0 to 7; anything else does nothing); in practice the awaited
    // note lets the game show the next one.
    void Strike(int note, XylophoneEvents& events);
    // A bar area's parameter, the bar key digit "1" to "8".
    void StrikeBar(const char* param, XylophoneEvents& events);

    // The first half of a tick, before the scene's handlers run: the pause counts down, the
    // practice shows its next note, the demonstration plays its next entry.
    void Step(XylophoneEvents& events);
    // The second half, after the handlers: the notes whose keys went down, then the hand.
    void StepKeys(const std::array<bool, NoteCount>& pressed, XylophoneEvents& events);

    Mode mode = Mode::FreePlay;
    std::vector<int> melody;
    int position = 0;
    int wait = 0;
    int targetNote = -1;
    int handTimer = 0;
    bool ready = false;

private:
    void Reset();
    void ShowNote(int note);
    void Practise();
    void Demonstrate(XylophoneEvents& events);
    // Moves on to the next entry; true when the melody wrapped round to its start.
    bool Advance();
};

} // namespace xylophone
