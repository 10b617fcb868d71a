// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/train/train_entry.h"

#include "games/kit/level_check.h"
#include "games/train/switches.h"
#include "games/train/track.h"
#include "games/train/train_game.h"
#include "games/train/train_screen.h"
#include "graphics/picture_set.h"
#include "scene/scene_areas.h"

namespace {

using Kind = ResourceKind;

// The locomotive needs 24 headings times 7 frames, 168 pictures in all, the same count the screen
// acquires.
const MinigameResource resources[] = {
    { Kind::Picture, TrainScreen::LocoPictures, train::Headings * train::FramesPerHeading },
    { Kind::Picture, TrainScreen::CargoPictures, TrainScreen::CargoFrames },
    { Kind::Picture, TrainScreen::LevelBackgrounds, 1, 1 },
    { Kind::ActiveScreen, TrainScreen::LevelScenes, 1, 1 },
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
    // Levels are counted up from 1 until a number has no file, so they must be numbered without
    // gaps: with files 1, 2 and 4, level 4 is not checked.
    for (int level = 1; train::TrainLevelExists(level); ++level) {
        train::TrainLevel data = train::LoadTrainLevel(level);
        RequireLevelPicture(PictureSet::Name(TrainScreen::LevelBackgrounds, level), level);
        for (const train::TrainSwitch& trainSwitch : data.switches) {
            for (const train::SwitchMode& mode : trainSwitch.modes) {
                // An empty name is a mode that is deliberately without picture, so there is no
                // file to require.
                if (!mode.picture.empty()) RequireLevelPicture(TrainScreen::SwitchPicture(mode.picture), level);
            }
        }
        // These areas must stay alive until the end of the loop body, because both the track set
        // and the game hold plain pointers to them. Being declared first, they are destroyed last.
        const auto areas = ReadSceneAreas(ResolveResource(ResourceKind::ActiveScreen, PictureSet::Name(TrainScreen::LevelScenes, level)));
        train::TrackSet tracks;
        for (const auto& area : areas) tracks.AddIfTrack(area.get());
        train::TrainGame game;
        // Start does the checking by throwing on a missing start track or a bad redirection
        // target; no tick is run. The picture sizes are still 0 here, which does not matter
        // because only clicks read them. The level data is moved away, so this has to be its last
        // use.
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
