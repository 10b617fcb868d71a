// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fontgen: rasterises a bitmap font for the game from a font file: the glyph strip (a 32-bit
// TGA with soft edges) and the font script that gives each character its cell and advance.
//
//   fontgen DESCRIPTION.font OUT_SCRIPT.txt OUT_STRIP.tga STRIP_NAME [PREVIEW.png]
//
// The description is a script in the game's own entry syntax:
//   (face "/usr/share/fonts/.../Font-Bold.otf")   the font file
//   (size 30)                                      the em size in pixels
//   (fill "#fff3b0") (filldark "#ffb52e")          the glyphs' colour, top to bottom
//   (outline "#3a2314") (outlinewidth 3)           the dark outline around every glyph
//   (spacing 1) (spacelen 9)                       extra pixels after a glyph; the blank's width
//   (tabulardigits 1)                              all digits as wide as the widest one
//   (chars "ABC...")                               every character the strip holds
// A double quote cannot be written inside a string, so the font cannot hold one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "resources/parser.h"
#include "base/exception.h"
#include "tools/render/cairo_picture.h"

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

struct FontDescription {
    std::string face;
    double size = 24;
    TgaPixel fill { 255, 255, 255, 255 };
    TgaPixel fillDark { 255, 255, 255, 255 };
    TgaPixel outline { 0, 0, 0, 255 };
    double outlineWidth = 2;
    int spacing = 1;
    int spaceLength = 8;
    bool tabularDigits = false;
    std::string chars;
};

FontDescription ReadDescription(const std::string& path)
{
    Parser parser;
    if (!parser.Open(path)) throw Exception("cannot read the font description '%s'", path.c_str());
    FontDescription font;
    bool fillDarkGiven = false;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("face")) font.face = parser.NextString();
        else if (parser.TokenIs("size")) font.size = parser.NextFloat();
        else if (parser.TokenIs("fill")) font.fill = ParseColor(parser.NextString());
        else if (parser.TokenIs("filldark")) font.fillDark = ParseColor(parser.NextString()), fillDarkGiven = true;
        else if (parser.TokenIs("outline")) font.outline = ParseColor(parser.NextString());
        else if (parser.TokenIs("outlinewidth")) font.outlineWidth = parser.NextFloat();
        else if (parser.TokenIs("spacing")) font.spacing = parser.NextInt();
        else if (parser.TokenIs("spacelen")) font.spaceLength = parser.NextInt();
        else if (parser.TokenIs("tabulardigits")) font.tabularDigits = parser.NextInt() != 0;
        else if (parser.TokenIs("chars")) font.chars += parser.NextString();
        parser.CloseBranch();
    }
    if (!fillDarkGiven) font.fillDark = font.fill;
    if (font.face.empty()) throw Exception("'%s' names no face", path.c_str());
    if (font.chars.empty()) throw Exception("'%s' lists no chars", path.c_str());
    if (font.size < 4 || font.size > 200) throw Exception("'%s': size %g is out of range", path.c_str(), font.size);
    for (size_t i = 0; i < font.chars.size(); ++i) {
        if (font.chars[i] == ' ') throw Exception("'%s': the blank is no glyph; give its width with spacelen", path.c_str());
        if (font.chars.find(font.chars[i]) != i)
            throw Exception("'%s': the character '%c' is listed twice", path.c_str(), font.chars[i]);
    }
    return font;
}

struct FaceHolder {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    ~FaceHolder()
    {
        if (cairoFace) cairo_font_face_destroy(cairoFace);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

struct Glyph {
    char character;
    cairo_text_extents_t extents;
    int advance;
    double offset; // from the cell's left edge to the pen position
};

void SetColor(cairo_pattern_t* pattern, double at, const TgaPixel& color)
{
    cairo_pattern_add_color_stop_rgb(pattern, at, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Generate(const FontDescription& font, const std::string& scriptPath, const std::string& stripPath,
              const std::string& stripName, const std::string& previewPath)
{
    FaceHolder holder;
    if (FT_Init_FreeType(&holder.library) != 0) throw Exception("FreeType does not start");
    if (FT_New_Face(holder.library, font.face.c_str(), 0, &holder.face) != 0)
        throw Exception("cannot open the font file '%s' (is its package installed?)", font.face.c_str());
    holder.cairoFace = cairo_ft_font_face_create_for_ft_face(holder.face, 0);

    // Measure every glyph with a scratch context.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    cairo_set_font_face(measure, holder.cairoFace);
    cairo_set_font_size(measure, font.size);
    std::vector<Glyph> glyphs;
    double top = 0, bottom = 0, widest = 0, widestDigit = 0;
    for (char c : font.chars) {
        const char text[2] = { c, 0 };
        Glyph glyph { c, {}, 0, 0 };
        cairo_text_extents(measure, text, &glyph.extents);
        top = std::min(top, glyph.extents.y_bearing);
        bottom = std::max(bottom, glyph.extents.y_bearing + glyph.extents.height);
        widest = std::max(widest, glyph.extents.width);
        if (IsDigit(c)) widestDigit = std::max(widestDigit, glyph.extents.width);
        glyphs.push_back(glyph);
    }
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    // Each glyph's ink starts just inside its cell; the outline and one pixel of soft edge
    // fit around it. Advances follow the ink, so letters stand evenly apart.
    const double pad = std::ceil(font.outlineWidth) + 1;
    const int cellWidth = static_cast<int>(std::ceil(widest + 2 * pad));
    const int height = static_cast<int>(std::ceil(bottom - top + 2 * pad));
    const double baseline = pad - top;
    for (Glyph& glyph : glyphs) {
        double ink = glyph.extents.width;
        double left = pad;
        if (font.tabularDigits && IsDigit(glyph.character)) {
            left += (widestDigit - ink) / 2;
            ink = widestDigit;
        }
        glyph.offset = left - glyph.extents.x_bearing;
        glyph.advance = static_cast<int>(std::lround(ink + 2 * font.outlineWidth));
    }

    const int stripWidth = cellWidth * static_cast<int>(glyphs.size());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stripWidth, height);
    cairo_t* context = cairo_create(surface);
    cairo_set_font_face(context, holder.cairoFace);
    cairo_set_font_size(context, font.size);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, baseline + top, 0, baseline);
    SetColor(gradient, 0, font.fill);
    SetColor(gradient, 1, font.fillDark);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char text[2] = { glyphs[i].character, 0 };
        cairo_new_path(context);
        cairo_move_to(context, static_cast<double>(i) * cellWidth + glyphs[i].offset, baseline);
        cairo_text_path(context, text);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(context, 2 * font.outlineWidth);
        const TgaPixel& ink = font.outline;
        cairo_set_source_rgb(context, ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0);
        cairo_stroke_preserve(context);
        cairo_set_source(context, gradient);
        cairo_fill(context);
    }
    cairo_pattern_destroy(gradient);
    cairo_destroy(context);
    TgaImage image = ImageFromSurface(surface);
    cairo_surface_destroy(surface);
    WriteGamePicture(std::move(image), PictureMode::Alpha, AlphaKeyColor, stripPath, previewPath);

    FILE* script = std::fopen(scriptPath.c_str(), "w");
    if (!script) throw Exception("cannot write '%s'", scriptPath.c_str());
    std::fprintf(script, "(gfxfile \"%s\")\n(height %d)\n(gridx %d)\n(spacing %d)\n(spacelen %d)\n(gfxdata\n",
                 stripName.c_str(), height, cellWidth, font.spacing, font.spaceLength);
    for (const Glyph& glyph : glyphs) std::fprintf(script, "  (char \"%c\" %d)\n", glyph.character, glyph.advance);
    std::fprintf(script, ")\n");
    if (std::fclose(script) != 0) throw Exception("cannot write '%s'", scriptPath.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: fontgen DESCRIPTION.font OUT_SCRIPT.txt OUT_STRIP.tga STRIP_NAME [PREVIEW.png]\n");
        return ExitUsage;
    }
    try {
        Generate(ReadDescription(argv[1]), argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
        return 0;
    } catch (const Exception& error) {
        std::fprintf(stderr, "fontgen: %s: %s\n", argv[1], error.Text());
    }
    return ExitFailure;
}
