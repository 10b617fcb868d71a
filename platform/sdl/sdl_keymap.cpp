// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/sdl_keymap.h"

#include "platform/virtual_keys.h"

namespace {

// Translates SDL key codes into the game's virtual-key numbers. Keys whose codes run in order on
// both sides are worked out by their distance from the first one, keypad digits by their place in
// a list, and the rest by searching a table of pairs. Several SDL keys may share one number, as
// both Enter keys do, so the mapping cannot be turned round.
struct KeyPair {
    SDL_Keycode sdl;
    int virtualKey;
};

// Letters, digits and function keys come in runs and are mapped arithmetically below.
constexpr KeyPair keyTable[] = {
    { SDLK_BACKSPACE, vk::Backspace },   { SDLK_TAB, vk::Tab },
    { SDLK_RETURN, vk::Return },         { SDLK_KP_ENTER, vk::Return },
    { SDLK_LSHIFT, vk::LeftShift },      { SDLK_RSHIFT, vk::RightShift },
    { SDLK_LCTRL, vk::LeftControl },     { SDLK_RCTRL, vk::RightControl },
    { SDLK_LALT, vk::LeftAlt },          { SDLK_RALT, vk::RightAlt },
    { SDLK_PAUSE, vk::Pause },           { SDLK_CAPSLOCK, vk::CapsLock },
    { SDLK_ESCAPE, vk::Escape },         { SDLK_SPACE, vk::Space },
    { SDLK_PAGEUP, vk::PageUp },         { SDLK_PAGEDOWN, vk::PageDown },
    { SDLK_END, vk::End },               { SDLK_HOME, vk::Home },
    { SDLK_LEFT, vk::Left },             { SDLK_UP, vk::Up },
    { SDLK_RIGHT, vk::Right },           { SDLK_DOWN, vk::Down },
    { SDLK_PRINTSCREEN, vk::PrintScreen }, { SDLK_INSERT, vk::Insert },
    { SDLK_DELETE, vk::Delete },         { SDLK_KP_MULTIPLY, vk::Multiply },
    { SDLK_KP_PLUS, vk::Add },           { SDLK_KP_MINUS, vk::Subtract },
    { SDLK_KP_PERIOD, vk::Decimal },     { SDLK_KP_DIVIDE, vk::Divide },
    { SDLK_NUMLOCKCLEAR, vk::NumLock },  { SDLK_SCROLLLOCK, vk::ScrollLock },
    { SDLK_SEMICOLON, vk::Semicolon },   { SDLK_EQUALS, vk::Equals },
    { SDLK_COMMA, vk::Comma },           { SDLK_MINUS, vk::Minus },
    { SDLK_PERIOD, vk::Period },         { SDLK_SLASH, vk::Slash },
    { SDLK_BACKQUOTE, vk::Backquote },   { SDLK_LEFTBRACKET, vk::LeftBracket },
    { SDLK_BACKSLASH, vk::Backslash },   { SDLK_RIGHTBRACKET, vk::RightBracket },
    { SDLK_QUOTE, vk::Quote },
};

// The index is the digit, so the order matters. SDL numbers keypad 0 after keypad 9, which rules
// out the arithmetic used for the other runs.
constexpr SDL_Keycode keypadDigits[] = { SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                         SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9 };

} // namespace

int VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL names letter keys by their lower-case character: SDLK_c lies 2 after SDLK_a and gives
    // `vk::LetterA` + 2.
    if (key >= SDLK_a && key <= SDLK_z) return vk::LetterA + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return vk::Digit0 + (key - SDLK_0);
    // The run stops at F12 because SDL's codes for F13 and up do not follow on from it.
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + (key - SDLK_F1);
    for (int digit = 0; digit < 10; ++digit) {
        if (key == keypadDigits[digit]) return vk::Numpad0 + digit;
    }
    for (const KeyPair& pair : keyTable) {
        if (pair.sdl == key) return pair.virtualKey;
    }
    return 0;
}
