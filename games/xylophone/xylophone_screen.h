// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

#include "audio/sound.h"
#include "games/xylophone/xylophone_game.h"
#include "games/kit/minigame_screen.h"
#include "scene/active_screen.h"

class Bitmap;
class SceneObject;

// The sound of each bar, from the lower do up.
inline constexpr std::array<const char*, xylophone::NoteCount> NoteSoundNames {
    "Xylophone\\do", "Xylophone\\re", "Xylophone\\mi", "Xylophone\\fa",
    "Xylophone\\sol", "Xylophone\\la", "Xylophone\\si", "Xylophone\\do2",
};

// The song card that names no song but returns to free play.
inline constexpr const char* FreePlayCard = "NONE";

// The musician's xylophone: the scene "Xylophone" with its eight bars ("CymbalAreaProc") and
// its song cards ("MusicProc"). A song is first played by itself with a hand tapping each
// bar, then waits for the player note by note. The mallet stands in for the pointer. No
// levels, no music, no end but Escape.
class XylophoneScreen : public MinigameScreen, private xylophone::XylophoneEvents {
public:
    XylophoneScreen();

    const xylophone::XylophoneGame& Game() const { return game; }
    const Sound& NoteSound(int note) const { return notes[note]; }
    // The scene area the hand points at, or null when the scene has none for the target note.
    const SceneObject* HandArea() const;

    const ActiveScreen& Scene() const { return scene; }

    static bool CymbalAreaProc(SceneObject* object, int event, const char* param);
    static bool MusicProc(SceneObject* object, int event, const char* param);

private:
    void BeginGame() override;
    void FinishGame() override;
    void TickGame() override;
    void DrawGame() override;

    void OnNote(int note) override;
    void StartMelody(const char* name);

    xylophone::XylophoneGame game;
    std::array<Sound, xylophone::NoteCount> notes;
    Bitmap* background = nullptr;
    Bitmap* hand = nullptr;
    Bitmap* mallet = nullptr;
    ActiveScreen scene;
};

// The hub's factory for key "A"; this game asks no difficulty.
std::unique_ptr<Screen> CreateXylophoneScreen(int difficulty);
