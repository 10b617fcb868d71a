// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/hats/hats_entry.h"

#include "games/hats/hats_screen.h"
#include "games/kit/level_flow.h"

namespace {

using Kind = ResourceKind;

// Names the pictures, font, sounds and music that HatsScreen::BeginGame asks for, and fills the
// table entry through which the game is found and created. The names are repeated there as plain
// text, so the two lists have to change together.
const MinigameResource resources[] = {
    { Kind::Picture, "hats\\bkg" },
    { Kind::Picture, "hats\\cylinder" },
    { Kind::Picture, "hats\\guzik" },
    { Kind::Picture, "hats\\hat_small" },
    { Kind::TextScript, "bitmaps\\Hats\\fontStd" },
    { Kind::Picture, "Hats\\fontStd" },
    { Kind::SoundEntry, "good" },
    { Kind::SoundEntry, "wrong" },
    { Kind::SoundEntry, "Hats\\shake" },
    { Kind::MusicEntry, "hats" },
};

} // namespace

// Const at namespace scope would be local to this source; the extern declaration in the included
// header makes it visible elsewhere.
const MinigameEntry hatsEntry {
    .key = '7',
    .name = "hats",
    .infoDialog = "hats-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = false,
    .music = "birds",
    .create = CreateHatsScreen,
    .mapPiece = LevelFlow::NoMapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = nullptr,
};
