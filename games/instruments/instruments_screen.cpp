#include "games/instruments/instruments_screen.h"

#include <cstdlib>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "shell/game_cursor.h"

using namespace instruments;

namespace {

// Instrument by instrument: its sound, the voice that names it, and its canner.
struct Instrument {
    const char* sound;
    const char* voice;
    const char* canner;
};

const Instrument instrumentTable[InstrumentCount] = {
    { "Instruments\\Bebny", "Voice\\g_insDrums", "instruments-bebny" },
    { "Instruments\\Gitara", "Voice\\g_insGuitar", "instruments-gitara" },
    { "Instruments\\Harmonia", "Voice\\g_insAccordion", "instruments-harmonia" },
    { "Instruments\\Kontrabas", "Voice\\g_insDoublebass", "instruments-kontrabas" },
    { "Instruments\\Organy", "Voice\\g_insOrgan", "instruments-organy" },
    { "Instruments\\Saksofon", "Voice\\g_insSax", "instruments-saksofon" },
    { "Instruments\\Skrzypce", "Voice\\g_insViolin", "instruments-skrzypce" },
    { "Instruments\\Traba", "Voice\\g_insTuba", "instruments-traba" },
};

// No levels, no pause, no music; one tick runs at the start, so the first frame shows the
// room ready.
constexpr MinigameRules GameRules {
    .pausable = false,
    .birdsOnEscape = false,
    .tickAfterBegin = true,
};

} // namespace

InstrumentsScreen::InstrumentsScreen() : MinigameScreen(GameRules, 0) {}

void InstrumentsScreen::BeginGame()
{
    for (int i = 0; i < InstrumentCount; ++i) {
        sounds[InstrumentSound(i)].Load(instrumentTable[i].sound);
        sounds[NamingVoice(i)].Load(instrumentTable[i].voice);
    }
    sounds[GoodVoice].Load("Voice\\g_insGood");
    sounds[WrongVoice].Load("Voice\\g_insWrong");
    sounds[QuestionVoice].Load("Voice\\g_insQuestion");
    quizOn = bitmapCache.Acquire("instruments\\quizon");
    quizOff = bitmapCache.Acquire("instruments\\quizoff");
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
    bitmapCache.Release(std::exchange(quizOn, nullptr));
    bitmapCache.Release(std::exchange(quizOff, nullptr));
    // Left while over an instrument, the game would hand its pointing hand on to the hub.
    SetGameCursor("mouse", 0, 0);
}

void InstrumentsScreen::TickGame()
{
    game.Tick(*this);
    scene.Update();
}

void InstrumentsScreen::DrawGame()
{
    scene.DrawBackground();
    scene.DrawObjects();
    scene.DrawEditOverlay();
    Bitmap* quiz = game.quiz ? quizOn : quizOff;
    if (quiz) quiz->Draw(0, Display::Height - quiz->Height(), draw::Keyed);
}

void InstrumentsScreen::PlaySound(int sound) { sounds[sound].PlayOnce(); }

bool InstrumentsScreen::IsSoundPlaying(int sound) const { return sounds[sound].IsPlaying(); }

void InstrumentsScreen::Animate(int instrument) { scene.PlayCanner(instrumentTable[instrument].canner); }

void InstrumentsScreen::PointerEnters()
{
    hover.Enter();
    SetGameCursor("mouse_go", 0, 0);
}

void InstrumentsScreen::PointerLeaves()
{
    if (hover.Leave()) SetGameCursor("mouse", 0, 0);
}

bool InstrumentsScreen::InsCannerProc(SceneObject* object, int event, const char* param)
{
    InstrumentsScreen* host = HostOf<InstrumentsScreen>(object);
    const int instrument = InstrumentOfParam(param);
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
    if (event == AreaClick && !screen.game.quiz && !screen.game.Playing()) {
        screen.game.Ask(std::rand() % InstrumentCount, screen);
    } else if (event == AreaEnter) {
        screen.PointerEnters();
    } else if (event == AreaLeave) {
        screen.PointerLeaves();
    }
    return true;
}

std::unique_ptr<Screen> CreateInstrumentsScreen(int /*difficulty*/) { return std::make_unique<InstrumentsScreen>(); }
