// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "audio/sound.h"
#include "graphics/font.h"

// The banner with which a minigame announces a level, success, a saved picture, a pause or a
// time, or a picture that could not be saved: centred on the screen, it types its text in with
// a typing sound, holds it, blinks it and goes. The wording comes from the TEXTS script
// ("bitmaps\texts", in the player's language).
class LevelInfo {
public:
    enum Phase { Hidden = 0, Typing = 1, Holding = 2, Blinking = 3 };

    static constexpr int MessageSize = 64;

    // Loads the font "std_font", the typing sound "type01" and the TEXTS script; throws Exception.
    LevelInfo();

    void ShowLevel(int level);
    void ShowDone();
    void ShowSaved();
    void ShowPause();
    // "liNotSaved"; a TEXTS script without it says "Not saved!".
    void ShowNotSaved();
    void ShowTime(int time);
    // A message of the game's own, typed as the others are.
    void ShowMessage(const char* message) { Show(message); }
    void Hide() { phase = Hidden; }

    // Once per game tick.
    void Tick();
    // Once per frame, after the scene.
    void Draw() const;

    int CurrentPhase() const { return phase; }
    const char* Message() const { return text; }
    int Level() const { return level; }
    // What makes the typing sound ("type01" unless replaced); called for every character typed.
    void SetTypingSound(std::function<void()> play) { typingSound = std::move(play); }

private:
    void Show(const char* message);
    void ReadTexts();

    int level = 0;
    char text[MessageSize] = {};
    int length = 0;
    int timer = 0;
    int typed = 0;
    int phase = Hidden;
    Font font;
    int x = 0;
    int y = 0;
    Sound typeSound;
    std::function<void()> typingSound;
    std::string levelFormat, doneText, savedText, pauseText, timeFormat, notSavedText;
};
