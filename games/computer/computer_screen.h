// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "audio/sound.h"
#include "games/computer/quiz.h"
#include "games/kit/minigame_screen.h"
#include "graphics/font.h"
#include "graphics/picture_set.h"

class Bitmap;

// The programmer's quiz on screen: the computer's screen with the exercise, the four floating
// numbers in the game's font, the lamps of the exercises to come, and the friendly computer
// that is pleased or cross. Ten built-in levels; the mouse picks a number.
class ComputerScreen : public MinigameScreen, private computer::TextMeasure, private computer::QuizEvents {
public:
    static constexpr int MapPiece = 2;

    ComputerScreen();

    const computer::Quiz& Game() const { return quiz; }

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    // The quiz shows no level banner: the lamps tell how far the level has come.
    void AnnounceLevel(int) override {}

    int Width(const char* text) const override { return font.TextWidth(text); }
    int Height() const override { return font.Height(); }
    void OnClick() override;
    void OnGood() override;
    void OnWrong() override;

    computer::Quiz quiz;
    Bitmap* background = nullptr;
    Bitmap* point = nullptr;
    PictureSet happyFrames;
    PictureSet angryFrames;
    Font font;
    Sound wrongSound, goodSound, clickSound;
};

// The hub's factory for key "E"; this game asks no difficulty.
std::unique_ptr<Screen> CreateComputerScreen(int difficulty);
