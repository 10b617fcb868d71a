// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <cairo.h>

#include "tools/lib/picture_key.h"
#include "tools/lib/tga_writer.h"

// The bridge between cairo's drawings and the game's pictures, shared by the data tools
// that draw with cairo.

// The pixels of an ARGB32 surface, colours premultiplied by alpha as cairo keeps them.
TgaImage ImageFromSurface(cairo_surface_t* surface);

// Divides every colour by its alpha (pixels of alpha 0 become black).
void Unpremultiply(TgaImage& image);

// Makes the picture what the game reads for `mode` (see picture_key.h), then writes it as a
// TGA, and, when `previewPath` is not empty, as a PNG showing what the game shows: keyed and
// transparent pixels clear. Throws Exception.
void WriteGamePicture(TgaImage image, PictureMode mode, const TgaPixel& key, const std::string& tgaPath,
                      const std::string& previewPath);

// "opaque", "keyed" or "alpha"; throws Exception for anything else.
PictureMode ParsePictureMode(const std::string& text);
// "#rrggbb" or "rrggbb"; throws Exception for anything else.
TgaPixel ParseColor(const std::string& text);
