#pragma once

#include <array>
#include <memory>

#include "audio/sound.h"
#include "games/instruments/instruments_game.h"
#include "games/kit/minigame_screen.h"
#include "scene/active_screen.h"

class Bitmap;
class SceneObject;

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
    // One room, no levels: nothing to load or announce.
    bool HasLevel(int /*number*/) const override { return false; }
    void LoadLevel(int /*number*/) override {}
    void AnnounceLevel(int /*number*/) override {}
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
