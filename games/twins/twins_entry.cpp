// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/twins/twins_entry.h"

#include <optional>
#include <string>

#include "base/exception.h"
#include "games/kit/level_check.h"
#include "games/twins/twins_level.h"
#include "games/twins/twins_screen.h"
#include "resources/tga.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::Picture, "twins\\bkg" },
    { Kind::SoundEntry, "twins\\card" },
    { Kind::SoundEntry, "good" },
    { Kind::SoundEntry, "wrong" },
    { Kind::MusicEntry, "twins" },
    { Kind::TextScript, "bitmaps\\twins\\level01" },
};

// The size of a card sheet, through the picture loader's own header checks.
TgaSize SheetSize(const std::string& name, int level)
{
    return ReadTgaSize(RequireLevelPicture(name, level)).value_or(TgaSize {});
}

// Every level through the game's own reader, each taking over what the one before left; the
// faces and lid pictures must exist, and every picture's face must lie inside its sheet.
void CheckLevels()
{
    twins::TwinsLevel layout;
    for (int level = 1; twins::TwinsLevelExists(level); ++level) {
        layout = twins::LoadTwinsLevel(level, layout);
        const std::string faces = TwinsScreen::CardPicture(layout.cards);
        const TgaSize sheet = SheetSize(faces, level);
        SheetSize(TwinsScreen::CardPicture(layout.lid), level);
        for (int picture = 0; picture < twins::Pictures; ++picture) {
            const twins::FacePosition& face = layout.faces[picture];
            if (face.x < 0 || face.y < 0 || face.x + layout.cardWidth > sheet.width || face.y + layout.cardHeight > sheet.height) {
                throw Exception("level %d: the face of picture %d lies outside '%s'", level, picture, faces.c_str());
            }
        }
    }
}

} // namespace

const MinigameEntry twinsEntry {
    .key = '8',
    .name = "twins",
    .infoDialog = "twins-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateTwinsScreen,
    .mapPiece = TwinsScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
