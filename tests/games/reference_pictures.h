// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/headless/headless_platform.h"
#include "support/png_file.h"

// The pictures a game must show at its scripted moments are kept in the repository as PNGs,
// tests/games/reference/<game>/<moment>.png, and compared with the frame the game presents.
// `make references` runs the tests with ZAN_WRITE_REFERENCES=1: then each picture is written
// instead of compared, and the ones that changed are printed, so a change in what a game
// draws is reviewed as pictures in the commit.

// The window's last presented frame in 8-bit RGB.
RgbPicture PresentedPicture(const HeadlessWindow& window);

// Compares `picture` with the reference of `game` at `moment`; at most `tolerance` pixels may
// differ (only where the drawing legitimately varies). Answers an empty text when they match
// (or when references are being written), else what differs, with the paths of the picture
// seen and of a difference picture (differing pixels in red over a faded copy) written beside
// the build for a look.
std::string CheckReference(const std::string& game, const std::string& moment, const RgbPicture& picture, int tolerance = 0);
