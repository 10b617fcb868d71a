// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "audio/sound.h"
#include "games/alchemist/ball_game.h"
#include "games/kit/minigame_screen.h"
#include "games/kit/sparks.h"
#include "graphics/picture_set.h"
#include "scene/bmp_sprite.h"

class Bitmap;

// The alchemist's ball game on screen: reads the mouse, steps the BallGame once a tick, plays
// its sounds, throws sparks from broken bricks and shows the puff of a lost ball. The levels
// are the map files numbered from 1; the difficulty picks the bar and the ball's speed.
class AlchemistScreen : public MinigameScreen, private alchemist::BallEvents {
public:
    static constexpr int MapPiece = 0;
    // The bar's pictures with 0, 1 and 2 spare balls, for difficulties 1, 2 and 3.
    static constexpr const char* BarPictures[] = { "Alchemist\\bar1-h%d", "Alchemist\\bar2-h%d", "Alchemist\\bar3-h%d" };

    explicit AlchemistScreen(int difficulty);

    const alchemist::BallGame& Game() const { return game; }
    // Where the bar picture's left edge is drawn for the bar's centre at `barX`, in screen
    // coordinates: centred on the catching zone, never over a wall.
    static int BarPictureLeft(int barX, int pictureWidth);

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;

    void OnBar() override;
    void OnWall() override;
    void OnBrick(int column, int row) override;
    void OnFloor() override;

    alchemist::BallGame game;
    Bitmap* background = nullptr;
    Bitmap* ball = nullptr;
    // The bar with 0, 1 and 2 spare balls on it.
    PictureSet bars;
    // Colour by colour, each colour's frames of breaking.
    PictureSet bricks;
    std::unique_ptr<BmpSprite> boom;
    Sound barSound, brickSound, wallSound;
    Sparks sparks;
};

// The hub's factory for key "0".
std::unique_ptr<Screen> CreateAlchemistScreen(int difficulty);
