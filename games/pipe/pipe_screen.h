// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "audio/sound.h"
#include "games/kit/minigame_screen.h"
#include "games/pipe/pipe_game.h"
#include "graphics/picture_set.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"

class Bitmap;
class SceneObject;

// The plumber's pipe game on screen: the scene of the difficulty holds the patch buttons
// ("PipeProc", the kind as parameter); the screen reads the mouse, steps the PipeGame once a
// tick, plays its sounds, and draws the sliding pipe with its joints and holes, the water
// tank, the piston and the patch in hand. Levels are the files "bitmaps\pipe\level%02d".
class PipeScreen : public MinigameScreen, private plumber::PipeEvents {
public:
    static constexpr int MapPiece = 8;
    static constexpr int WaterFrames = 43;
    // The scenes with the patch buttons of difficulties 1, 2 and 3.
    static constexpr const char* Scenes[] = { "pipe-03", "pipe-05", "pipe-08" };

    // The holes come from the clock unless a test fixes them.
    explicit PipeScreen(int difficulty, std::optional<uint32_t> seed = std::nullopt);

    const plumber::PipeGame& Game() const { return game; }
    // The patch buttons of the difficulty.
    const ActiveScreen& Scene() const { return scene; }
    // Whether the water's loop is playing.
    bool WaterRunning() const { return waterSound.IsPlaying(); }

private:
    static bool PipeProc(SceneObject* object, int event, const char* param);

    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    void OnEscape() override;

    void OnPatchGood() override;
    void OnPatchWrong() override;
    void OnBurst() override;

    int waterFrame = 0;
    plumber::PipeGame game;

    ActiveScreen scene;
    Bitmap* joint = nullptr;
    Bitmap* piston = nullptr;
    Bitmap* borderLeft = nullptr;
    Bitmap* borderRight = nullptr;
    PictureSet patches;
    PictureSet holes;
    PictureSet water;
    std::unique_ptr<BmpSprite> boom;
    Sound goodSound, wrongSound, pickSound, waterSound;
};

// The hub's factory for key "D"; the difficulty picks the hole kinds and the patch buttons.
std::unique_ptr<Screen> CreatePipeScreen(int difficulty);
