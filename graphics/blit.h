// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "graphics/rect.h"
#include "base/surface.h"

// The pixel loops behind every bitmap draw. Each takes a blit that is already clipped: the
// source rectangle lies inside `from` and its copy at x, y lies inside `to`.
namespace blit {

void Copy(Surface& to, int x, int y, const Surface& from, const Rect& source);
// Leaves out every source pixel of the key value.
void CopyKeyed(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key);
// As CopyKeyed, with the source rectangle turned left-right and/or top-bottom inside itself.
void CopyKeyedMirrored(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key,
                       bool leftRight, bool topBottom);
// Paints `color` under every source pixel that is not the key, except on black target pixels.
void Stamp(Surface& to, int x, int y, const Surface& from, const Rect& source, uint16_t key, uint16_t color);
// Nearest-neighbour scaling of `source` onto the rectangle `dest` (which may reach outside `to`;
// only its part inside `to` is written).
void Stretch(Surface& to, const Rect& dest, const Surface& from, const Rect& source);

} // namespace blit
