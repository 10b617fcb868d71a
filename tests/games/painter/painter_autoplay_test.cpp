// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "games/autoplay.h"
#include "games/painter/painter_book.h"
#include "games/painter/painter_screen.h"
#include "saves/disk_faults.h"
#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "platform/virtual_keys.h"
#include "shell/play_time.h"
#include "shell/settings.h"

using namespace painter;
namespace fs = std::filesystem;

namespace {

// Plays the painting book from the hub with mouse, finger and keys, and checks the canvas and the
// files it saves. Each test runs a step machine in its frame callback: a step queues input and
// moves on, and a later step checks what came of it, while an early return stays in the same step.
// The first step waits until the screen is armed. The save folder is set before play begins, and
// files are counted after the screen has closed. The helpers find click areas by their names in
// the scene and compare pixels in the display's own colour format.
class PainterAutoplayTest : public AutoplayTest {
protected:
    static uint16_t CanvasPixel(const PainterScreen& screen, int x, int y) { return screen.CanvasPicture()->GetSurface()->At(x, y); }
    static uint16_t Paint(int index) { return display.PackColor(Palette[index].red, Palette[index].green, Palette[index].blue); }
    // How many pixels of canvas row `y` along the drags have this value.
    static int RowCount(const PainterScreen& screen, int y, uint16_t value)
    {
        int count = 0;
        // The drags run from x 70 to 270; counting the 190 pixels from 75 to 264 leaves out the
        // stroke's two ends.
        for (int x = 75; x < 265; ++x) count += CanvasPixel(screen, x, y) == value;
        return count;
    }
    void ClickArea(const PainterScreen& screen, const char* proc, const std::string& param = "")
    {
        int x = 0, y = 0;
        // A failed ASSERT returns from this helper only: the test is marked as failed and nothing
        // is clicked, but the caller's step machine goes on.
        ASSERT_TRUE(AreaCentre(screen.Scene(), proc, param, x, y)) << proc << " " << param;
        Click(x, y);
    }
    // A save folder that cannot be made, or a disk that is full: no picture, no "saved" banner but
    // the failure's own message, and the game goes on until Escape.
    void SaveFailsAndTheGameGoesOn(bool fullDisk)
    {
        enum Step { Wait, Save, Check, Done };
        int step = Wait;
        // Holds the full disk for as long as it has a value, so it can begin and end in different
        // frames.
        std::optional<ScopedFullDisk> full;
        PlayFromHub<PainterScreen>('B', 0, [&](PainterScreen& screen) {
            switch (step) {
            case Wait:
                if (!screen.Armed()) return 1;
                break;
            case Save:
                // The disk is filled just before the click is queued and freed in the next step,
                // so the save itself meets the full disk and little else does.
                if (fullDisk) full.emplace();
                ClickArea(screen, "SaveAreaProc");
                break;
            case Check:
                full.reset();
                // The count includes a save that failed; LastSaveWorked tells the two apart.
                EXPECT_EQ(screen.Saves(), 1);
                EXPECT_FALSE(screen.LastSaveWorked());
                EXPECT_FALSE(screen.LastSaveError().empty());
                EXPECT_STREQ(screen.BannerMessage(), "Not saved!");
                TestWindow().QueueKey(vk::Escape, true);
                break;
            default:
                // Returning here keeps the step at Done until the screen closes, so the check
                // after play can compare for equality.
                return 1;
            }
            ++step;
            return 1;
        });
        EXPECT_EQ(step, Done);
    }
};

// The painter has no level end: when the play time is up it ends at once, and a picture with
// paint not yet saved goes into the save folder first, so nothing the child made is lost.
TEST_F(PainterAutoplayTest, WhenThePlayTimeIsUpThePaintedPictureIsSavedAndTheBookCloses)
{
    struct Case {
        const char* name;
        // Both cases choose the sheet and the bucket; only the fill differs, which shows that
        // picking a tool does not count as paint.
        bool paint;
        size_t savedPictures;
    } cases[] = { { "painted", true, 1 }, { "nothing painted", false, 0 } };
    for (const Case& c : cases) {
        // Each case has a folder of its own, so the picture of the first is not counted in the
        // second.
        const fs::path pictures = folder / c.name;
        settings.savepath = pictures.string();
        enum Step { Wait, Clean, FillTool, FillClean, TimeUp, Closing };
        int step = Wait;
        PlayFromHub<PainterScreen>('B', 0, [&](PainterScreen& screen) {
            switch (step) {
            case Wait:
                if (!screen.Armed()) return 1;
                break;
            case Clean:
                ClickArea(screen, "PicSelAreaProc", "PicSel0");
                break;
            case FillTool:
                ClickArea(screen, "FillAreaProc");
                break;
            case FillClean:
                if (c.paint) Click(300, 200);
                break;
            case TimeUp:
                // With no ticks left the play time is up while the book is still open.
                playTime.StartTicks(0);
                break;
            default:
                // The step keeps counting past the last name: Closing is 5, so steps 5 to 14 give
                // the book ten frames to close, and step 15 fails.
                EXPECT_LT(step, Closing + 10) << c.name << ": the book stayed open";
                break;
            }
            ++step;
            return 1;
        });
        // The play time is shared by the cases, so it is set again before the next one plays.
        playTime.Start(0);
        size_t saved = 0;
        std::error_code error;
        // The folder may not exist when nothing was saved. With an error code the iterator is then
        // simply at its end instead of throwing, and the count stays 0.
        for (const auto& entry : fs::directory_iterator(pictures, error)) saved += IsSavedPicture(entry.path().filename().string());
        EXPECT_EQ(saved, c.savedPictures) << c.name;
    }
}

// The bot colours as a child would: the clean sheet filled blue, a drawing chosen and its
// background filled red with the bucket, a red stroke and a white one with the brush, then it
// saves the picture into a folder that holds the user's own files, and leaves with Escape.
TEST_F(PainterAutoplayTest, ThePictureIsColouredAndSaved)
{
    const fs::path pictures = folder / "My Pictures";
    fs::create_directories(pictures);
    // A file of the user's, which must still be there after the save.
    std::ofstream(pictures / "holiday.jpg") << "not ours";
    settings.savepath = pictures.string();

    enum Step { Wait, Clean, FillTool, FillClean, Drawing, Red, FillDrawing, BrushTool, Stroke, Drag, Lift, RightStroke,
                RightDrag, RightLift, Save, Leave, Done };
    int step = Wait, dragFrame = 0, heldFrames = 0;
    bool armedFirst = false;
    PlayFromHub<PainterScreen>('B', 0, [&](PainterScreen& screen) {
        stuckNote = "step " + std::to_string(step);
        switch (step) {
        case Wait:
            // A button held from the start, as one still down from the dialog, neither arms
            // the book nor paints while it stays down.
            if (heldFrames == 0) {
                TestWindow().QueueMouseMove(300, 200);
                TestWindow().QueueButton(WindowEvent::Button::Left, true, 300, 200);
            } else if (heldFrames < 8) {
                EXPECT_FALSE(screen.Armed()) << "armed with the button down, frame " << heldFrames;
            } else if (heldFrames == 8) {
                TestWindow().QueueButton(WindowEvent::Button::Left, false, 300, 200);
            }
            // Frame 0 presses, frames 1 to 7 check and frame 8 releases; all of them return here.
            // From frame 9 on the step waits for the book to arm.
            if (heldFrames++ <= 8 || !screen.Armed()) return 1;
            EXPECT_EQ(CanvasPixel(screen, 300, 200), display.PackColor(255, 255, 255)) << "the held button painted";
            // Shows after play that the held button was really tried and the book armed
            // afterwards, not that the game ended early.
            armedFirst = true;
            break;
        case Clean:
            ClickArea(screen, "PicSelAreaProc", "PicSel0");
            break;
        case FillTool:
            ClickArea(screen, "FillAreaProc");
            break;
        case FillClean:
            EXPECT_EQ(screen.Tool(), PainterScreen::Fill);
            Click(300, 200);
            break;
        case Drawing:
            // Two points near opposite corners, far from the click at 300,200, show that the fill
            // spread over the sheet.
            EXPECT_EQ(CanvasPixel(screen, 60, 30), Paint(StartColour)) << "the clean sheet is blue all over";
            EXPECT_EQ(CanvasPixel(screen, 540, 385), Paint(StartColour));
            ClickArea(screen, "PicSelAreaProc", "PicSel1");
            break;
        case Red:
            EXPECT_EQ(CanvasPixel(screen, 60, 30), display.PackColor(255, 255, 255)) << "a drawing discards the paint";
            // Row 240 of the palette strip gives colour 7, as 240 / 32.5 is 7.4 and the fraction
            // is dropped.
            Click(20, 240);
            break;
        case FillDrawing:
            EXPECT_EQ(screen.ColourIndex(), 7);
            // A point just inside the sheet's top left corner, checked for red in the next step.
            Click(58, 26);
            break;
        case BrushTool:
            EXPECT_EQ(CanvasPixel(screen, 58, 26), Paint(7));
            ClickArea(screen, "BrushAreaProc");
            break;
        case Stroke:
        // Both strokes share this code: the left button paints on row 366 and the right one on row
        // 386, so each can be counted on its own row.
        case RightStroke: {
            const auto button = step == Stroke ? WindowEvent::Button::Left : WindowEvent::Button::Right;
            const int y = step == Stroke ? 366 : 386;
            TestWindow().QueueMouseMove(70, y);
            TestWindow().QueueButton(button, true, 70, y);
            dragFrame = 0;
            break;
        }
        case Drag:
        case RightDrag: {
            const int y = step == Drag ? 366 : 386;
            // The counter goes up first, so ten frames move the mouse to 90, 110 and so on up to
            // 270, one move a frame as in a real drag.
            TestWindow().QueueMouseMove(70 + 20 * ++dragFrame, y);
            if (dragFrame < 10) return 1;
            break;
        }
        case Lift:
        case RightLift: {
            const auto button = step == Lift ? WindowEvent::Button::Left : WindowEvent::Button::Right;
            // The button is let go where the mouse now is, so the release adds no further
            // movement.
            TestWindow().QueueButton(button, false, mouseState.x, mouseState.y);
            break;
        }
        case Save:
            // More than 100 of the 190 pixels is enough, as the test asks for a stroke and not for
            // its exact shape.
            EXPECT_GT(RowCount(screen, 366, Paint(7)), 100) << "the left drag painted red";
            EXPECT_GT(RowCount(screen, 386, display.PackColor(255, 255, 255)), 100) << "the right drag painted white";
            ClickArea(screen, "SaveAreaProc");
            break;
        case Leave:
            EXPECT_EQ(screen.Saves(), 1);
            EXPECT_TRUE(screen.LastSaveWorked()) << screen.LastSaveError();
            TestWindow().QueueKey(vk::Escape, true);
            break;
        default:
            return 1;
        }
        ++step;
        return 1;
    });
    EXPECT_TRUE(armedFirst);
    EXPECT_EQ(step, Done);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "painting-gameinfo");
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(pictures)) {
        if (IsSavedPicture(entry.path().filename().string())) saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(fs::exists(pictures / "holiday.jpg"));
    // A header of 54 bytes and 371 rows of 1484 bytes: 494 pixels of 3 bytes are 1482, padded to a
    // multiple of 4.
    EXPECT_EQ(fs::file_size(saved[0]), 54u + 1484u * 371u);
}

// On a touch screen: taps choose red and the brush, and a finger drawn across the sheet paints one
// stroke along its way, nothing between the taps and the stroke.
TEST_F(PainterAutoplayTest, AFingerPaintsAStroke)
{
    using Kind = WindowEvent::Kind;
    enum Step { Wait, Red, BrushTool, Touch, Drag, Lift, Check, Done };
    int step = Wait, dragFrame = 0;
    // Down and up are queued together, so a tap is over before the next step looks at its result.
    auto tap = [this](int x, int y) {
        TestWindow().QueueTouch(Kind::TouchDown, x, y);
        TestWindow().QueueTouch(Kind::TouchUp, x, y);
    };
    PlayFromHub<PainterScreen>('B', 0, [&](PainterScreen& screen) {
        stuckNote = "step " + std::to_string(step);
        switch (step) {
        case Wait:
            if (!screen.Armed()) return 1;
            break;
        case Red:
            tap(20, 240);
            break;
        case BrushTool: {
            EXPECT_EQ(screen.ColourIndex(), 7);
            int x = 0, y = 0;
            // EXPECT and not ASSERT, because ASSERT returns without a value and this callback must
            // return a number.
            EXPECT_TRUE(AreaCentre(screen.Scene(), "BrushAreaProc", "", x, y));
            tap(x, y);
            break;
        }
        case Touch:
            EXPECT_EQ(screen.Tool(), PainterScreen::Brush);
            TestWindow().QueueTouch(Kind::TouchDown, 70, 366);
            break;
        case Drag:
            // The same way as the mouse drag, 90 to 270 in ten moves, ending where the finger is
            // lifted.
            TestWindow().QueueTouch(Kind::TouchMove, 70 + 20 * ++dragFrame, 366);
            if (dragFrame < 10) return 1;
            break;
        case Lift:
            TestWindow().QueueTouch(Kind::TouchUp, 270, 366);
            break;
        case Check:
            EXPECT_GT(RowCount(screen, 366, Paint(7)), 100) << "the finger painted red along its way";
            // Row 330 lies 36 rows above the finger's way, so no red at all is allowed there.
            EXPECT_EQ(RowCount(screen, 330, Paint(7)), 0) << "nothing painted off the finger's way";
            TestWindow().QueueKey(vk::Escape, true);
            break;
        default:
            return 1;
        }
        ++step;
        return 1;
    });
    EXPECT_EQ(step, Done);
}

// A folder cannot be made below a regular file, so the save fails before any picture is written.
// The file in the way must not be removed to make room.
TEST_F(PainterAutoplayTest, ASaveThatFailsSaysSoAndTheGameGoesOn)
{
    std::ofstream(folder / "taken") << "a file where the folder should be";
    settings.savepath = (folder / "taken" / "pictures").string();
    SaveFailsAndTheGameGoesOn(false);
    EXPECT_TRUE(fs::is_regular_file(folder / "taken"));
}

TEST_F(PainterAutoplayTest, ASaveOnAFullDiskSaysSoKeepsThePicturesThereAndTheGameGoesOn)
{
    const fs::path pictures = folder / "pictures";
    fs::create_directories(pictures);
    // Named as the game names its own pictures, so it is one that the game could recognise and
    // remove.
    std::ofstream(pictures / "p_2020-01-01_00-00-00.bmp") << "an earlier picture";
    settings.savepath = pictures.string();
    SaveFailsAndTheGameGoesOn(true);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(pictures)) kept.push_back(entry.path().filename().string());
    // The whole listing is compared, so a half-written picture or a leftover temporary would show
    // up as well.
    EXPECT_EQ(kept, std::vector<std::string> { "p_2020-01-01_00-00-00.bmp" });
}

} // namespace
