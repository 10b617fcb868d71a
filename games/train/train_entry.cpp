#include "games/train/train_entry.h"

#include <cstdio>

#include "games/train/switches.h"
#include "games/train/track.h"
#include "games/train/train_screen.h"

namespace {

using Kind = ResourceKind;

const MinigameResource resources[] = {
    { Kind::Picture, "Train\\Loco\\loco%03d", train::Headings * train::FramesPerHeading },
    { Kind::Picture, "Train\\Cargo\\cargo%03d", 6 },
    { Kind::Picture, "Train\\bkg%02d", 1, 1 },
    { Kind::ActiveScreen, "Train%02d", 1, 1 },
    { Kind::SoundEntry, "wrong2" },
    { Kind::SoundEntry, "train\\switch" },
    { Kind::SoundEntry, "train\\train" },
    { Kind::MusicEntry, "train" },
    { Kind::TextScript, "bitmaps\\train\\level01" },
};

// Every switches file through the game's own reader.
void CheckLevels()
{
    for (int level = 1; train::TrainLevelExists(level); ++level) train::LoadTrainLevel(level);
}

} // namespace

const MinigameEntry trainEntry {
    .key = 'F',
    .name = "train",
    .infoDialog = "train-gameinfo",
    .asksDifficulty = false,
    .drawEveryFrame = true,
    .music = "birds",
    .create = CreateTrainScreen,
    .mapPiece = TrainScreen::MapPiece,
    .resources = resources,
    .handlers = {},
    .checkLevels = CheckLevels,
};
