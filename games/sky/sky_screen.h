// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <string>

#include "audio/sound.h"
#include "games/kit/minigame_screen.h"
#include "games/sky/sky_game.h"
#include "graphics/picture_set.h"
#include "scene/active_screen.h"
#include "scene/block_reveal.h"

class ActiveArea;
class Bitmap;

// The astronomer's night sky on screen: the numbered stars joined by lines as they are
// clicked in order, a line following the pointer from the last star, the help corner that
// says the next number, the figure revealed over the sky, and the twinkling background.
class SkyScreen : public MinigameScreen, private sky::Events {
public:
    static constexpr int MapPiece = 9;
    // The figure picture a level file names.
    static std::string FigurePicture(const std::string& name);

    SkyScreen();

    const sky::SkyGame& Game() const { return game; }
    const ActiveArea& MainArea() const { return *mainArea; }
    const ActiveArea& HelpArea() const { return *helpArea; }

    // The width of `number` drawn in the small (false) or large (true) digits.
    static int NumberWidth(int number, bool large);

private:
    void BeginGame() override;
    void FinishGame() override;
    bool HasLevel(int number) const override;
    void LoadLevel(int number) override;
    void TickGame() override;
    void DrawGame() override;
    void OnEscape() override;

    void OnHoverStart() override;
    void OnGood() override;
    void OnWrong() override;
    void OnComplete() override;
    void OnHelpHover() override;
    void OnHelpClick() override;
    bool NextNumberVoicePlaying() override;
    void SayNumber(int number) override;
    bool StepReveal() override;

    void DrawNumber(int number, int x, int y, bool large) const;
    void DrawTwinkles() const;
    void DrawLines() const;
    void StopVoices();

    sky::SkyGame game;
    ActiveScreen scene;
    const ActiveArea* helpArea = nullptr;
    const ActiveArea* mainArea = nullptr;
    // The pixels of the sky area, where twinkles may sit.
    std::vector<std::pair<short, short>> skyPixels;
    Bitmap* background = nullptr;
    Bitmap* picture = nullptr;
    Bitmap* smallDigits = nullptr;
    Bitmap* largeDigits = nullptr;
    Bitmap* helpIcon = nullptr;
    PictureSet starPictures;
    BlockReveal reveal;
    int helpBlink = 0;
    Sound wrongSound, goodSound, hoverSound, completeSound, clickForHelp, nextNumber;
    std::array<Sound, sky::MaxStars> numbers;
};

// The hub's factory for key "2".
std::unique_ptr<Screen> CreateSkyScreen(int difficulty);
