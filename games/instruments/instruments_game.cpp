// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/instruments/instruments_game.h"

#include <cstring>

namespace instruments {

// Plays the room's sounds one after another from a short queue whose front is the sound now heard.
// Clicks and questions fill it through Start, and Tick shifts it once the front has ended. Start
// overwrites whatever is queued, so its callers check Playing() first.
int InstrumentOfParam(const char* param)
{
    if (param == nullptr || std::strlen(param) != 1 || param[0] < '1' || param[0] > '8') return -1;
    return param[0] - '1';
}

void InstrumentsGame::Start(std::initializer_list<int> sounds, InstrumentsEvents& events)
{
    count = 0;
    for (int sound : sounds) {
        if (count < QueueLength) queue[count++] = sound;
    }
    // The first sound is always a voice: no animation goes with it.
    if (count > 0) events.PlaySound(queue[0]);
}

void InstrumentsGame::ClickInstrument(int instrument, InstrumentsEvents& events)
{
    if (instrument < 0 || instrument >= InstrumentCount || Playing()) return;
    if (!quiz) {
        Start({ NamingVoice(instrument), InstrumentSound(instrument) }, events);
    } else if (instrument == asked) {
        quiz = false;
        Start({ GoodVoice, NamingVoice(instrument), InstrumentSound(instrument) }, events);
    } else {
        // Fills all five slots: answering 2 when 5 was asked queues 17, 10, 2, 18, 5. The quiz
        // flag stays set, so the question remains open.
        Start({ WrongVoice, NamingVoice(instrument), InstrumentSound(instrument), QuestionVoice, InstrumentSound(asked) },
              events);
    }
}

bool InstrumentsGame::Ask(int instrument, InstrumentsEvents& events)
{
    if (quiz || Playing() || instrument < 0 || instrument >= InstrumentCount) return false;
    quiz = true;
    asked = instrument;
    Start({ QuestionVoice, InstrumentSound(asked) }, events);
    return true;
}

void InstrumentsGame::Tick(InstrumentsEvents& events)
{
    if (!Playing() || events.IsSoundPlaying(queue[0])) return;
    for (int i = 1; i < count; ++i) queue[i - 1] = queue[i];
    --count;
    if (!Playing()) return;
    const int sound = queue[0];
    // Numbers below 8 are instruments. A right answer has already cleared quiz, so the asked
    // instrument is animated then.
    if (sound < InstrumentCount && !(quiz && sound == asked)) events.Animate(sound);
    events.PlaySound(sound);
}

} // namespace instruments
