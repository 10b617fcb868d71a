// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/comets/comets_entry.h"

#include "games/comets/comets_game.h"
#include "games/comets/comets_screen.h"

namespace {

using Kind = ResourceKind;

// Lists the pictures, animations, sounds, music and script the comet game needs, together with its
// handler names, and gathers them in the table entry that creates its screen. The level check
// makes a single call, because one file holds the rules for all levels; it drops the result and
// matters only for the exception thrown when that file cannot be opened.
const MinigameResource resources[] = {
    { Kind::ActiveScreen, "Comets" },
    { Kind::Picture, "comets\\lives" },
    { Kind::Picture, "comets\\point" },
    { Kind::Animation, "comets\\car" },
    { Kind::Animation, "comets\\comet" },
    { Kind::Animation, "comets\\net" },
    { Kind::SoundEntry, "Comets\\net" },
    { Kind::SoundEntry, "Comets\\catch" },
    { Kind::SoundEntry, "Comets\\engine" },
    { Kind::MusicEntry, "comets" },
    { Kind::TextScript, "bitmaps\\comets\\levels" },
};

const char* const handlers[] = { "CarProc", "CometProc", "NetProc" };

// The levels file through the game's own reader.
void CheckLevels() { comets::LoadCometsLevels(); }

} // namespace

const MinigameEntry cometsEntry {
    .key = '1',
    .name = "comets",
    .infoDialog = "comets-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = false,
    .music = "_night",
    .create = CreateCometsScreen,
    .mapPiece = CometsScreen::MapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = CheckLevels,
};
