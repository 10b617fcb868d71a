#include "games/sky/sky_entry.h"

#include "games/kit/level_check.h"
#include "games/sky/sky_game.h"
#include "games/sky/sky_screen.h"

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

// Every level from the first on, through the game's own reader, and the figure it reveals.
void CheckLevels()
{
    for (int level = 1; sky::Levels().Exists(level); ++level) {
        RequireLevelPicture(SkyScreen::FigurePicture(sky::LoadLevel(level).picture), level);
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
