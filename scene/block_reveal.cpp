// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/block_reveal.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "graphics/rect.h"
#include "base/exception.h"

void BlockReveal::Init(Bitmap* shown, Bitmap* onto, int atX, int atY, int key)
{
    picture.Reset();
    target.Reset();
    done = true;
    if (!picture.Share(shown) || !target.Share(onto)) {
        picture.Reset();
        target.Reset();
        throw Exception("Block reveal: both pictures must be shared pictures");
    }
    x = atX;
    y = atY;
    colorKey = key;
    progress = 0;
    done = false;
}

bool BlockReveal::Step()
{
    if (done) return true;
    const Bitmap& shown = *picture.Get();
    if (Surface* surface = target->GetSurface()) {
        DrawTargetScope redirect(surface);
        DrawBand(shown);
    }
    display.SetClipRect(0, 0, Display::Width, Display::Height);

    progress += BlockSize;
    const int wave = GrowthSteps + shown.Height() / BlockSize + shown.Width() / BlockSize;
    if (progress >= BlockSize * wave) {
        done = true;
        // The pictures are no longer needed: let them go as soon as the transition is over.
        picture.Reset();
        target.Reset();
    }
    return done;
}

// Every block on the wave's band grows by its own age: the blocks the front reached k steps
// ago are drawn as squares inset by 7 - k / 2 pixels on each side.
void BlockReveal::DrawBand(const Bitmap& shown) const
{
    const int flags = colorKey ? draw::Keyed : draw::Plain;
    const int width = shown.Width();
    const int height = shown.Height();
    for (int age = 0; age < GrowthSteps; ++age) {
        const int inset = BlockSize / 2 - 1 - age / 2;
        const int column = progress - age * BlockSize;
        for (int top = 0; top < height; top += BlockSize) {
            const int left = column - (top / BlockSize) * BlockSize;
            Rect square { left + inset, top + inset, left + BlockSize - inset, top + BlockSize - inset };
            // What lies outside the picture is not drawn.
            square.left = std::max(square.left, 0);
            square.top = std::max(square.top, 0);
            square.right = std::min(square.right, width);
            square.bottom = std::min(square.bottom, height);
            if (square.Empty()) continue;
            shown.Draw(x + square.left, y + square.top, flags, &square);
        }
    }
}
