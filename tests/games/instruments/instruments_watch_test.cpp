// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/game_watch.h"
#include "games/instruments/instruments_screen.h"

using namespace instruments;
using watch::SoundCue;

namespace {

// Drives the instruments room through a scripted visit and checks the sounds, the moments and the
// missing map piece on the way. The script is a small phase machine in the plan's play function,
// which acts only while the game plays no sound, so one click's sounds run out before the next
// click. Its counters are locals that the play and leave functions share by reference, so they
// must live as long as the plan is in use. The expected sounds are built from a table whose row
// order has to match the game's instrument indices.
class InstrumentsWatchTest : public GameWatchTest {};

// Fires when the sound `index` of the screen becomes the one that plays now.
std::function<bool(InstrumentsScreen&)> Starts(int index)
{
    // The index is captured by value, because the predicate is still called after this function
    // has returned.
    return watch::Becomes<InstrumentsScreen>([index](InstrumentsScreen& s) { return s.Game().Current() == index; });
}

// Each instrument in turn, as the room names it: the voice that names it, then its sound.
struct Instrument {
    const char* sound;
    const char* voice;
};
// The row number is the index given to NamingVoice and InstrumentSound, so a row moved here pairs
// an instrument with another one's cues.
constexpr Instrument Instruments[InstrumentCount] = {
    { "Instruments\\Bebny", "Voice\\g_insDrums" },       { "Instruments\\Gitara", "Voice\\g_insGuitar" },
    { "Instruments\\Harmonia", "Voice\\g_insAccordion" }, { "Instruments\\Kontrabas", "Voice\\g_insDoublebass" },
    { "Instruments\\Organy", "Voice\\g_insOrgan" },       { "Instruments\\Saksofon", "Voice\\g_insSax" },
    { "Instruments\\Skrzypce", "Voice\\g_insViolin" },    { "Instruments\\Traba", "Voice\\g_insTuba" },
};

// Every instrument is clicked, then the quiz asks one, the bot answers wrong, then right, and
// leaves. The room starts no music, leaves none behind and gives no map piece.
TEST_F(InstrumentsWatchTest, EveryInstrumentIsNamedAndHeardAndTheQuizSpeaks)
{
    enum Phase { Naming, Resting, Asking, Answering, Done };
    int phase = Naming, next = 0, asked = -1;
    auto clickArea = [this](InstrumentsScreen& screen, const char* proc, const std::string& param) {
        int x = 0, y = 0;
        // A missing area is a failure that does not stop the test: the phase still moves on, and
        // the message names the area that was not found.
        if (AreaCentre(screen.Scene(), proc, param, x, y)) Click(x, y);
        else ADD_FAILURE() << "no area " << proc << " " << param;
    };
    watch::Plan<InstrumentsScreen> plan {
        .name = "instruments",
        .key = '9',
        .play = [&](InstrumentsScreen& screen, BotHands&) {
            const InstrumentsGame& game = screen.Game();
            stuckNote = "phase " + std::to_string(phase);
            // Doing nothing while a sound plays keeps the clicks from running into each other.
            if (game.Playing()) return 1;
            switch (phase) {
            case Naming:
                // Areas are numbered from 1 while the table counts from 0, so the counter is
                // raised before it is used.
                clickArea(screen, "InsCannerProc", std::to_string(++next));
                if (next == InstrumentCount) phase = Resting;
                break;
            case Resting:
                // The sound may be over while the canner still plays, so the quiz waits for both.
                if (screen.Scene().IsCannerPlaying()) break;
                clickArea(screen, "GameAreaProc", "quiz");
                phase = Asking;
                break;
            case Asking:
                // Kept for the next phase, so that the right answer is given to the question that
                // was asked here.
                asked = game.asked;
                // The asked index counts from 0, so its own area is asked + 1 and this is the one
                // after it, wrapping round. With 8 instruments, asked 2 clicks area 4 where 3 is
                // right, and asked 7 clicks area 1 where 8 is right.
                clickArea(screen, "InsCannerProc", std::to_string((asked + 1) % InstrumentCount + 1));
                phase = Answering;
                break;
            case Answering:
                clickArea(screen, "InsCannerProc", std::to_string(asked + 1));
                phase = Done;
                break;
            }
            return 1;
        },
        .leave = [&](InstrumentsScreen& screen, int) { return phase == Done && !screen.Game().Playing(); },
        .music = "",
        .musicOnEscape = "",
        .sounds = {
            { "the question", Starts(QuestionVoice), SoundCue("Voice\\g_insQuestion") },
            { "a right answer", Starts(GoodVoice), SoundCue("Voice\\g_insGood") },
            { "a wrong answer", Starts(WrongVoice), SoundCue("Voice\\g_insWrong") },
        },
        .moments = {
            { "room", [](InstrumentsScreen& s, int) { return !s.Game().Playing(); } },
            { "guitar-playing", [](InstrumentsScreen& s, int) { return s.Game().Current() == InstrumentSound(1) && s.Scene().IsCannerPlaying(); } },
            { "question", [](InstrumentsScreen& s, int) { return s.Game().quiz && s.Game().Current() == QuestionVoice; } },
        },
    };
    // Two cues for each instrument join the three quiz cues, and they must be in the plan before
    // Watch gets it.
    for (int i = 0; i < InstrumentCount; ++i) {
        plan.sounds.push_back({ Instruments[i].voice, Starts(NamingVoice(i)), SoundCue(Instruments[i].voice) });
        plan.sounds.push_back({ Instruments[i].sound, Starts(InstrumentSound(i)), SoundCue(Instruments[i].sound) });
    }
    Watch(plan);
    ExpectNoMapPiece();
}

} // namespace
