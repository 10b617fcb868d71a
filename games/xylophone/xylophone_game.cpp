// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/xylophone/xylophone_game.h"

#include <utility>

namespace xylophone {

float NotePan(int note) { return 2.0f * static_cast<float>(note) / 7.0f - 1.0f; }

void XylophoneGame::Reset()
{
    melody.clear();
    position = 0;
    wait = 0;
    targetNote = -1;
    ready = true;
}

void XylophoneGame::StartMelody(std::vector<int> entries)
{
    Reset();
    melody = std::move(entries);
    mode = melody.empty() ? Mode::FreePlay : Mode::Demonstration;
}

void XylophoneGame::StopMelody()
{
    Reset();
    mode = Mode::FreePlay;
}

void XylophoneGame::Strike(int note, XylophoneEvents& events)
{
    if (note < 0 || note >= NoteCount) return;
    events.OnNote(note);
    if (mode == Mode::Practice && note == targetNote) {
        ready = true;
        targetNote = -1;
    }
}

void XylophoneGame::StrikeBar(const char* param, XylophoneEvents& events)
{
    if (param == nullptr || param[0] == '\0') return;
    Strike(param[0] - '1', events);
}

void XylophoneGame::ShowNote(int note)
{
    targetNote = note;
    handTimer = HandTicks;
}

bool XylophoneGame::Advance()
{
    ++position;
    if (position < static_cast<int>(melody.size())) return false;
    position = 0;
    return true;
}

void XylophoneGame::Practise()
{
    ready = false;
    // Pauses do not hold the player up; a melody always holds a note, so this ends.
    while (IsPause(melody[position])) {
        if (Advance()) {
            ready = true;
            wait = RestartTicks;
        }
    }
    ShowNote(melody[position]);
    // The last note is not waited for: the melody starts again after a while, struck or not.
    if (Advance()) {
        ready = true;
        wait = RestartTicks;
    }
}

void XylophoneGame::Demonstrate(XylophoneEvents& events)
{
    const int entry = melody[position];
    if (IsPause(entry)) {
        wait = PauseTicks(entry);
    } else {
        events.OnNote(entry);
        ShowNote(entry);
    }
    if (Advance()) {
        mode = Mode::Practice;
        wait = RestartTicks;
    }
}

void XylophoneGame::Step(XylophoneEvents& events)
{
    if (wait > 0) --wait;
    if (melody.empty()) return;
    if (mode == Mode::Practice && ready && wait == 0) Practise();
    else if (mode == Mode::Demonstration && wait == 0) Demonstrate(events);
}

void XylophoneGame::StepKeys(const std::array<bool, NoteCount>& pressed, XylophoneEvents& events)
{
    for (int note = 0; note < NoteCount; ++note) {
        if (pressed[note]) Strike(note, events);
    }
    if (handTimer > 0) {
        --handTimer;
        // The hand keeps tapping the bar that is waited for.
        if (handTimer == 0 && mode == Mode::Practice && position > 0) handTimer = HandTicks;
    }
}

} // namespace xylophone
