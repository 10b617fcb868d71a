// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <string>

#include "audio/sound.h"
#include "games/domino/domino_game.h"
#include "games/kit/drop_on_release.h"
#include "games/kit/minigame_screen.h"

class Bitmap;

// The engineer's road-laying game on screen: each level's file gives the tray's pieces, the
// pieces already on the site, the blocked cells and the background that paints them. The
// screen reads the mouse, steps the DominoGame once a tick, plays its sounds and draws the
// pieces, the cone at the road's end and the piece hanging at the mouse.
class DominoScreen : public MinigameScreen, private domino::DominoEvents {
public:
    static constexpr int MapPiece = 4;
    // The picture of each piece type, and the folder of the backgrounds the level files name.
    static constexpr const char* PiecePictures = "Domino\\piece%02d";
    static std::string PiecePicture(int type);
    static std::string BackgroundPicture(const std::string& background);

    DominoScreen();

    const domino::DominoGame& Game() const { return game; }

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;

    void ClearLevel();

    void OnPickUp(int piece) override;
    void OnDropInTray(int piece) override;
    void OnDropOnSite(int piece) override;
    void OnComplete() override;
    void OnLeave() override;

    domino::DominoGame game;
    DropOnRelease dropOnRelease;
    Bitmap* background = nullptr;
    Bitmap* shadow = nullptr;
    Bitmap* roadEnd = nullptr;
    // Per piece of the level, its picture.
    std::array<Bitmap*, domino::MaxPieces> piecePictures {};
    Sound pickUpSound, dropSound, completeSound;
};

// The hub's factory for key "4"; this game asks no difficulty.
std::unique_ptr<Screen> CreateDominoScreen(int difficulty);
