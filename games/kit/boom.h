// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class BmpSprite;

// The burst in the middle of the screen with which the arcade games end a level: its
// animation "boom" shows the mode "boom" when the level is lost and, in the games that cheer,
// "bravo" when it is won.
constexpr const char* BoomAnimation = "boom";
constexpr const char* BoomLostMode = "boom";
constexpr const char* BoomWonMode = "bravo";

// A new sprite of the burst, standing where every game shows it.
std::unique_ptr<BmpSprite> MakeBoom();
