// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/pipe/pipe_entry.h"

#include "games/kit/boom.h"
#include "games/kit/level_flow.h"
#include "games/pipe/pipe_game.h"
#include "games/pipe/pipe_level.h"
#include "games/pipe/pipe_screen.h"

namespace {

using Kind = ResourceKind;

// Patches and holes are listed up to MaxHoleKinds, the eight kinds of difficulty 3; the other
// difficulties use only the first three or five. The scenes are named through PipeScreen's own
// table, and the water frames are counted by its constant, so these rows follow a change there.
const MinigameResource resources[] = {
    { Kind::ActiveScreen, PipeScreen::Scenes[0] },
    { Kind::ActiveScreen, PipeScreen::Scenes[1] },
    { Kind::ActiveScreen, PipeScreen::Scenes[2] },
    { Kind::Picture, "Pipe\\joint" },
    { Kind::Picture, "Pipe\\piston" },
    { Kind::Picture, "Pipe\\border-left" },
    { Kind::Picture, "Pipe\\border-right" },
    { Kind::Picture, "Pipe\\patch%02d", plumber::MaxHoleKinds },
    { Kind::Picture, "Pipe\\hole%02d", plumber::MaxHoleKinds },
    { Kind::Picture, "Pipe\\water\\water%03d", PipeScreen::WaterFrames },
    { Kind::Animation, BoomAnimation },
    { Kind::SoundEntry, "Pipe\\patch-good" },
    { Kind::SoundEntry, "Pipe\\patch-wrong" },
    { Kind::SoundEntry, "pipe\\pick" },
    { Kind::SoundEntry, "Pipe\\water" },
    { Kind::MusicEntry, "pipe" },
    // The award comes with its level when a further level follows.
    { Kind::TextScript, "bitmaps\\pipe\\level%02d", LevelFlow::DefaultAwardLevel + 1, 1 },
};

const char* const handlers[] = { "PipeProc" };

// Every level from the first on, through the game's own reader.
void CheckLevels()
{
    // Stops at the first missing number: with files 1, 2 and 4, level 4 is not read. The levels
    // themselves are dropped, as only the reading matters; a bad one throws out of the loop, so
    // later ones are not reached.
    for (int level = 1; plumber::PipeLevelExists(level); ++level) plumber::LoadPipeLevel(level);
}

} // namespace

// The difficulty asked for here decides the number of hole kinds and the scene.
const MinigameEntry pipeEntry {
    .key = 'D',
    .name = "pipe",
    .infoDialog = "pipe-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = false,
    .music = "birds",
    .create = CreatePipeScreen,
    .mapPiece = PipeScreen::MapPiece,
    .resources = resources,
    .handlers = handlers,
    .checkLevels = CheckLevels,
};
