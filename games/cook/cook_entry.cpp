// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/cook/cook_entry.h"

#include "games/cook/cook_level.h"
#include "games/cook/cook_screen.h"
#include "games/kit/boom.h"
#include "games/kit/level_run.h"

namespace {

using Kind = ResourceKind;

// Describes the cook's game as one entry of the hub's table: the resources it uses, the names of
// its scene handlers, its settings and the functions that create its screen and check its levels.
// The tables and CheckLevels are local to this unit; cookEntry, at the end, ties them together.
const MinigameResource resources[] = {
    { Kind::Picture, "cook\\bkg" },
    { Kind::Picture, "cook\\plateFull" },
    { Kind::Picture, "cook\\plateEmpty" },
    { Kind::Picture, "cook\\pig-icon" },
    { Kind::ActiveScreen, "Cook" },
    { Kind::Animation, "cook\\cook" },
    { Kind::Animation, "cook\\pig" },
    { Kind::Animation, BoomAnimation },
    { Kind::SoundEntry, "cook\\plate-break" },
    { Kind::SoundEntry, "cook\\plate-put" },
    { Kind::SoundEntry, "cook\\pig-eating" },
    { Kind::SoundEntry, "cook\\pig-done" },
    { Kind::SoundEntry, "cook\\cook-move" },
    { Kind::SoundEntry, "click1" },
    { Kind::MusicEntry, "cook" },
    { Kind::TextScript, "bitmaps\\cook\\level%02d", LevelFilesNeeded, 1 },
};

const char* const handlers[] = { "CookProc", "PigProc" };

// Every level from the first on, through the game's own reader.
void CheckLevels()
{
    cook::CookLevel carried;
    // Each level is read over the one before, so a key that a file leaves out keeps its carried
    // value. The loop ends at the first number without a file: with levels 1, 2 and 4 present, 4
    // is not read.
    for (int level = 1; cook::CookLevelExists(level); ++level) carried = cook::LoadCookLevel(level, carried);
}

} // namespace

const MinigameEntry cookEntry {
    .key = '3',
    .name = "cook",
    .infoDialog = "cook-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = false,
    .music = "birds",
    .create = CreateCookScreen,
    .mapPiece = CookScreen::MapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = CheckLevels,
};
