// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/virtual_keys.h"

// The keyboard as the game's logic sees it: one entry per virtual key, changed only at polls.
enum KeyStateValue : uint8_t {
    KeyIsUp = 0,
    KeyWentDown = 1, // went down at the latest poll
    KeyIsHeld = 2,
    KeyWentUp = 3,   // went up at the latest poll
};

struct KeyState {
    uint8_t entries[vk::Count] = {};
};

struct MouseState {
    int x = 0;
    int y = 0;
    bool leftDown = false;
    bool rightDown = false;
    bool leftPressed = false;  // went down at the latest poll
    bool rightPressed = false;
};

extern KeyState keyState;
extern MouseState mouseState;

// Polls run before every tick: a key is "pressed" during exactly one tick.
void PollKeyboard();
void PollMouse();
bool KeyPressed(int virtualKey);
bool KeyDown(int virtualKey);

// The window side: what the window reports between polls.
void NoteKeyEvent(int virtualKey, bool down);
void NoteButtonEvent(bool left, bool down);
void NoteMouseMove(int x, int y);
// Forgets every key and button, as at program start.
void ResetInput();
