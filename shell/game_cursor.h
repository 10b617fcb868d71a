// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Bitmap;

// The game draws its own mouse pointer: the current cursor is a bitmap from the cache with a
// hot spot, the pixel of the bitmap that points.

// Makes the named bitmap the current cursor (releasing the previous one) and returns it.
Bitmap* SetGameCursor(const char* name, int hotX, int hotY);
// Drops the current cursor's reference; there is no cursor afterwards.
void ReleaseGameCursor();
Bitmap* CurrentGameCursor();
// Draws a cursor bitmap, keyed, at the mouse position less the hot spot and dx, dy; dx and dy
// both -1 stand for the bitmap's width and height. Screens call it last in their Draw.
void DrawGameCursor(const Bitmap* cursor, int dx = 0, int dy = 0);

// The "loading" sign held for the whole run, and the sign itself: drawn onto the last frame
// shown, at the bottom-right corner, and shown at once while something loads.
void SetLoadingBitmap(const Bitmap* bitmap);
void ShowLoading();
