// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/game_cursor.h"

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "shell/input.h"

namespace {

struct GameCursor {
    Bitmap* bitmap = nullptr;
    int hotX = 0;
    int hotY = 0;
};
GameCursor cursor;

const Bitmap* loadingBitmap = nullptr;

// Keeps the clip rectangle of the screen around a draw that needs the whole surface.
class FullClipScope {
public:
    FullClipScope() : previous(display.clip) { display.SetClipRect(0, 0, Display::Width, Display::Height); }
    ~FullClipScope() { display.clip = previous; }
    FullClipScope(const FullClipScope&) = delete;
    FullClipScope& operator=(const FullClipScope&) = delete;

private:
    Rect previous;
};

} // namespace

Bitmap* SetGameCursor(const char* name, int hotX, int hotY)
{
    ReleaseGameCursor();
    cursor.bitmap = bitmapCache.Acquire(name);
    cursor.hotX = hotX;
    cursor.hotY = hotY;
    return cursor.bitmap;
}

void ReleaseGameCursor()
{
    bitmapCache.Release(cursor.bitmap);
    cursor = GameCursor();
}

Bitmap* CurrentGameCursor() { return cursor.bitmap; }

void DrawGameCursor(const Bitmap* bitmap, int dx, int dy)
{
    if (!bitmap) return;
    if (dx == -1 && dy == -1) {
        dx = bitmap->Width();
        dy = bitmap->Height();
    }
    bitmap->Draw(mouseState.x - cursor.hotX - dx, mouseState.y - cursor.hotY - dy, draw::Keyed);
}

void SetLoadingBitmap(const Bitmap* bitmap) { loadingBitmap = bitmap; }

void ShowLoading()
{
    if (!loadingBitmap) return;
    Surface* shown = display.ShownPicture();
    if (!shown) return;
    {
        DrawTargetScope drawOntoShownFrame(shown);
        FullClipScope wholeFrame;
        loadingBitmap->Draw(Display::Width - loadingBitmap->Width(), Display::Height - loadingBitmap->Height(),
                            draw::Keyed);
    }
    // A lost display is noticed and recovered by the next frame of the loop.
    display.Present();
}
