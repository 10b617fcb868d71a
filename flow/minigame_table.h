#pragma once

#include <memory>

#include "shell/screen.h"

// Makes a minigame's screen for the difficulty chosen (0 for games that ask none).
using MinigameFactory = std::unique_ptr<Screen> (*)(int difficulty);

// One minigame the hub starts on "!" and its key.
struct MinigameEntry {
    char key;
    const char* infoDialog;
    bool asksDifficulty;
    bool drawEveryFrame;
    // The hub's music once the game is over (outside the "a_game" scenes).
    const char* music;
    // The game's screen; null while the game is not built yet: the hub then shows its
    // dialogs and comes back.
    MinigameFactory create;
};

// The entry for a key ('0'..'9', 'A'..'F'), or null.
const MinigameEntry* FindMinigame(char key);
