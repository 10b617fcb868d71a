// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/font.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "resources/parser.h"
#include "resources/resource_path.h"
#include "base/exception.h"

namespace {

constexpr unsigned char Blank = ' ';
constexpr size_t MaxBitmapName = 79;
// Advances and spacing beyond any screen are cut, so sums over a text cannot overflow.
constexpr int MaxAdvance = 4096;

int Advance(int value) { return std::clamp(value, -MaxAdvance, MaxAdvance); }

} // namespace

Font::~Font() { Release(); }

void Font::Release()
{
    bitmapCache.Release(bitmap);
    bitmap = nullptr;
}

void Font::Load(const char* fontName)
{
    Release();
    widths.fill(0);
    cells.fill(0);
    gridWidth = height = spacing = cellCounter = 0;

    const std::string path = ResolveResource(ResourceKind::TextScript, std::string("bitmaps\\") + fontName);
    Parser parser;
    if (!parser.Open(path)) throw Exception("Cannot read font script file: %s", path.c_str());
    while (parser.OpenBranch()) {
        if (parser.TokenIs("gfxfile")) {
            std::string name = parser.NextString(MaxBitmapName);
            // A second strip replaces the first, whose reference goes back.
            Bitmap* strip = bitmapCache.Acquire(name.c_str());
            Release();
            bitmap = strip;
        } else if (parser.TokenIs("height")) {
            height = parser.NextInt();
            if (bitmap) height = std::min(height, bitmap->Height());
        } else if (parser.TokenIs("gridx")) {
            gridWidth = parser.NextInt();
        } else if (parser.TokenIs("spacing")) {
            spacing = Advance(parser.NextInt());
        } else if (parser.TokenIs("spacelen")) {
            widths[Blank] = Advance(parser.NextInt());
        } else if (parser.TokenIs("gfxdata")) {
            ReadGlyphTable(parser);
        }
        parser.CloseBranch();
    }
    FitToStrip();
}

void Font::ReadGlyphTable(Parser& parser)
{
    cellCounter = 0;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("char")) {
            std::string character = parser.NextString();
            int width = Advance(parser.NextInt());
            auto code = static_cast<unsigned char>(character.empty() ? '\0' : character[0]);
            widths[code] = width;
            cells[code] = cellCounter++;
        }
        parser.CloseBranch();
    }
}

// Glyphs never reach outside the strip, whatever order or sizes the script gave: a height
// read before the strip is cut to it, and so is the cell width.
void Font::FitToStrip()
{
    height = std::max(height, 0);
    gridWidth = std::max(gridWidth, 0);
    if (!bitmap) return;
    height = std::min(height, bitmap->Height());
    gridWidth = std::min(gridWidth, bitmap->Width());
}

void Font::DrawText(int x, int y, const char* text) const
{
    if (!bitmap) return;
    for (const char* at = text; *at; ++at) {
        auto code = static_cast<unsigned char>(*at);
        if (code != Blank) {
            // A cell past the end of the strip (a table longer than the strip) shows nothing.
            const long long left = static_cast<long long>(cells[code]) * gridWidth;
            if (left < bitmap->Width()) {
                const Rect cell { static_cast<int>(left), 0, static_cast<int>(left) + gridWidth, height };
                bitmap->Draw(x, y, draw::Keyed, &cell);
            }
        }
        x += widths[code] + spacing;
    }
}

void Font::DrawNumber(int x, int y, int number) const
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    DrawText(x, y, digits);
}

int Font::TextWidth(const char* text) const
{
    int width = 0;
    for (const char* at = text; *at; ++at) width += widths[static_cast<unsigned char>(*at)] + spacing;
    return width - spacing;
}
