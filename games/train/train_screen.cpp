// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/train/train_screen.h"

#include <string>
#include <utility>

#include "audio/music_player.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "scene/active_area.h"
#include "shell/input.h"

using namespace train;

namespace {

constexpr int MusicVolume = 90;
constexpr double EngineVolume = 0.65;
// These must stay TicksPerFrame times the frame counts: 14 / 2 is the 7 frames of a heading and 12
// / 2 the 6 cargo pictures. A larger value would index past a heading's or the cargo's frames.
constexpr int LocoPhases = 14;
constexpr int CargoPhases = 12;
// Each animation frame shows for two ticks.
constexpr int TicksPerFrame = 2;
// The locomotive's reference point lies this far into its picture.
constexpr int LocoHotX = 38, LocoHotY = 37;

TrackSet TracksOf(const ActiveScreen& scene)
{
    TrackSet tracks;
    // Scene objects that are not areas become null in the cast, and AddIfTrack passes over null.
    for (int i = 0; i < scene.ObjectCount(); ++i) tracks.AddIfTrack(dynamic_cast<const ActiveArea*>(scene.Object(i)));
    return tracks;
}

} // namespace

std::string TrainScreen::SwitchPicture(const std::string& name) { return "Train\\" + name; }

TrainScreen::TrainScreen() : MinigameScreen(MinigameRules { .mapPiece = MapPiece }, 0) {}

// What is taken here serves every level and is given back in FinishGame; what belongs to one level
// is taken in LoadLevel and given back in ClearLevel.
void TrainScreen::BeginGame()
{
    locoFrames.Acquire(LocoPictures, Headings * FramesPerHeading);
    cargoFrames.Acquire(CargoPictures, CargoFrames);
    cargoSound.Load("wrong2");
    switchSound.Load("train\\switch");
    engineSound.Load("train\\train");
    PlayMusic("train", true, MusicVolume);
}

void TrainScreen::FinishGame()
{
    engineSound.Stop();
    ClearLevel();
    locoFrames.Release();
    cargoFrames.Release();
}

bool TrainScreen::HasLevel(int number) const { return TrainLevelExists(number); }

void TrainScreen::ClearLevel()
{
    for (std::vector<Bitmap*>& modes : switchPictures) {
        for (Bitmap* picture : modes) bitmapCache.Release(picture);
    }
    switchPictures.clear();
    // The exchange leaves background null, so a second ClearLevel, as when FinishGame follows a
    // level, does not release the same bitmap twice.
    bitmapCache.Release(std::exchange(background, nullptr));
    // The game points into the scene's areas: it goes before them.
    game = TrainGame {};
    scene.Clear();
}

void TrainScreen::AcquireSwitchPictures(TrainLevel& data)
{
    for (TrainSwitch& trainSwitch : data.switches) {
        std::vector<Bitmap*>& pictures = switchPictures.emplace_back();
        for (SwitchMode& mode : trainSwitch.modes) {
            if (mode.picture.empty()) {
                // The null keeps the list in step with the modes, so that currentMode can index
                // both.
                pictures.push_back(nullptr);
                continue;
            }
            Bitmap* picture = bitmapCache.Acquire(SwitchPicture(mode.picture).c_str());
            pictures.push_back(picture);
            mode.width = picture->Width();
            mode.height = picture->Height();
        }
    }
}

void TrainScreen::LoadLevel(int number)
{
    // The order matters: the old level goes first, the scene is loaded before its tracks are
    // collected, and the picture sizes are written into data before it is moved into the game.
    // Without the sizes, clicks would be tested against a 0 by 0 picture.
    ClearLevel();
    scene.Load(PictureSet::Name(LevelScenes, number));
    background = bitmapCache.Acquire(PictureSet::Name(LevelBackgrounds, number).c_str());
    TrainLevel data = LoadTrainLevel(number);
    AcquireSwitchPictures(data);
    game.Start(std::move(data), TracksOf(scene));
    locoPhase = cargoPhase = 0;
    engineSound.Play(EngineVolume, 0.0, 1);
}

void TrainScreen::TickGame()
{
    const TrainInput input { mouseState.x, mouseState.y, mouseState.leftPressed };
    // Tick calls OnCargo and OnSwitch on this screen before it returns, so the last cargo's sound
    // is started before the win is handled. A won tick leaves the scene and the animation phases
    // as they were.
    if (game.Tick(input, *this) == TrainOutcome::Won) {
        engineSound.Stop();
        LevelWon();
        return;
    }
    scene.Update();
    locoPhase = (locoPhase + 1) % LocoPhases;
    cargoPhase = (cargoPhase + 1) % CargoPhases;
}

void TrainScreen::OnCargo(int /*slot*/) { cargoSound.PlayOnce(); }

void TrainScreen::OnSwitch(int /*index*/) { switchSound.PlayOnce(); }

// Later pictures cover earlier ones: the locomotive passes over cargo and under switches.
void TrainScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    for (const CargoSlot& cargo : game.level.cargo) {
        if (cargo.present) cargoFrames[cargoPhase / TicksPerFrame]->DrawCentred(cargo.x, cargo.y, draw::Keyed);
    }
    // With heading 6 and phase 13 the frame is 42 + 13 / 2 = 48. A locomotive at 320 200 has its
    // picture's corner at 282 163.
    locoFrames[game.LocoFrame(locoPhase / TicksPerFrame)]->Draw(static_cast<int>(game.x - LocoHotX), static_cast<int>(game.y - LocoHotY), draw::Keyed);
    for (size_t i = 0; i < game.level.switches.size(); ++i) {
        const TrainSwitch& trainSwitch = game.level.switches[i];
        // The outer index is the switch's place in the level, the same order in which
        // AcquireSwitchPictures filled the list.
        Bitmap* picture = switchPictures[i][trainSwitch.currentMode];
        if (picture) picture->Draw(trainSwitch.x, trainSwitch.y, draw::Keyed);
    }
    scene.DrawEditOverlay();
}

std::unique_ptr<Screen> CreateTrainScreen(int /*difficulty*/) { return std::make_unique<TrainScreen>(); }
