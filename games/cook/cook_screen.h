// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

#include "audio/sound.h"
#include "games/cook/cook_game.h"
#include "games/kit/minigame_screen.h"
#include "scene/active_screen.h"
#include "scene/anim_set.h"
#include "scene/bmp_sprite.h"

class Bitmap;
class SceneObject;

// The cook's game on screen: the scene "Cook" holds the cook, whose handler moves him and
// throws; the screen steps the CookGame once a tick, keeps a sprite for each pig, plays the
// sounds and draws counters, plates, pigs and the icons of the pigs still to feed. The
// difficulty picks the first level; every difficulty plays the same number of levels.
class CookScreen : public MinigameScreen, private cook::CookEvents {
public:
    static constexpr int MapPiece = 3;

    explicit CookScreen(int difficulty);

    const cook::CookGame& Game() const { return game; }

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    void OnEscape() override;

    static bool CookProc(SceneObject* object, int event, const char* param);
    static bool PigProc(SceneObject* object, int event, const char* param);
    void CookTurn(BmpSprite& cook);
    void FreePigs();

    void OnPlateBreak() override;
    void OnPlateCaught() override;
    void OnPlatePut() override;
    void OnPigEnters(int slot) override;
    void OnPigEats(int slot) override;
    void OnPigWalks(int slot) override;
    void OnPigLeaves(int slot) override;
    void OnEating(bool anyone) override;
    void OnCookMove() override;
    void OnThrowStart() override;
    void OnCookEnding(bool ended) override;

    cook::CookGame game;
    // Counts ticks, so that the cook acts once a tick although his handler may be called twice.
    long long tickNumber = 0;
    long long cookTick = -1;
    BmpSprite* cookSprite = nullptr;
    // A level has been loaded and no mouse button has been seen up since.
    bool buttonsSinceLoad = true;

    ActiveScreen scene;
    Bitmap* background = nullptr;
    Bitmap* plateFull = nullptr;
    Bitmap* plateEmpty = nullptr;
    Bitmap* pigIcon = nullptr;
    std::array<std::unique_ptr<BmpSprite>, cook::PigSlots> pigSprites;
    // The pig's pictures, held for the whole game: a pig that comes in finds them in the
    // bitmap cache even when no other pig is at the counters.
    AnimSet pigPictures;
    std::unique_ptr<BmpSprite> boom;
    Sound plateBreak, platePut, pigEating, pigDone, cookMove, click;
};

// The hub's factory for key "3".
std::unique_ptr<Screen> CreateCookScreen(int difficulty);
