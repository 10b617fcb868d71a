// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "audio/sound.h"
#include "scene/active_screen.h"
#include "shell/screen.h"

// A full-screen choice: a scene whose clickable areas ("DialogScreenHandler") carry numbers in
// their strParam. Clicking an area with a number above 0 closes the dialog with that number;
// areas with 0, a negative number or no number only click. A dialog whose scene names a voice
// speaks it on opening; an area bound to "VoiceProc" (the speaker button) says it again, and
// the words stop the moment a numbered area closes the dialog.
class DialogScreen : public Screen {
public:
    static constexpr size_t MaxSceneNameLength = 63;

    explicit DialogScreen(std::string_view sceneName);

    // Loads the scene and the click sound and starts the voice. Throws when the scene offers
    // no area that could close the dialog, since the player would otherwise be stuck in it.
    void Begin() override;
    void Tick() override;
    void Draw() override;

    ActiveScreen& Scene() { return scene; }
    Sound& ClickSound() { return clickSound; }
    // A numbered area was clicked; a number above 0 closes the dialog at the end of the tick.
    // When overlapping areas take one click, the last in the scene's order decides.
    void Choose(int number) { chosenNumber = number; }

private:
    ActiveScreen scene;
    Sound clickSound;
    std::string sceneName;
    int chosenNumber = -1;
};

// Runs the dialog scene to its end and answers the number of the area clicked.
int RunDialog(const char* sceneName);

// A minigame won the level that earns its map piece: the piece's flag is set and the pieces are
// stored, so that collecting all sixteen leads to the outro. Numbers outside 0..15 are ignored.
// Answers 0.
int AwardMapPiece(int piece);
