// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/jigsaw/jigsaw_entry.h"

#include "games/jigsaw/jigsaw_screen.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::Picture, "jigsaw\\bkg" },
    { Kind::Picture, "jigsaw\\jig%02d", jigsaw::PictureCount, 1 },
    { Kind::SoundEntry, "click2" },
    { Kind::SoundEntry, "complete" },
    { Kind::MusicEntry, "jigsaw" },
};

} // namespace

// The levels are built in: there are no level files to check.
const MinigameEntry jigsawEntry {
    .key = 'C',
    .name = "jigsaw",
    .infoDialog = "jigsaw-gameinfo",
    .asksDifficulty = true,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateJigsawScreen,
    .mapPiece = JigsawScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = nullptr,
};
