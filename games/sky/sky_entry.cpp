// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/sky/sky_entry.h"

#include "games/kit/level_check.h"
#include "games/sky/sky_game.h"
#include "games/sky/sky_screen.h"
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/ascii_name.h"
#include "resources/resource_path.h"
#include "scene/scene_areas.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::Picture, "Sky\\bkg" },
    { Kind::Picture, "Sky\\digits18" },
    { Kind::Picture, "Sky\\digits34" },
    { Kind::Picture, "Sky\\help" },
    { Kind::Picture, "Sky\\star\\star_%03d", sky::StarPictures },
    { Kind::ActiveScreen, "Sky" },
    { Kind::SoundEntry, "sky\\wrong" },
    { Kind::SoundEntry, "sky\\good" },
    { Kind::SoundEntry, "sky\\mouseover" },
    { Kind::SoundEntry, "sky\\complete" },
    { Kind::SoundEntry, "voice\\g_skyClickForHelp" },
    { Kind::SoundEntry, "voice\\g_skyNextNumber" },
    { Kind::SoundEntry, "voice\\g_sky%02d", sky::MaxStars, 1 },
    { Kind::MusicEntry, "sky" },
    { Kind::TextScript, "bitmaps\\sky\\map01" },
};

// The area "Main" of the scene "Sky", where stars are clicked; null when the scene has none.
std::unique_ptr<ActiveArea> SkyArea()
{
    for (auto& area : ReadSceneAreas(ResolveResource(ResourceKind::ActiveScreen, "Sky"))) {
        if (SameNameIgnoringCase(area->Name(), "Main")) return std::move(area);
    }
    return nullptr;
}

// Every level from the first on, through the game's own reader, with every star clickable in
// the scene's sky, and the figure it reveals.
void CheckLevels()
{
    const std::unique_ptr<ActiveArea> sky = SkyArea();
    if (!sky) throw Exception("The scene \"Sky\" needs the areas \"Help\" and \"Main\"");
    for (int level = 1; sky::Levels().Exists(level); ++level) {
        const sky::Level read = sky::LoadLevel(level);
        sky::CheckStarsCanBeClicked(read, sky::Levels().Path(level), [&sky](int x, int y) { return sky->Contains(x, y); });
        RequireLevelPicture(SkyScreen::FigurePicture(read.picture), level);
    }
}

} // namespace

const MinigameEntry skyEntry {
    .key = '2',
    .name = "sky",
    .infoDialog = "sky-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "_night",
    .create = CreateSkyScreen,
    .mapPiece = SkyScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
