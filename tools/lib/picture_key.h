// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/lib/tga_writer.h"

// How the game sees a built picture, and the preparation each kind needs before it is
// written. The game draws keyed pictures by leaving out every pixel whose 16-bit value equals
// that of the top-left pixel, so a visible pixel that rounds to the key colour would vanish
// from the screen; these checks fail the build instead.
enum class PictureMode {
    Opaque, // 24-bit, every pixel shown
    Keyed,  // 24-bit, the top-left pixel's colour is transparent
    Alpha,  // 32-bit, alpha 0 transparent, soft edges premultiplied
};

// Magenta: far from every colour of our palette.
inline constexpr TgaPixel DefaultKeyedColor { 255, 0, 255, 255 };
// The colour the game gives the transparent pixels of 32-bit pictures.
inline constexpr TgaPixel AlphaKeyColor { 0, 255, 0, 255 };

// The colour as the coarsest 16-bit display layout (5 bits a channel) keeps it. Two colours
// equal here may be equal on the screen; colours that differ here differ on every layout.
unsigned QuantisedColor(const TgaPixel& pixel);

// Every pixel opaque (the picture was painted over a background already).
void PrepareOpaquePicture(TgaImage& image);

// Pixels of alpha below one half become the key, the others opaque in their own colour
// (the picture must hold straight, not premultiplied, colours); the top-left pixel is the
// key. Throws Exception when a visible pixel rounds to the key colour.
void PrepareKeyedPicture(TgaImage& image, const TgaPixel& key);

// The top-left pixel becomes fully transparent, so that the game keys the picture by its
// transparent colour; colours stay premultiplied. Throws Exception when a fully opaque
// pixel rounds to the colour the game gives transparent pixels.
void PrepareAlphaPicture(TgaImage& image);
