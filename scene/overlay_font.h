// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

class Surface;
struct Rect;

// A tiny built-in font for the scene edit overlay, which must work in any data folder, with or
// without the game's own fonts: 5x7 pixel capitals, digits and ASCII punctuation. Small
// letters draw as capitals; other characters draw as a hollow box.
namespace overlay_font {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
constexpr int Advance = GlyphWidth + 1;
constexpr int LineHeight = GlyphHeight + 2;

int TextWidth(std::string_view text);
// Draws the text with its top-left corner at x, y into `target`, inside `clip` (right and
// bottom exclusive).
void DrawText(Surface& target, const Rect& clip, int x, int y, std::string_view text, uint16_t color);

} // namespace overlay_font
