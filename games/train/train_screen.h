#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/train/train_game.h"
#include "graphics/level_info.h"
#include "scene/active_screen.h"
#include "shell/screen.h"

class Bitmap;

// The railroader's game on screen: each level is the scene "Train%02d" whose numbered areas are
// the tracks, its background with the rails, and its switches file. The screen reads the mouse,
// steps the TrainGame once a tick, plays its sounds and draws cargo, locomotive and switches.
class TrainScreen : public Screen, private train::TrainEvents {
public:
    static constexpr int MapPiece = 10;

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const train::TrainGame& Game() const { return game; }
    int Level() const { return level; }
    bool Paused() const { return paused; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

private:
    void LoadLevel(int number);
    void ClearLevel();
    // Takes the switch pictures of the level and notes their sizes, which the clicks test.
    void AcquireSwitchPictures(train::TrainLevel& data);
    void LevelWon();

    void OnCargo(int slot) override;
    void OnSwitch(int index) override;

    int level = 1;
    bool paused = false;
    int locoPhase = 0;
    int cargoPhase = 0;
    train::TrainGame game;
    LevelFlow flow { LevelFlow::Rules { MapPiece, 3, true } };

    ActiveScreen scene;
    Bitmap* background = nullptr;
    std::array<Bitmap*, train::Headings * train::FramesPerHeading> locoFrames {};
    std::array<Bitmap*, 6> cargoFrames {};
    // Per switch of the level, per mode: its picture or null.
    std::vector<std::vector<Bitmap*>> switchPictures;
    Sound cargoSound, switchSound, engineSound;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "F"; this game asks no difficulty.
std::unique_ptr<Screen> CreateTrainScreen(int difficulty);
