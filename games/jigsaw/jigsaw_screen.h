// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "audio/sound.h"
#include "games/jigsaw/puzzle.h"
#include "games/kit/drop_on_release.h"
#include "games/kit/minigame_screen.h"
#include "graphics/bitmap.h"

// The jigsaw on screen: the board with its grid lines, the little picture of the whole in its
// frame (a click on it changes the picture), the tray with the waiting piece, and the pieces
// cut from the picture scaled to the board. Ten levels of finer grids from the difficulty's
// first level; no level files.
class JigsawScreen : public MinigameScreen, private jigsaw::PuzzleEvents {
public:
    static constexpr int MapPiece = 6;

    explicit JigsawScreen(int difficulty);

    const jigsaw::Puzzle& Game() const { return puzzle; }
    // The picture being put together, 0 to 13.
    int Picture() const { return pictures.Current(); }

    // The display's reload of cached pictures loses the little picture painted into the
    // background: it is painted again.
    void Restore() override;

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;

    // Cuts the next picture into a grid of that size.
    void SetUpGrid(int columns, int rows);
    // Loads the picture, scales it to the board and paints it small into the background.
    void PreparePicture();

    void OnClick() override;
    void OnComplete() override;

    jigsaw::Puzzle puzzle;
    DropOnRelease dropOnRelease;
    jigsaw::PictureSequence pictures;
    Bitmap picture;
    Bitmap* background = nullptr;
    Sound clickSound, completeSound;
};

// The hub's factory for key "C", with the difficulty dialog's answer.
std::unique_ptr<Screen> CreateJigsawScreen(int difficulty);
