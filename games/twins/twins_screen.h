// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "audio/sound.h"
#include "games/kit/minigame_screen.h"
#include "games/twins/twins_game.h"
#include "graphics/font.h"

class Bitmap;

// The magician's memory game on screen: each level's file gives the grid, the card size and
// where each face lies in the level's faces picture. The screen reads the mouse, steps the
// TwinsGame once a tick, plays its sounds and draws the cards and the seconds.
class TwinsScreen : public MinigameScreen, private twins::TwinsEvents {
public:
    static constexpr int MapPiece = 11;
    // The faces or lid picture a level file names.
    static std::string CardPicture(const std::string& name);

    TwinsScreen();

    const twins::TwinsGame& Game() const { return game; }

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;

    void ReleaseCards();

    void OnTurn(int column, int row) override;
    void OnPair() override;
    void OnWrongPair() override;
    void OnComplete(int seconds) override;
    void OnLeave() override;

    // The layout of the level before, which a level file may leave as it was.
    twins::TwinsLevel layout;
    // The whole game's state lives here, the wrong pair's timer too: a game left while a wrong
    // pair shows leaves nothing behind for the next one.
    twins::TwinsGame game;

    Bitmap* background = nullptr;
    Bitmap* faces = nullptr;
    Bitmap* lid = nullptr;
    Font font;
    Sound cardSound, goodSound, wrongSound;
};

// The hub's factory for key "8"; this game asks no difficulty.
std::unique_ptr<Screen> CreateTwinsScreen(int difficulty);
