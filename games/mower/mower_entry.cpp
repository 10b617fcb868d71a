// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/mower/mower_entry.h"

#include "games/kit/boom.h"
#include "games/kit/level_check.h"
#include "games/kit/level_flow.h"
#include "games/mower/mower_game.h"
#include "games/mower/mower_level.h"
#include "games/mower/mower_screen.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::Picture, "mower\\mower\\str%02d", mower::StraightPictures },
    { Kind::Picture, "mower\\mower\\lft%02d", mower::TurnPictures },
    { Kind::Picture, "mower\\mower\\rgt%02d", mower::TurnPictures },
    { Kind::Picture, "mower\\mower-icon" },
    { Kind::Animation, BoomAnimation },
    { Kind::SoundEntry, "mower\\hit" },
    { Kind::SoundEntry, "mower\\engine" },
    { Kind::SoundEntry, "mower\\grass" },
    { Kind::MusicEntry, "mower" },
    // The award comes with its level when a further level follows.
    { Kind::TextScript, "bitmaps\\mower\\map%02d", LevelFlow::DefaultAwardLevel + 1, 1 },
};

// Every level as the game loads it, one after the other (the grid carries over): its file
// through the game's own reader, its two lawns and its collision picture.
void CheckLevels()
{
    mower::LawnGrid grid;
    for (int level = 1; mower::MowerLevelExists(level); ++level) {
        const mower::MowerLevel data = mower::LoadMowerLevel(level, grid);
        grid = data.grid;
        RequireLevelPicture(mower::MowerLevelPicture(data.background), level);
        RequireLevelPicture(mower::MowerLevelPicture(data.foreground), level);
        mower::LoadCollisionMask(data.collision);
    }
}

} // namespace

const MinigameEntry mowerEntry {
    .key = '6',
    .name = "mower",
    .infoDialog = "mower-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = false,
    .music = "birds",
    .create = CreateMowerScreen,
    .mapPiece = MowerScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
