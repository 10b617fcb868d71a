// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loader/title_picture.h"

#include <FL/fl_draw.H>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Paints the title scene from shapes and text scaled to the widget's size. draw() works from back
// to front, sky, sun, clouds, hills, title and frame, and each layer covers what lies under it, so
// the order of its calls matters. The helpers share FLTK's current colour, font and line style, so
// each sets what it needs first.
constexpr const char* Title = "Zandoriel";
constexpr int TitleHeightPercent = 50;
constexpr int TitleWidthPercent = 86;

struct Rgb {
    unsigned char r, g, b;
};

constexpr Rgb SkyTop{92, 172, 238};
constexpr Rgb SkyBottom{200, 233, 255};
constexpr Rgb Sun{255, 214, 64};
constexpr Rgb SunRays{255, 236, 150};
constexpr Rgb Cloud{255, 255, 255};
constexpr Rgb FarHill{120, 200, 110};
constexpr Rgb NearHill{76, 170, 80};
constexpr Rgb Outline{45, 40, 90};
constexpr Rgb Frame{60, 90, 140};
// One colour per letter, round the rainbow.
constexpr Rgb LetterColours[] = {
    {255, 86, 86}, {255, 150, 40}, {255, 214, 30}, {110, 210, 70}, {60, 190, 230},
    {90, 130, 255}, {180, 110, 240}, {255, 110, 190}, {255, 120, 60},
};

void SetColour(Rgb c) { fl_color(c.r, c.g, c.b); }

// Blends linearly from `a` at t = 0 to `b` at t = 1; t must stay in that range for the result to
// fit a byte. Red from 92 to 200 at t = 0.5 gives 146.
Rgb Mix(Rgb a, Rgb b, double t)
{
    auto mix = [t](unsigned char p, unsigned char q) {
        return static_cast<unsigned char>(std::lround(p + (q - p) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

void Disc(int cx, int cy, int radius)
{
    fl_pie(cx - radius, cy - radius, 2 * radius, 2 * radius, 0, 360);
}

void DrawSky(int x, int y, int w, int h)
{
    for (int row = 0; row < h; ++row) {
        // Dividing by h - 1 lands the last row exactly on SkyBottom; a single row would divide by
        // zero, so it takes SkyTop.
        SetColour(Mix(SkyTop, SkyBottom, h > 1 ? double(row) / (h - 1) : 0));
        fl_xyline(x, y + row, x + w - 1);
    }
}

void DrawSun(int cx, int cy, int radius)
{
    SetColour(SunRays);
    constexpr int RayCount = 12;
    for (int i = 0; i < RayCount; ++i) {
        double angle = i * 2 * M_PI / RayCount;
        double c = std::cos(angle), s = std::sin(angle);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, std::max(2, radius / 4));
        fl_line(cx + int(c * radius * 1.3), cy + int(s * radius * 1.3),
                cx + int(c * radius * 1.8), cy + int(s * radius * 1.8));
    }
    // The line style outlives this call, so it is reset here or the picture's frame would be drawn
    // with thick lines.
    fl_line_style(0);
    SetColour(Sun);
    Disc(cx, cy, radius);
}

void DrawCloud(int cx, int cy, int size)
{
    SetColour(Cloud);
    Disc(cx - size, cy + size / 4, size * 2 / 3);
    Disc(cx, cy, size);
    Disc(cx + size, cy + size / 4, size * 3 / 4);
    // Fills the gaps under the three discs; its lower edge is level with the bottom of the left
    // disc.
    fl_rectf(cx - size, cy + size / 4, 2 * size, size * 2 / 3);
}

void DrawHills(int x, int y, int w, int h)
{
    SetColour(FarHill);
    // 0 to 180 degrees paints only the upper half of the ellipse. Its flat base lies at 70 + 40 =
    // 110 percent of the height, below the picture, where the clip hides it.
    fl_pie(x - w / 4, y + h * 70 / 100, w * 3 / 4, h * 80 / 100, 0, 180);
    fl_pie(x + w * 45 / 100, y + h * 66 / 100, w * 7 / 10, h * 90 / 100, 0, 180);
    SetColour(NearHill);
    fl_pie(x + w / 6, y + h * 80 / 100, w * 2 / 3, h * 70 / 100, 0, 180);
}

// Each letter bobs a little on a wave, in its own colour, with a dark rim so it reads on the sky.
void DrawTitle(int x, int y, int w, int h)
{
    // As tall as half the picture, unless that would not fit across it.
    int size = h * TitleHeightPercent / 100;
    int rim = 0, textWidth = 0;
    auto measure = [&] {
        fl_font(FL_HELVETICA_BOLD, size);
        rim = std::max(1, size / 14);
        textWidth = static_cast<int>(fl_width(Title)) + rim * 2 * int(std::strlen(Title));
    };
    measure();
    int widest = w * TitleWidthPercent / 100;
    if (textWidth > widest) {
        // Size 60 measuring 500 with room for 400 becomes 48; the rim shrinks too, so everything
        // is measured again.
        size = size * widest / textWidth;
        measure();
    }
    int penX = x + (w - textWidth) / 2;
    int baseline = y + h / 2 + size / 3;
    int wave = std::max(1, size / 12);

    for (size_t i = 0; Title[i]; ++i) {
        char letter[2] = {Title[i], 0};
        int lx = penX + rim;
        int ly = baseline + int(std::lround(std::sin(i * 1.1) * wave));
        SetColour(Outline);
        // Stamps the letter at every offset to make the rim, twice as deep below: a rim of 3 takes
        // 7 x 10 stamps.
        for (int dx = -rim; dx <= rim; ++dx)
            for (int dy = -rim; dy <= rim + rim; ++dy) fl_draw(letter, lx + dx, ly + dy);
        SetColour(LetterColours[i % std::size(LetterColours)]);
        fl_draw(letter, lx, ly);
        // Advances by the same rim allowance that measure() counted, which keeps the title
        // centred.
        penX += static_cast<int>(fl_width(letter)) + rim * 2;
    }
}

} // namespace

void TitlePicture::draw()
{
    fl_push_clip(x(), y(), w(), h());
    DrawSky(x(), y(), w(), h());
    DrawSun(x() + w() * 91 / 100, y() + h() * 20 / 100, h() / 8);
    DrawCloud(x() + w() * 14 / 100, y() + h() * 20 / 100, h() / 9);
    DrawCloud(x() + w() * 66 / 100, y() + h() * 13 / 100, h() / 12);
    DrawHills(x(), y(), w(), h());
    DrawTitle(x(), y(), w(), h());
    SetColour(Frame);
    fl_rect(x(), y(), w(), h());
    fl_pop_clip();
}
