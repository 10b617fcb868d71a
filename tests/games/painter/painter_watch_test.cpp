// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/game_watch.h"
#include "games/painter/painter_screen.h"

using watch::SoundCue;

namespace {

class PainterWatchTest : public GameWatchTest {};

// Fires when `value` differs from what it was in the frame before.
std::function<bool(PainterScreen&)> Changes(int (PainterScreen::*value)() const)
{
    return [value, last = -1](PainterScreen& screen) mutable {
        const int now = (screen.*value)();
        const bool changed = last >= 0 && now != last;
        last = now;
        return changed;
    };
}

// The clean sheet is filled with the bucket, then one brush stroke runs from the sheet over
// the palette, below the sheet, over the thumbnails and above the sheet: only the sheet takes
// paint. The book gives no map piece and leaves the music playing on Escape.
TEST_F(PainterWatchTest, SoundsPicturesAndNoMapPiece)
{
    enum Step { Wait, Clean, FillTool, Red, Fill, BrushTool, Blue, Press, Drag, Lift, Rest, Done };
    // The stroke's way: in the sheet, over the palette, below the sheet, over the thumbnails,
    // above the sheet, back in the sheet.
    const std::vector<std::pair<int, int>> stroke = { { 100, 300 }, { 20, 300 }, { 120, 250 }, { 300, 460 }, { 400, 300 },
                                                      { 600, 200 }, { 450, 150 }, { 300, 5 }, { 250, 200 } };
    constexpr int RestFrames = 3;
    constexpr int RedY = 240, BlueY = 120, PaletteX = 20;
    int step = Wait, along = 0, rested = 0;
    bool pictureJustChosen = false;
    auto clickArea = [this](const PainterScreen& screen, const char* proc, const std::string& param = "") {
        int x = 0, y = 0;
        if (AreaCentre(screen.Scene(), proc, param, x, y)) Click(x, y);
        else ADD_FAILURE() << "no area " << proc << " " << param;
    };
    watch::Plan<PainterScreen> plan {
        .name = "painter",
        .key = 'B',
        .play = [&](PainterScreen& screen, BotHands& hands) {
            stuckNote = "step " + std::to_string(step);
            switch (step) {
            case Wait:
                if (!screen.Armed()) return 1;
                break;
            case Clean:
                clickArea(screen, "PicSelAreaProc", "PicSel0");
                pictureJustChosen = true;
                break;
            case FillTool: clickArea(screen, "FillAreaProc"); break;
            case Red: hands.Click(PaletteX, RedY); break;
            case Fill: hands.Click(300, 200); break;
            case BrushTool: clickArea(screen, "BrushAreaProc"); break;
            case Blue: hands.Click(PaletteX, BlueY); break;
            case Press:
                hands.QueueMouseMove(stroke[0].first, stroke[0].second);
                hands.QueueButton(WindowEvent::Button::Left, true, stroke[0].first, stroke[0].second);
                break;
            case Drag:
                if (++along < static_cast<int>(stroke.size())) {
                    hands.QueueMouseMove(stroke[along].first, stroke[along].second);
                    return 1;
                }
                break;
            case Lift: hands.QueueButton(WindowEvent::Button::Left, false, mouseState.x, mouseState.y); break;
            case Rest:
                if (++rested < RestFrames) return 1;
                break;
            default:
                return 1;
            }
            ++step;
            return 1;
        },
        .leave = [&](PainterScreen&, int) { return step == Done; },
        .music = "birds",
        .musicOnEscape = "",
        .sounds = {
            { "a tool is chosen", Changes(&PainterScreen::Tool), SoundCue("click1") },
            { "a colour is chosen", Changes(&PainterScreen::ColourIndex), SoundCue("click2") },
            { "a picture is chosen", [&](PainterScreen&) { return std::exchange(pictureJustChosen, false); }, SoundCue("click0") },
        },
        .moments = {
            { "sheet-filled", [&](PainterScreen&, int) { return step == BrushTool; } },
            { "stroke-past-the-edges", [&](PainterScreen&, int) { return step == Done; } },
        },
    };
    Watch(plan);
    ExpectNoMapPiece();
}

} // namespace
