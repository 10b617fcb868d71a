// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "audio/sound.h"
#include "games/comets/comets_game.h"
#include "games/kit/minigame_screen.h"
#include "games/kit/sparks.h"
#include "scene/active_screen.h"

class Bitmap;
class BmpSprite;

// The comet catching game on screen: the scene "Comets" with the car, the comet and the net,
// whose handlers place them every tick and shoot the net on a click; the lives and the comets
// to come along the top, sparks where a comet is caught. No pointer: the car is the pointer.
// The difficulty picks the first level; every difficulty plays as many levels.
class CometsScreen : public MinigameScreen, private comets::CometsEvents {
public:
    static constexpr int MapPiece = 1;

    explicit CometsScreen(int difficulty);

    const comets::CometsGame& Game() const { return game; }
    int LevelCount() const { return levels.levelCount; }
    // The engine hums while a level is played, and only then.
    bool EngineRunning() const { return engineSound.IsPlaying(); }

    // The scene's handlers; each reaches its screen through the scene.
    static bool CarProc(SceneObject* object, int event, const char* param);
    static bool CometProc(SceneObject* object, int event, const char* param);
    static bool NetProc(SceneObject* object, int event, const char* param);

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    void OnEscape() override;

    void OnShot() override;
    void OnCatch(float x, float y) override;

    comets::CometsLevels levels;
    comets::CometsGame game;
    ActiveScreen scene;
    BmpSprite* car = nullptr;
    Bitmap* livesPicture = nullptr;
    Bitmap* pointPicture = nullptr;
    Sound netSound, catchSound, engineSound;
    Sparks sparks;
};

// The hub's factory for key "1".
std::unique_ptr<Screen> CreateCometsScreen(int difficulty);
