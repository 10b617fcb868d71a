// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

#include "audio/sound.h"
#include "games/fireman/fireman_game.h"
#include "games/kit/minigame_screen.h"
#include "games/kit/sparks.h"
#include "graphics/picture_set.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"

class Bitmap;

// The fireman's game on screen: the house's scene with an area on each window, three fire
// sprites drawn behind the house front, the water splash over a fire being put out, the
// charges left in the top-left corner and the extinguisher as the pointer. The difficulty
// picks the first level; every difficulty plays as many levels.
class FiremanScreen : public MinigameScreen, private fireman::FiremanEvents {
public:
    static constexpr int MapPiece = 5;
    static constexpr int SplashFrames = 7;

    explicit FiremanScreen(int difficulty);

    const fireman::FiremanGame& Game() const { return game; }

    // The windows' handler; it reaches its screen through the scene.
    static bool FiremanWindowProc(SceneObject* object, int event, const char* param);

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;

    void EndLevel(fireman::FiremanOutcome outcome);
    void MakeHouseWithFront();
    // Draws the house front again over `area` of the screen, where something was drawn over it.
    void DrawFrontOver(const Rect& area) const;

    void OnShow(int fire, int window) override;
    void OnHit(int fire) override;
    void OnDieDown(int fire) override;
    void OnMiss() override;
    float FramePosition(int fire) override;
    bool AnimationFinished(int fire) override;

    fireman::FiremanGame game;
    ActiveScreen scene;
    std::array<std::unique_ptr<BmpSprite>, fireman::MaxFires> sprites;
    // Where each sprite's chunk stood before its last update, to notice its mode wrapping round.
    std::array<int, fireman::MaxFires> lastChunk {};
    Bitmap* mask = nullptr;
    // The background with the house front (the mask) already on it, and whether the front must
    // still be drawn whole in each frame (see DrawGame).
    std::unique_ptr<Bitmap> houseWithFront;
    bool frontOverEverything = true;
    Bitmap* chargeIcon = nullptr;
    PictureSet splashes;
    Sound showSound, hideSound, hitSound, missSound;
    Sparks sparks;
};

// The hub's factory for key "5".
std::unique_ptr<Screen> CreateFiremanScreen(int difficulty);
