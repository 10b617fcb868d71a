#include "games/train/train_entry.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/exception.h"
#include "graphics/picture_set.h"
#include "scene/scene_areas.h"

#include "games/train/switches.h"
#include "games/train/track.h"
#include "games/train/train_game.h"
#include "games/train/train_screen.h"

namespace {

using Kind = ResourceKind;

void RequirePicture(const std::string& name)
{
    const std::string path = ResolveResource(ResourceKind::Picture, name);
    if (!std::filesystem::is_regular_file(path)) throw Exception("Train: there is no picture %s (%s)", name.c_str(), path.c_str());
}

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

// Every level as the game starts it: its switches file through the game's own reader, its
// background and switch pictures, and its scene's tracks with the start track and every
// redirection's target.
void CheckLevels()
{
    for (int level = 1; train::TrainLevelExists(level); ++level) {
        train::TrainLevel data = train::LoadTrainLevel(level);
        RequirePicture(PictureSet::Name("Train\\bkg%02d", level));
        for (const train::TrainSwitch& trainSwitch : data.switches) {
            for (const train::SwitchMode& mode : trainSwitch.modes) {
                if (!mode.picture.empty()) RequirePicture("Train\\" + mode.picture);
            }
        }
        const auto areas = ReadSceneAreas(ResolveResource(ResourceKind::ActiveScreen, PictureSet::Name("Train%02d", level)));
        train::TrackSet tracks;
        for (const auto& area : areas) tracks.AddIfTrack(area.get());
        train::TrainGame game;
        game.Start(std::move(data), tracks);
    }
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
