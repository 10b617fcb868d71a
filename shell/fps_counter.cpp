// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fps_counter.h"

#include <cstdio>

#include "graphics/display.h"
#include "platform/platform.h"

// Counts frames and paints their rate as small digits over a black box. Each DrawFps call counts
// as one frame, and the shared measure carries the count and its starting time from call to call.
// The figure is renewed once more than a second has passed and stays unchanged in between. The
// flag is not tested here; the frame loop does that before calling.
bool showFps = false;

namespace {

// A 3x5 digit font, one row of three bits per line, drawn twice its size.
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
constexpr int Scale = 2;
constexpr int Margin = 2;
constexpr unsigned char digitGlyphs[10][GlyphHeight] = {
    { 7, 5, 5, 5, 7 }, { 2, 6, 2, 2, 7 }, { 7, 1, 7, 4, 7 }, { 7, 1, 7, 1, 7 }, { 5, 5, 7, 1, 1 },
    { 7, 4, 7, 1, 7 }, { 7, 4, 7, 5, 7 }, { 7, 1, 1, 1, 1 }, { 7, 5, 7, 5, 7 }, { 7, 5, 7, 1, 7 },
};

struct FpsMeasure {
    int frames = 0;
    // Negative until the first frame after a reset sets the starting time.
    double since = -1;
    double figure = 0;
};
FpsMeasure measure;

void FillBlock(Surface& surface, int left, int top, int width, int height, uint16_t pixel)
{
    // Clipped at the right and bottom only, so left and top must not be negative.
    for (int y = top; y < top + height && y < surface.Height(); ++y) {
        for (int x = left; x < left + width && x < surface.Width(); ++x) surface.At(x, y) = pixel;
    }
}

void DrawDigit(Surface& surface, int left, int top, int digit, uint16_t pixel)
{
    for (int row = 0; row < GlyphHeight; ++row) {
        for (int column = 0; column < GlyphWidth; ++column) {
            // The highest of the three bits is the leftmost column: column 0 tests bit 2.
            if ((digitGlyphs[digit][row] >> (GlyphWidth - 1 - column) & 1) == 0) continue;
            FillBlock(surface, left + column * Scale, top + row * Scale, Scale, Scale, pixel);
        }
    }
}

} // namespace

void ResetFpsCounter() { measure = FpsMeasure(); }

void DrawFps()
{
    double now = CurrentPlatform().GetClock().NowSeconds();
    ++measure.frames;
    if (measure.since < 0) measure.since = now;
    double elapsed = now - measure.since;
    if (elapsed > 1.0) {
        // 61 frames in 1.02 seconds give 59.8, drawn as 59 because the cast drops the fraction.
        measure.figure = measure.frames / elapsed;
        measure.frames = 0;
        measure.since = now;
    }

    Surface* target = display.target;
    if (!target) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(measure.figure));

    constexpr int advance = (GlyphWidth + 1) * Scale;
    int length = 0;
    while (text[length] != '\0') ++length;
    uint16_t black = display.PackColor(0, 0, 0);
    uint16_t white = display.PackColor(255, 255, 255);
    // The last digit needs no gap after it, hence the subtraction: two digits take 2 * 8 + 4 - 2 =
    // 18 pixels.
    FillBlock(*target, 0, 0, length * advance + 2 * Margin - Scale, GlyphHeight * Scale + 2 * Margin, black);
    for (int i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        DrawDigit(*target, Margin + i * advance, Margin, text[i] - '0', white);
    }
}
