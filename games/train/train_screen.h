// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "games/kit/minigame_screen.h"
#include "games/train/train_game.h"
#include "graphics/picture_set.h"
#include "scene/active_screen.h"

class Bitmap;

// The railroader's game on screen: each level is the scene "Train%02d" whose numbered areas are
// the tracks, its background with the rails, and its switches file. The screen reads the mouse,
// steps the TrainGame once a tick, plays its sounds and draws cargo, locomotive and switches.
class TrainScreen : public MinigameScreen, private train::TrainEvents {
public:
    static constexpr int MapPiece = 10;
    // The pictures of the locomotive's and the cargo's animations.
    static constexpr const char* LocoPictures = "Train\\Loco\\loco%03d";
    static constexpr const char* CargoPictures = "Train\\Cargo\\cargo%03d";
    static constexpr int CargoFrames = 6;
    // Each level's scene and background, numbered as its switches file.
    static constexpr const char* LevelScenes = "Train%02d";
    static constexpr const char* LevelBackgrounds = "Train\\bkg%02d";
    // A switch picture that a switches file names.
    static std::string SwitchPicture(const std::string& name);

    TrainScreen();

    const train::TrainGame& Game() const { return game; }

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;

    void ClearLevel();
    // Takes the switch pictures of the level and notes their sizes, which the clicks test.
    void AcquireSwitchPictures(train::TrainLevel& data);

    void OnCargo(int slot) override;
    void OnSwitch(int index) override;

    int locoPhase = 0;
    int cargoPhase = 0;
    train::TrainGame game;

    ActiveScreen scene;
    Bitmap* background = nullptr;
    PictureSet locoFrames;
    PictureSet cargoFrames;
    // Per switch of the level, per mode: its picture or null.
    std::vector<std::vector<Bitmap*>> switchPictures;
    Sound cargoSound, switchSound, engineSound;
};

// The hub's factory for key "F"; this game asks no difficulty.
std::unique_ptr<Screen> CreateTrainScreen(int difficulty);
