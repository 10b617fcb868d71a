// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/xylophone/xylophone_screen.h"

#include <string>
#include <utility>

#include "base/ascii_name.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "scene/active_area.h"
#include "shell/game_timer.h"
#include "shell/input.h"

using namespace xylophone;

namespace {

// Four keys for each bar, in rows across the keyboard: the digit, then the three letters
// below it (the comma for the upper do).
const int noteKeys[NoteCount][4] = {
    { vk::Digit(1), vk::Letter('Q'), vk::Letter('A'), vk::Letter('Z') },
    { vk::Digit(2), vk::Letter('W'), vk::Letter('S'), vk::Letter('X') },
    { vk::Digit(3), vk::Letter('E'), vk::Letter('D'), vk::Letter('C') },
    { vk::Digit(4), vk::Letter('R'), vk::Letter('F'), vk::Letter('V') },
    { vk::Digit(5), vk::Letter('T'), vk::Letter('G'), vk::Letter('B') },
    { vk::Digit(6), vk::Letter('Y'), vk::Letter('H'), vk::Letter('N') },
    { vk::Digit(7), vk::Letter('U'), vk::Letter('J'), vk::Letter('M') },
    { vk::Digit(8), vk::Letter('I'), vk::Letter('K'), vk::Comma },
};

// The hand's picture is drawn this far left of and below the middle of its bar (its fingertip
// is HandOffsetX into the picture, at its top), and the mallet's head this far into its picture.
constexpr int HandOffsetX = 10;
constexpr int HandOffsetY = 10;
constexpr int MalletHot = 23;

// No levels, no pause, no music, and the mallet instead of the pointer.
constexpr MinigameRules GameRules {
    .pausable = false,
    .levels = false,
    .birdsOnEscape = false,
    .drawsPointer = false,
};

} // namespace

XylophoneScreen::XylophoneScreen() : MinigameScreen(GameRules, 0) {}

void XylophoneScreen::BeginGame()
{
    background = bitmapCache.Acquire("Xylophone\\bkg");
    hand = bitmapCache.Acquire("Xylophone\\hand");
    mallet = bitmapCache.Acquire("Xylophone\\stick");
    scene.SetHost(this);
    scene.RegisterProc("CymbalAreaProc", CymbalAreaProc);
    scene.RegisterProc("MusicProc", MusicProc);
    scene.Load("Xylophone");
    for (int note = 0; note < NoteCount; ++note) notes[note].Load(NoteSoundNames[note]);
}

void XylophoneScreen::FinishGame()
{
    for (Sound& note : notes) note.Stop();
    bitmapCache.Release(std::exchange(background, nullptr));
    bitmapCache.Release(std::exchange(hand, nullptr));
    bitmapCache.Release(std::exchange(mallet, nullptr));
}

void XylophoneScreen::TickGame()
{
    game.Step(*this);
    scene.Update();
    std::array<bool, NoteCount> pressed {};
    for (int note = 0; note < NoteCount; ++note) {
        for (int key : noteKeys[note]) pressed[note] = pressed[note] || KeyPressed(key);
    }
    game.StepKeys(pressed, *this);
}

void XylophoneScreen::OnNote(int note) { notes[note].Play(1.0, NotePan(note), 0); }

void XylophoneScreen::StartMelody(const char* name)
{
    if (SameNameIgnoringCase(name, FreePlayCard)) {
        game.StopMelody();
        return;
    }
    game.StopMelody();
    game.StartMelody(LoadMelody(name));
    gameTimer.Reset();
}

const SceneObject* XylophoneScreen::HandArea() const
{
    if (game.targetNote < 0) return nullptr;
    return scene.FindObjectAs<ActiveArea>(NoteName(game.targetNote));
}

void XylophoneScreen::DrawGame()
{
    if (background) background->Draw(0, 0, draw::Plain);
    scene.DrawObjects();
    // A scene without the bar of the shown note shows no hand rather than failing.
    const auto* area = dynamic_cast<const ActiveArea*>(HandArea());
    if (area && hand && game.handTimer > 0) {
        hand->Draw(area->CentreX() - HandOffsetX, area->CentreY() - game.handTimer + HandOffsetY, draw::Keyed);
    }
    scene.DrawEditOverlay();
    if (mallet) mallet->Draw(mouseState.x - MalletHot, mouseState.y - MalletHot, draw::Keyed);
}

bool XylophoneScreen::CymbalAreaProc(SceneObject* object, int event, const char* param)
{
    XylophoneScreen* host = HostOf<XylophoneScreen>(object);
    if (event == AreaClick && host) host->game.StrikeBar(param, *host);
    return true;
}

bool XylophoneScreen::MusicProc(SceneObject* object, int event, const char* param)
{
    XylophoneScreen* host = HostOf<XylophoneScreen>(object);
    if (event == AreaClick && host && param) host->StartMelody(param);
    return true;
}

std::unique_ptr<Screen> CreateXylophoneScreen(int /*difficulty*/) { return std::make_unique<XylophoneScreen>(); }
