// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/computer/computer_entry.h"

#include "games/computer/computer_screen.h"

namespace {

using Kind = ResourceKind;

// Describes the quiz to the table of minigames: its key, its factory and the pictures, font
// script, sounds and music it uses. The names repeat those ComputerScreen::BeginGame loads, so a
// change there belongs here too, while the animation lengths come from constants both share. The
// quiz draws itself without a scene, so it lists no handlers.
const MinigameResource resources[] = {
    { Kind::Picture, "Computer\\bkg" },
    { Kind::Picture, "Computer\\point" },
    { Kind::Picture, "Computer\\Anim\\happy%03d", computer::HappyFrames },
    { Kind::Picture, "Computer\\Anim\\mad%03d", computer::AngryFrames },
    { Kind::Picture, "Computer\\fontStd" },
    { Kind::TextScript, "bitmaps\\Computer\\fontStd" },
    { Kind::SoundEntry, "wrong" },
    { Kind::SoundEntry, "good" },
    { Kind::SoundEntry, "Computer\\click" },
    { Kind::MusicEntry, "computer" },
};

} // namespace

// The ten levels are built in: there are no level files to check.
const MinigameEntry computerEntry {
    .key = 'E',
    .name = "computer",
    .infoDialog = "computer-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateComputerScreen,
    .mapPiece = ComputerScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = nullptr,
};
