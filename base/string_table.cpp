// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/string_table.h"

namespace {

// Looks up an error text by using its number as the array index, so the order here must match
// TextId; the empty first entry fills index 0, which no TextId uses.
constexpr const char* texts[] = {
    "",
    "DirectDrawCreateEx FAILED",
    "SetCooperativeLevel FAILED",
    "SetDisplayMode FAILED",
    "CreateSurface FAILED",
    "GetAttachedSurface FAILED",
    "CreateClipper FAILED",
    "Cannot Load Bitmap",
    "Cannot Load Music",
};

constexpr int textCount = static_cast<int>(sizeof texts / sizeof texts[0]);

} // namespace

const char* LoadText(int number)
{
    if (number < 1 || number >= textCount) return "";
    return texts[number];
}
