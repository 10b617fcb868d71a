// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

#include "audio/sound.h"
#include "games/instruments/instruments_game.h"
#include "games/kit/minigame_screen.h"
#include "scene/active_screen.h"

class Bitmap;
class SceneObject;

// Instrument by instrument: its sound, the voice that names it, and its canner.
struct InstrumentNames {
    const char* sound;
    const char* voice;
    const char* canner;
};

inline constexpr std::array<InstrumentNames, instruments::InstrumentCount> InstrumentTable { {
    { "Instruments\\Bebny", "Voice\\g_insDrums", "instruments-bebny" },
    { "Instruments\\Gitara", "Voice\\g_insGuitar", "instruments-gitara" },
    { "Instruments\\Harmonia", "Voice\\g_insAccordion", "instruments-harmonia" },
    { "Instruments\\Kontrabas", "Voice\\g_insDoublebass", "instruments-kontrabas" },
    { "Instruments\\Organy", "Voice\\g_insOrgan", "instruments-organy" },
    { "Instruments\\Saksofon", "Voice\\g_insSax", "instruments-saksofon" },
    { "Instruments\\Skrzypce", "Voice\\g_insViolin", "instruments-skrzypce" },
    { "Instruments\\Traba", "Voice\\g_insTuba", "instruments-traba" },
} };

// The quiz's voices, in the order of their sounds from GoodVoice on: a right answer, a wrong
// one, and the question.
inline constexpr const char* QuizVoiceNames[] = { "Voice\\g_insGood", "Voice\\g_insWrong", "Voice\\g_insQuestion" };

// The musician's instrument room: the scene "Instruments" with its eight instruments and the
// quiz button. A click names an instrument and lets it play with its animation; the quiz asks
// which instrument plays. No levels, no music, no end but Escape.
class InstrumentsScreen : public MinigameScreen, private instruments::InstrumentsEvents {
public:
    InstrumentsScreen();

    const instruments::InstrumentsGame& Game() const { return game; }
    const Sound& SoundAt(int sound) const { return sounds[sound]; }

    // The scene's handlers: "InsCannerProc" for the instruments, "GameAreaProc" for the quiz.
    const ActiveScreen& Scene() const { return scene; }

    static bool InsCannerProc(SceneObject* object, int event, const char* param);
    static bool GameAreaProc(SceneObject* object, int event, const char* param);

private:
    void BeginGame() override;
    void FinishGame() override;
    void TickGame() override;
    void DrawGame() override;

    void PlaySound(int sound) override;
    bool IsSoundPlaying(int sound) const override;
    void Animate(int instrument) override;

    void PointerEnters();
    void PointerLeaves();

    instruments::InstrumentsGame game;
    instruments::HoverCount hover;
    std::array<Sound, instruments::SoundCount> sounds;
    Bitmap* quizOn = nullptr;
    Bitmap* quizOff = nullptr;
    ActiveScreen scene;
};

// The hub's factory for key "9"; this game asks no difficulty.
std::unique_ptr<Screen> CreateInstrumentsScreen(int difficulty);
