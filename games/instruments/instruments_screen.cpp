// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/instruments/instruments_screen.h"

#include <cstdlib>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "shell/game_cursor.h"

using namespace instruments;

namespace {

// No levels, no pause, no music; one tick runs at the start, so the first frame shows the
// room ready.
constexpr MinigameRules GameRules {
    .pausable = false,
    .levels = false,
    .birdsOnEscape = false,
    .tickAfterBegin = true,
};

} // namespace

InstrumentsScreen::InstrumentsScreen() : MinigameScreen(GameRules, 0) {}

// The host and both handlers are set before the scene loads, so they are in place for whatever the
// load connects by name. FinishGame() undoes the bitmap side of this: each Acquire() here has its
// Release() there.
void InstrumentsScreen::BeginGame()
{
    // Sounds and naming voices share one array. The game speaks of a sound only by its number, and
    // PlaySound() uses that number as the index, so the slots filled here must follow the same
    // numbering.
    for (int i = 0; i < InstrumentCount; ++i) {
        sounds[InstrumentSound(i)].Load(InstrumentTable[i].sound);
        sounds[NamingVoice(i)].Load(InstrumentTable[i].voice);
    }
    sounds[GoodVoice].Load(QuizVoiceNames[0]);
    sounds[WrongVoice].Load(QuizVoiceNames[1]);
    sounds[QuestionVoice].Load(QuizVoiceNames[2]);
    quizOn = bitmapCache.Acquire("instruments\\quizon");
    quizOff = bitmapCache.Acquire("instruments\\quizoff");
    // A fresh value drops the quiz state of an earlier game before the scene can send any clicks.
    game = InstrumentsGame {};
    scene.SetHost(this);
    scene.RegisterProc("InsCannerProc", InsCannerProc);
    scene.RegisterProc("GameAreaProc", GameAreaProc);
    scene.Load("Instruments");
    hover.Reset();
}

void InstrumentsScreen::FinishGame()
{
    for (Sound& sound : sounds) sound.Stop();
    // The pointer becomes null as the bitmap is given back, so DrawGame() cannot use it
    // afterwards.
    bitmapCache.Release(std::exchange(quizOn, nullptr));
    bitmapCache.Release(std::exchange(quizOff, nullptr));
    // Left while over an instrument, the game would hand its pointing hand on to the hub.
    SetGameCursor("mouse", 0, 0);
}

void InstrumentsScreen::TickGame()
{
    // The game ticks first and calls back through this object for sounds and animations, so a
    // canner it starts is already under way when the scene updates.
    game.Tick(*this);
    scene.Update();
}

void InstrumentsScreen::DrawGame()
{
    scene.DrawBackground();
    scene.DrawObjects();
    scene.DrawEditOverlay();
    Bitmap* quiz = game.quiz ? quizOn : quizOff;
    // The picture stands in the bottom left corner: one 60 pixels high starts 60 above the lower
    // edge.
    if (quiz) quiz->Draw(0, Display::Height - quiz->Height(), draw::Keyed);
}

void InstrumentsScreen::PlaySound(int sound) { sounds[sound].PlayOnce(); }

bool InstrumentsScreen::IsSoundPlaying(int sound) const { return sounds[sound].IsPlaying(); }

void InstrumentsScreen::Animate(int instrument) { scene.PlayCanner(InstrumentTable[instrument].canner); }

void InstrumentsScreen::PointerEnters()
{
    hover.Enter();
    SetGameCursor("mouse_go", 0, 0);
}

void InstrumentsScreen::PointerLeaves()
{
    // The plain cursor returns only when Leave() answers true; otherwise the pointing hand stays.
    if (hover.Leave()) SetGameCursor("mouse", 0, 0);
}

bool InstrumentsScreen::InsCannerProc(SceneObject* object, int event, const char* param)
{
    InstrumentsScreen* host = HostOf<InstrumentsScreen>(object);
    const int instrument = InstrumentOfParam(param);
    // A negative number means the parameter names no instrument. It must be turned away here,
    // because ClickInstrument() is given the number as it is.
    if (host == nullptr || instrument < 0) return true;
    InstrumentsScreen& screen = *host;
    if (event == AreaClick) screen.game.ClickInstrument(instrument, screen);
    else if (event == AreaEnter) screen.PointerEnters();
    else if (event == AreaLeave) screen.PointerLeaves();
    return true;
}

bool InstrumentsScreen::GameAreaProc(SceneObject* object, int event, const char* /*param*/)
{
    InstrumentsScreen* host = HostOf<InstrumentsScreen>(object);
    if (host == nullptr) return true;
    InstrumentsScreen& screen = *host;
    // A click while a quiz is on or the game is still playing asks nothing, so a running question
    // is not replaced.
    if (event == AreaClick && !screen.game.quiz && !screen.game.Playing()) {
        // The remainder lies from 0 to InstrumentCount - 1, so it is a valid index into
        // InstrumentTable.
        screen.game.Ask(std::rand() % InstrumentCount, screen);
    } else if (event == AreaEnter) {
        screen.PointerEnters();
    } else if (event == AreaLeave) {
        screen.PointerLeaves();
    }
    return true;
}

std::unique_ptr<Screen> CreateInstrumentsScreen(int /*difficulty*/) { return std::make_unique<InstrumentsScreen>(); }
