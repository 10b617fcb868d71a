// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screens test keys by the classic virtual-key numbers (0 to 255); every platform maps its
// own key codes onto these.
namespace vk {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Pause = 19;
constexpr int CapsLock = 20;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int PrintScreen = 44;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // '0' .. '9' are 48 .. 57
constexpr int LetterA = 65; // 'A' .. 'Z' are 65 .. 90
constexpr int Numpad0 = 96; // 96 .. 105
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112; // F1 .. F12 are 112 .. 123
constexpr int NumLock = 144;
constexpr int ScrollLock = 145;
// The sided keys have numbers of their own, so a comparison with Shift (16) does not match
// LeftShift (160) or RightShift (161).
constexpr int LeftShift = 160;
constexpr int RightShift = 161;
constexpr int LeftControl = 162;
constexpr int RightControl = 163;
constexpr int LeftAlt = 164;
constexpr int RightAlt = 165;
// From here on the numbers are not character codes: ';' is 59 as a character but 186 as a key.
constexpr int Semicolon = 186;
constexpr int Equals = 187;
constexpr int Comma = 188;
constexpr int Minus = 189;
constexpr int Period = 190;
constexpr int Slash = 191;
constexpr int Backquote = 192;
constexpr int LeftBracket = 219;
constexpr int Backslash = 220;
constexpr int RightBracket = 221;
constexpr int Quote = 222;

// One past the highest key number, 255, so a table of Count entries can be indexed by every one of
// them.
constexpr int Count = 256;

// Takes 'A' to 'Z' only, unchecked: 'C' gives 67, but 'a' would give 97, a numeric pad key.
constexpr int Letter(char upper) { return LetterA + (upper - 'A'); }
// Takes 0 to 9, unchecked: 7 gives 55.
constexpr int Digit(int n) { return Digit0 + n; }
// Counts from 1, as the keys are labelled: 12 gives 123, while 0 would give 111, which is Divide.
constexpr int Function(int n) { return F1 + (n - 1); }
} // namespace vk
