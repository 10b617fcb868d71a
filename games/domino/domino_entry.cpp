// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/domino/domino_entry.h"

#include "games/domino/domino_map.h"
#include "games/domino/domino_screen.h"
#include "games/kit/level_check.h"

namespace {

using Kind = ResourceKind;

// The pieces the demo's levels lay: the bends 0 to 3, the straights 4 and 5, the flower bed 6.
constexpr int DemoPieceTypes = 7;

const MinigameResource resources[] = {
    { Kind::Picture, DominoScreen::PiecePictures, DemoPieceTypes },
    { Kind::Picture, "domino\\shadow" },
    { Kind::Picture, "domino\\RoadEnd" },
    { Kind::SoundEntry, "click1" },
    { Kind::SoundEntry, "click2" },
    { Kind::SoundEntry, "complete" },
    { Kind::MusicEntry, "engineer" },
    { Kind::TextScript, "bitmaps\\domino\\map01" },
};

// Every level through the game's own reader, with the background and the piece pictures it
// asks for.
void CheckLevels()
{
    for (int level = 1; domino::DominoLevelExists(level); ++level) {
        const domino::DominoLevel data = domino::LoadDominoLevel(level);
        RequireLevelPicture(DominoScreen::BackgroundPicture(data.background), level);
        for (const domino::Piece& piece : data.pieces) RequireLevelPicture(DominoScreen::PiecePicture(piece.type), level);
    }
}

} // namespace

const MinigameEntry dominoEntry {
    .key = '4',
    .name = "domino",
    .infoDialog = "domino-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateDominoScreen,
    .mapPiece = DominoScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
