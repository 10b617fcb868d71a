// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/fireman/fireman_entry.h"

#include "games/fireman/fireman_game.h"
#include "games/fireman/fireman_screen.h"
#include "games/kit/level_files.h"
#include "games/kit/level_run.h"

namespace {

using Kind = ResourceKind;

// Describes the fireman's game to the minigame table as a single entry, which ties the key to the
// screen factory, the resource list and a check of the level files.
const MinigameResource resources[] = {
    { Kind::ActiveScreen, "Fireman" },
    { Kind::Picture, "Fireman\\bkg_mask" },
    { Kind::Picture, "Fireman\\exting2" },
    { Kind::Picture, "fireman\\exting" },
    { Kind::Picture, "Fireman\\Splash\\splash%03d", FiremanScreen::SplashFrames },
    { Kind::Animation, "fireman\\fire" },
    { Kind::SoundEntry, "Fireman\\show" },
    { Kind::SoundEntry, "Fireman\\hide" },
    { Kind::SoundEntry, "Fireman\\hit" },
    { Kind::SoundEntry, "Fireman\\miss" },
    { Kind::MusicEntry, "fireman" },
    { Kind::TextScript, "bitmaps\\fireman\\level%02d", LevelFilesNeeded, 1 },
};

const char* const handlers[] = { "FiremanWindowProc" };

// Every level file from the first on, through the game's own reader.
void CheckLevels()
{
    // The first missing number ends the loop: with levels 1, 2 and 4 present, level 4 is not read.
    // A firecount outside 1 to 3 throws out of the check.
    for (int level = 1; fireman::FiremanLevels().Exists(level); ++level) fireman::LoadFiremanLevel(level);
}

} // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// entry would be visible in this source alone.
const MinigameEntry firemanEntry {
    .key = '5',
    .name = "fireman",
    .infoDialog = "fireman-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateFiremanScreen,
    .mapPiece = FiremanScreen::MapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = CheckLevels,
};
