#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "flow/level_flow.h"
#include "games/pipe/pipe_game.h"
#include "graphics/level_info.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"
#include "shell/screen.h"

class Bitmap;
class SceneObject;

// The plumber's pipe game on screen: the scene of the difficulty holds the patch buttons
// ("PipeProc", the kind as parameter); the screen reads the mouse, steps the PipeGame once a
// tick, plays its sounds, and draws the sliding pipe with its joints and holes, the water
// tank, the piston and the patch in hand. Levels are the files "bitmaps\pipe\level%02d".
class PipeScreen : public Screen, private plumber::PipeEvents {
public:
    static constexpr int MapPiece = 8;
    static constexpr int WaterFrames = 43;

    // The holes come from the clock unless a test fixes them.
    explicit PipeScreen(int difficulty, std::optional<uint32_t> seed = std::nullopt);

    void Begin() override;
    void Finish() override;
    void Tick() override;
    void Draw() override;

    const plumber::PipeGame& Game() const { return game; }
    int Level() const { return level; }
    int Difficulty() const { return difficulty; }
    bool Paused() const { return paused; }
    // Tests answer the level dialogs through it.
    LevelFlow& Flow() { return flow; }

private:
    static bool PipeProc(SceneObject* object, int event, const char* param);

    void LoadLevel(int number);
    void LevelWon();
    void GameOver();
    void EndGame();

    void OnPatchGood() override;
    void OnPatchWrong() override;
    void OnBurst() override;

    int difficulty;
    int level = 1;
    bool paused = false;
    int waterFrame = 0;
    plumber::PipeGame game;
    LevelFlow flow { LevelFlow::Rules { MapPiece, 3, false } };

    ActiveScreen scene;
    Bitmap* joint = nullptr;
    Bitmap* piston = nullptr;
    Bitmap* borderLeft = nullptr;
    Bitmap* borderRight = nullptr;
    std::array<Bitmap*, plumber::MaxHoleKinds> patches {};
    std::array<Bitmap*, plumber::MaxHoleKinds> holes {};
    std::array<Bitmap*, WaterFrames> water {};
    std::unique_ptr<BmpSprite> boom;
    Sound goodSound, wrongSound, pickSound, waterSound;
    std::optional<LevelInfo> banner;
};

// The hub's factory for key "D"; the difficulty picks the hole kinds and the patch buttons.
std::unique_ptr<Screen> CreatePipeScreen(int difficulty);
