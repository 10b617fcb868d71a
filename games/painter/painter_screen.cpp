// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/painter/painter_screen.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <utility>

#include "base/ascii_name.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "graphics/flood_fill.h"
#include "graphics/picture_set.h"
#include "games/painter/painter_book.h"
#include "shell/game_cursor.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "audio/music_player.h"

using namespace painter;

namespace {

// One sheet, no levels.
constexpr MinigameRules PainterRules {
    .pausable = false,
    .levels = false,
    .birdsOnEscape = false,
    .drawsPointer = false,
};

// Right of the canvas, which ends at x 547, so painting clipped to the canvas never touches the
// thumbnails in the same bitmap.
constexpr int ThumbnailX = 558;
constexpr int ThumbnailY[ShownPictures] = { 83, 145, 207, 269, 331, 393 };
constexpr int ToolY = 399, BrushX = 63, FillX = 136;

// The pointer at the last drawn frame, kept for the whole run as the stroke's other end.
bool previousKnown = false;
// Moved on at the end of each drawn frame, button down or not, so a new stroke joins on to where
// the pointer was one frame earlier and not to the end of the last stroke.
int previousX = 0, previousY = 0;

// Drawing into the canvas within its rectangle, put back as it was on every way out.
class CanvasScope {
public:
    // The member is built before the body runs, so the canvas bitmap is already the draw target
    // when the clip is set.
    explicit CanvasScope(Bitmap* canvas) : target(canvas->GetSurface())
    {
        display.SetClipRect(Canvas.left, Canvas.top, Canvas.right, Canvas.bottom);
    }
    // The clip becomes the whole screen and not a remembered rectangle, so this scope must not be
    // used inside a narrower clip.
    ~CanvasScope() { display.SetClipRect(0, 0, Display::Width, Display::Height); }

private:
    DrawTargetScope target;
};

} // namespace

PainterScreen::PainterScreen() : MinigameScreen(PainterRules, 0) {}

void PainterScreen::BeginGame()
{
    armed = false;
    tool = Brush;
    colour = StartColour;
    brushMark = bitmapCache.Acquire("painter\\m_brush");
    brushOutline = bitmapCache.Acquire("painter\\m_brushout");
    fillMark = bitmapCache.Acquire("painter\\m_fill");
    fillOutline = bitmapCache.Acquire("painter\\m_fillout");
    brushSelected = bitmapCache.Acquire("painter\\bkg_brush_sel");
    fillSelected = bitmapCache.Acquire("painter\\bkg_fill_sel");
    canvas = bitmapCache.Acquire("painter\\bkg");
    // Needs both marks acquired above, since it colours them.
    SetColour(StartColour);
    chosen = ChoosePictures();
    // Slot 0 is the clean sheet and slots 1 to 6 are the chosen drawings, the same numbers as in
    // the scene's names PicSel0 to PicSel6.
    pictures[0] = bitmapCache.Acquire("painter\\pic_clean");
    {
        // The thumbnails are drawn once into the background itself, so DrawGame shows them by
        // drawing the canvas bitmap alone.
        DrawTargetScope into(canvas->GetSurface());
        for (int j = 0; j < ShownPictures; ++j) {
            const int drawing = chosen[static_cast<size_t>(j)];
            pictures[static_cast<size_t>(j) + 1] = bitmapCache.Acquire(PictureSet::Name(Drawings, drawing).c_str());
            Bitmap* thumbnail = bitmapCache.Acquire(PictureSet::Name(Thumbnails, drawing).c_str());
            thumbnail->Draw(ThumbnailX, ThumbnailY[j], draw::Plain);
            // Its pixels are in the canvas by now. The full drawings stay held until FinishGame,
            // because ChoosePicture draws from them.
            bitmapCache.Release(thumbnail);
        }
    }
    display.SetClipRect(0, 0, Display::Width, Display::Height);
    // The area procs are static and find this screen again through HostOf.
    scene.SetHost(this);
    scene.RegisterProc("BrushAreaProc", BrushAreaProc);
    scene.RegisterProc("FillAreaProc", FillAreaProc);
    scene.RegisterProc("SaveAreaProc", SaveAreaProc);
    scene.RegisterProc("PicSelAreaProc", PicSelAreaProc);
    scene.Load("Painter");
    saveClick.Load("click0");
    toolClick.Load("click1");
    colourClick.Load("click2");
    failSound.Load("wrong");
    PlayMusic("birds", true, 100);
}

void PainterScreen::FinishGame()
{
    // The exchange empties each member as its bitmap is released, so none is left pointing at a
    // bitmap given back.
    for (Bitmap*& picture : pictures) bitmapCache.Release(std::exchange(picture, nullptr));
    for (Bitmap** bitmap : { &canvas, &brushMark, &brushOutline, &fillMark, &fillOutline, &brushSelected, &fillSelected }) {
        bitmapCache.Release(std::exchange(*bitmap, nullptr));
    }
}

// Colours both marks whichever tool is in use, so changing tools needs no recolouring. The index
// must be 0 to 13, an entry of the palette.
void PainterScreen::SetColour(int index)
{
    colour = index;
    const Colour& c = Palette[index];
    brushMark->SetStampColor(c.red, c.green, c.blue);
    fillMark->SetStampColor(c.red, c.green, c.blue);
}

// Takes palette and bucket clicks, then lets the scene handle its buttons. Brush drags are not
// handled here but in DrawGame. Until the book is armed the scene is not updated either, so its
// buttons wait as well.
void PainterScreen::TickGame()
{
    // A button still down from the dialog that started the game must not paint: the book
    // waits until no button is held.
    if (!armed) {
        armed = !mouseState.leftDown && !mouseState.rightDown && !mouseState.leftPressed && !mouseState.rightPressed;
        if (!armed) return;
    }
    const int x = mouseState.x, y = mouseState.y;
    if (mouseState.leftPressed) {
        // This branch takes everything left of x 53, where the canvas begins, so the fill test
        // below needs no left limit.
        if (x < PaletteRight) {
            colourClick.PlayOnce();
            SetColour(PaletteIndexAt(y));
        } else if (x < Canvas.right && y >= Canvas.top && y < Canvas.bottom && tool == Fill) {
            // FloodFill is given no bitmap: it works on the current draw target, which this scope
            // makes the canvas.
            CanvasScope into(canvas);
            const Colour& c = Palette[colour];
            FloodFill(x, y, display.PackColor(c.red, c.green, c.blue));
            painted = true;
        }
    }
    scene.Update();
}

// Must run before DrawGame moves previousX and previousY on, or the stroke would have no length.
void PainterScreen::PaintStroke()
{
    // The right button rubs out by stamping white, and wins when both buttons are down. SetColour
    // at the end gives the marks their chosen colour back.
    if (mouseState.rightDown) brushMark->SetStampColor(255, 255, 255);
    {
        CanvasScope into(canvas);
        // A level drag from x 100 to 110 is stamped around 110, 108 and so on back towards 100, so
        // a fast pointer leaves no gaps.
        for (const Point& stamp : StrokeStamps(mouseState.x, mouseState.y, previousX, previousY, brushMark->Width() / 2)) {
            brushMark->Draw(stamp.x, stamp.y, draw::Stamp);
        }
    }
    painted = true;
    SetColour(colour);
}

void PainterScreen::DrawGame()
{
    // The first frame of the run has no earlier pointer, so the stroke's other end starts at the
    // pointer itself.
    if (!previousKnown) previousKnown = true, previousX = mouseState.x, previousY = mouseState.y;
    canvas->Draw(0, 0, draw::Plain);
    if (tool == Brush) brushSelected->Draw(BrushX, ToolY, draw::Plain);
    else fillSelected->Draw(FillX, ToolY, draw::Plain);
    const int x = mouseState.x, y = mouseState.y;
    // There is no upper limit on the height: above row 22 the tool still follows the pointer, and
    // the clip in PaintStroke keeps its paint inside the canvas.
    if (armed && x > Canvas.left && x < Canvas.right && y < Canvas.bottom) {
        Bitmap* mark = tool == Brush ? brushMark : fillMark;
        Bitmap* outline = tool == Brush ? brushOutline : fillOutline;
        // The canvas is already on the screen for this frame, so the new paint shows from the next
        // one, under the tool's mark until then.
        if (tool == Brush && (mouseState.leftDown || mouseState.rightDown)) PaintStroke();
        // Centred by the outline's size: one 20 pixels wide with the pointer at 100 starts at 90.
        // The mark takes the same corner, so the two pictures must line up from their top left.
        const int left = x - outline->Width() / 2, top = y - outline->Height() / 2;
        mark->Draw(left, top, draw::Stamp);
        outline->Draw(left, top, draw::Keyed);
    } else {
        DrawGameCursor(CurrentGameCursor());
    }
    previousX = x;
    previousY = y;
    scene.DrawEditOverlay();
}

void PainterScreen::Save()
{
    saveClick.PlayOnce();
    // Only the canvas rectangle is encoded, 494 by 371 pixels, without palette, thumbnails or
    // tools.
    const std::vector<uint8_t> bytes = EncodeBmp(*canvas->GetSurface(), Canvas, display.Layout());
    // Capped before the cast: a setting of 3000000000 would not fit an int and becomes INT_MAX,
    // while 0 still means that every picture is kept.
    const int keep = static_cast<int>(std::min<uint32_t>(settings.keptPictures, INT_MAX));
    const SaveResult result = SavePicture(settings.savepath, bytes, std::chrono::system_clock::now(), keep);
    // Counts failed attempts too.
    ++saves;
    // After a failure the paint still counts as unsaved, so OnPlayTimeUp tries again.
    if (result.saved) painted = false;
    lastSaveWorked = result.saved;
    lastSaveError = result.error;
    if (result.saved) {
        Banner().ShowSaved();
    } else {
        failSound.PlayOnce();
        Banner().ShowNotSaved();
    }
}

void PainterScreen::OnPlayTimeUp()
{
    // An untouched or already saved sheet makes no file here, while the save button always writes
    // one.
    if (painted) Save();
}

// Replaces the sheet at once and forgets its unsaved paint. The index must be 0 to 6.
void PainterScreen::ChoosePicture(int index)
{
    saveClick.PlayOnce();
    painted = false;
    DrawTargetScope into(canvas->GetSurface());
    pictures[static_cast<size_t>(index)]->Draw(Canvas.left, Canvas.top, draw::Plain);
}

bool PainterScreen::BrushAreaProc(SceneObject* object, int event, const char* /*param*/)
{
    PainterScreen* screen = HostOf<PainterScreen>(object);
    if (screen && event == AreaClick) screen->tool = Brush, screen->toolClick.PlayOnce();
    return true;
}

bool PainterScreen::FillAreaProc(SceneObject* object, int event, const char* /*param*/)
{
    PainterScreen* screen = HostOf<PainterScreen>(object);
    if (screen && event == AreaClick) screen->tool = Fill, screen->toolClick.PlayOnce();
    return true;
}

bool PainterScreen::SaveAreaProc(SceneObject* object, int event, const char* /*param*/)
{
    PainterScreen* screen = HostOf<PainterScreen>(object);
    if (screen && event == AreaClick) screen->Save();
    return true;
}

bool PainterScreen::PicSelAreaProc(SceneObject* object, int event, const char* param)
{
    PainterScreen* screen = HostOf<PainterScreen>(object);
    if (!screen || event != AreaClick || !param) return true;
    // "PicSel3" gives index 3, the third drawing shown, which is chosen[2]. A name that matches
    // none changes nothing.
    for (int index = 0; index < Pictures; ++index) {
        const std::string name = "PicSel" + std::to_string(index);
        if (SameNameIgnoringCase(param, name)) {
            screen->ChoosePicture(index);
            break;
        }
    }
    return true;
}

std::unique_ptr<Screen> CreatePainterScreen(int /*difficulty*/) { return std::make_unique<PainterScreen>(); }
