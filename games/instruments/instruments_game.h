// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <initializer_list>

// The rules of the instrument room, without pictures or sounds: clicking an instrument makes a
// voice name it before it plays; the quiz button asks which instrument plays, and the player
// answers by clicking one. What is heard is a queue of up to five sounds played one after the
// other; while it plays, clicks are ignored.
namespace instruments {

constexpr int InstrumentCount = 8;
constexpr int QueueLength = 5;

// The game's sounds by number: the eight instruments, their eight naming voices, then the
// three voices of the quiz.
constexpr int InstrumentSound(int instrument) { return instrument; }
constexpr int NamingVoice(int instrument) { return InstrumentCount + instrument; }
constexpr int GoodVoice = 2 * InstrumentCount;
constexpr int WrongVoice = GoodVoice + 1;
constexpr int QuestionVoice = GoodVoice + 2;
constexpr int SoundCount = QuestionVoice + 1;

class InstrumentsEvents {
public:
    virtual ~InstrumentsEvents() = default;
    virtual void PlaySound(int sound) = 0;
    // False also for a sound that could not be loaded, so that the queue moves on.
    virtual bool IsSoundPlaying(int sound) const = 0;
    // The instrument's animation, which runs while it plays.
    virtual void Animate(int /*instrument*/) {}
};

// The instrument an area's parameter names: "1" to "8" give 0 to 7; anything else -1.
int InstrumentOfParam(const char* param);

class InstrumentsGame {
public:
    bool Playing() const { return count > 0; }
    // The sound playing now, or -1.
    int Current() const { return count > 0 ? queue[0] : -1; }

    // A click on instrument 0 to 7: named, or the answer to the pending question. Ignored
    // while a sequence plays.
    void ClickInstrument(int instrument, InstrumentsEvents& events);
    // The quiz button: asks about `instrument` unless a question is pending or a sequence
    // plays; false when the click was ignored.
    bool Ask(int instrument, InstrumentsEvents& events);
    // Once a tick, before the handlers: when the current sound has ended, the next one
    // starts, with its instrument's animation unless that is the instrument asked about.
    void Tick(InstrumentsEvents& events);

    bool quiz = false;
    int asked = 0;

private:
    void Start(std::initializer_list<int> sounds, InstrumentsEvents& events);

    std::array<int, QueueLength> queue {};
    int count = 0;
};

// The pointer over the handled areas: when the mouse goes straight from one area onto the
// next, the second's enter comes before the first's leave, so the pointer goes back to the
// arrow only once every enter has had its leave.
class HoverCount {
public:
    void Reset() { enters = leaves = 0; }
    void Enter() { ++enters; }
    // True when the pointer should be the arrow again.
    bool Leave() { return ++leaves >= enters; }
    bool Inside() const { return leaves < enters; }

private:
    int enters = 0;
    int leaves = 0;
};

} // namespace instruments
