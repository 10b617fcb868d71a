// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "games/kit/minigame_screen.h"
#include "scene/active_screen.h"

class Bitmap;
class SceneObject;

// The painter's colouring book: a palette strip, a canvas with six drawings to choose from
// (or a clean sheet), a brush dragged and a bucket clicked, and a button that saves the
// picture into the save folder. No levels, no end but Escape.
class PainterScreen : public MinigameScreen {
public:
    static constexpr int Brush = 0, Fill = 1;
    static constexpr int Pictures = 7;
    // The drawings to colour in and their thumbnails, numbered alike.
    static constexpr const char* Drawings = "painter\\pics\\pic%02d";
    static constexpr const char* Thumbnails = "painter\\picsmin\\pic%02d";

    PainterScreen();

    int Tool() const { return tool; }
    int ColourIndex() const { return colour; }
    bool Armed() const { return armed; }
    const std::vector<int>& Chosen() const { return chosen; }
    const ActiveScreen& Scene() const { return scene; }
    const Bitmap* CanvasPicture() const { return canvas; }
    // The last save: whether it worked, and the file.
    bool LastSaveWorked() const { return lastSaveWorked; }
    int Saves() const { return saves; }
    const char* BannerMessage() { return Banner().Message(); }
    // Why the last save failed, or empty.
    const std::string& LastSaveError() const { return lastSaveError; }

    static bool BrushAreaProc(SceneObject* object, int event, const char* param);
    static bool FillAreaProc(SceneObject* object, int event, const char* param);
    static bool SaveAreaProc(SceneObject* object, int event, const char* param);
    static bool PicSelAreaProc(SceneObject* object, int event, const char* param);

private:
    void BeginGame() override;
    void FinishGame() override;
    void TickGame() override;
    void DrawGame() override;
    // The picture goes into the save folder first, when it holds paint not yet saved.
    void OnPlayTimeUp() override;

    void SetColour(int index);
    void Save();
    void ChoosePicture(int index);
    void PaintStroke();

    int tool = Brush;
    int colour = 3;
    bool armed = false;
    // Paint since the last save or the last drawing chosen.
    bool painted = false;
    bool lastSaveWorked = false;
    int saves = 0;
    std::string lastSaveError;
    Bitmap* canvas = nullptr;
    Bitmap* brushMark = nullptr;
    Bitmap* brushOutline = nullptr;
    Bitmap* fillMark = nullptr;
    Bitmap* fillOutline = nullptr;
    Bitmap* brushSelected = nullptr;
    Bitmap* fillSelected = nullptr;
    std::array<Bitmap*, Pictures> pictures {};
    std::vector<int> chosen;
    ActiveScreen scene;
    Sound saveClick, toolClick, colourClick, failSound;
};

// The hub's factory for key "B".
std::unique_ptr<Screen> CreatePainterScreen(int difficulty);
