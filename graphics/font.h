// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class Bitmap;
class Parser;

// A bitmap font: glyph cells side by side in one strip from the bitmap cache, and per
// character (by byte value) a cell number and an advance width. Read from a font script:
//
//     (gfxfile "font_strip") (height 20) (gridx 16) (spacing 1) (spacelen 8)
//     (gfxdata (char "A" 14) (char "B" 13) ...)
//
// Characters the font does not list draw the first glyph and advance by the spacing only.
class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads the font script "bitmaps\<name>" (a text script); throws Exception.
    void Load(const char* fontName);
    // Gives the strip back to the cache; the font then draws nothing.
    void Release();

    // Draws the text with its first glyph's top-left corner at x, y, keyed.
    void DrawText(int x, int y, const char* text) const;
    void DrawNumber(int x, int y, int number) const;
    // The advances of all characters with the spacing between them (none after the last).
    int TextWidth(const char* text) const;
    int Height() const { return height; }

private:
    static constexpr int Characters = 256;

    void ReadGlyphTable(Parser& parser);
    void FitToStrip();

    std::array<int, Characters> widths {};
    std::array<int, Characters> cells {};
    int gridWidth = 0;
    int height = 0;
    int spacing = 0;
    int cellCounter = 0;
    Bitmap* bitmap = nullptr;
};
