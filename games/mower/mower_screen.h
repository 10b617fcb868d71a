// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "audio/sound.h"
#include "games/kit/minigame_screen.h"
#include "games/mower/mower_game.h"
#include "graphics/picture_set.h"
#include "scene/bmp_sprite.h"

class Bitmap;

// The gardener's game on screen: the uncut lawn of the level, into which the cells the mower
// cuts are copied from the cut lawn as they open; the mower in the picture of its heading; an
// icon for each spare attempt. The screen reads the arrow keys and mouse buttons, steps the
// MowerGame once a tick, and plays the engine, the grass and the crash. The difficulty sets
// the mower's steering and speed.
class MowerScreen : public MinigameScreen, private mower::MowerEvents {
public:
    static constexpr int MapPiece = 7;

    explicit MowerScreen(int difficulty);

    void Restore() override;

    const mower::MowerGame& Game() const { return game; }

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    // A full load: the lawn uncut, two spare attempts.
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    void OnEscape() override;

    // The mower starts again on the lawn as cut so far.
    void NewAttempt();
    void ReleaseLawn();
    void EndOfAttempt();

    void OnGrass() override;
    void OnHit() override;
    void OnWin() override;
    void OnCellOpens(int column, int row, int inset) override;

    mower::MowerGame game;

    Bitmap* cutLawn = nullptr;
    Bitmap* uncutLawn = nullptr;
    Bitmap* icon = nullptr;
    PictureSet straight, left, right;
    std::unique_ptr<BmpSprite> boom;
    Sound hit, engine, grass;
};

// The hub's factory for key "6".
std::unique_ptr<Screen> CreateMowerScreen(int difficulty);
