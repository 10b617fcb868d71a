#include "games/mower/mower_entry.h"

#include <filesystem>
#include <string>

#include "base/exception.h"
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
    { Kind::Animation, "boom" },
    { Kind::SoundEntry, "mower\\hit" },
    { Kind::SoundEntry, "mower\\engine" },
    { Kind::SoundEntry, "mower\\grass" },
    { Kind::MusicEntry, "mower" },
    // The award comes with level 3 when a level 4 follows.
    { Kind::TextScript, "bitmaps\\mower\\map%02d", 4, 1 },
};

void RequirePicture(const std::string& name)
{
    const std::string path = mower::MowerPicturePath(name);
    if (!std::filesystem::is_regular_file(path)) throw Exception("Mower: there is no picture mower\\%s (%s)", name.c_str(), path.c_str());
}

// Every level as the game loads it, one after the other (the grid carries over): its file
// through the game's own reader, its two lawns and its collision picture.
void CheckLevels()
{
    mower::LawnGrid grid;
    for (int level = 1; mower::MowerLevelExists(level); ++level) {
        const mower::MowerLevel data = mower::LoadMowerLevel(level, grid);
        grid = data.grid;
        RequirePicture(data.background);
        RequirePicture(data.foreground);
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
