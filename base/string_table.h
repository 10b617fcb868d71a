// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbered texts of the game's error messages.
enum TextId {
    TextDeviceCreateFailed = 1,
    TextCooperativeLevelFailed = 2,
    TextDisplayModeFailed = 3,
    TextCreateSurfaceFailed = 4,
    TextBackSurfaceFailed = 5,
    TextClipperFailed = 6,
    TextCannotLoadBitmap = 7,
    TextCannotLoadMusic = 8,
};

// The text of entry `number`, or an empty text for a number the table does not hold.
const char* LoadText(int number);
