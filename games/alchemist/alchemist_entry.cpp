// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/alchemist/alchemist_entry.h"

#include "games/alchemist/alchemist_screen.h"
#include "games/alchemist/brick_map.h"
#include "games/kit/boom.h"

namespace {

using Kind = ResourceKind;

// Lists the resources the ball game needs and fills in the table entry that creates its screen,
// with a level check that reads the maps in number order. The bar names and picture counts come
// from the same constants the screen loads with, so those stay in step by themselves; a name
// written out here has to be changed in the screen as well.
const MinigameResource resources[] = {
    { Kind::Picture, "Alchemist\\bkg" },
    { Kind::Picture, "Alchemist\\ball" },
    { Kind::Picture, AlchemistScreen::BarPictures[0], alchemist::StartSpareBalls + 1 },
    { Kind::Picture, AlchemistScreen::BarPictures[1], alchemist::StartSpareBalls + 1 },
    { Kind::Picture, AlchemistScreen::BarPictures[2], alchemist::StartSpareBalls + 1 },
    { Kind::Picture, "Alchemist\\%02d-%02d", alchemist::BrickColours, 0, alchemist::BreakFrames },
    { Kind::Animation, BoomAnimation },
    { Kind::SoundEntry, "Arkanoid\\hit" },
    { Kind::SoundEntry, "Arkanoid\\break" },
    { Kind::MusicEntry, "arkanoid" },
    { Kind::TextScript, "bitmaps\\alchemist\\map01" },
};

// Every map from the first on, through the game's own reader.
void CheckLevels()
{
    // Stops at the first number without a file: with map01 and map03 but no map02, map03 is not
    // read.
    for (int level = 1; alchemist::BrickMapExists(level); ++level) alchemist::LoadBrickMap(level);
}

} // namespace

const MinigameEntry alchemistEntry {
    .key = '0',
    .name = "alchemist",
    .infoDialog = "alchemist-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = false,
    .music = "birds",
    .create = CreateAlchemistScreen,
    .mapPiece = AlchemistScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
