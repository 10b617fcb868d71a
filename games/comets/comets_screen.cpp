// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/comets/comets_screen.h"

#include <utility>

#include "audio/music_player.h"
#include "games/kit/level_run.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "scene/bmp_sprite.h"
#include "shell/input.h"

using namespace comets;

namespace {

// Puts the comet catching rules on screen. Each tick runs the game first, and while it answers
// Playing the scene's handlers follow: the car's feeds the mouse into the game, the comet's and
// the net's copy positions out of it into their sprites. The game reports back through OnShot and
// OnCatch, which become sounds, a car animation and sparks. BeginGame has to run before a level is
// loaded or drawn, since it fetches the pictures and the level rules.
constexpr int MusicVolume = 85;
constexpr double EngineVolume = 0.55;
constexpr double NetVolume = 0.8;
constexpr int SparkCount = 100;
constexpr int SparksPerCatch = 18;
constexpr float SparkMinSpeed = 1.5f;
constexpr int SparkSpeedSpread = 200;
constexpr float SparkWeight = 11.0f;
constexpr int SparkSize = 2;
// The comet's picture has the point the game follows this far in.
constexpr int CometHotX = 34, CometHotY = 31;
constexpr int LivesMargin = 5;
constexpr int TopRow = 10;
constexpr int PointsLeft = 10;

} // namespace

CometsScreen::CometsScreen(int difficulty)
    : MinigameScreen(MinigameRules { .mapPiece = MapPiece, .drawsPointer = false, .tickAfterBegin = true }, difficulty)
{
    SetFirstLevel(FirstLevelOfDifficulty(difficulty));
}

bool CometsScreen::CarProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    auto* screen = HostOf<CometsScreen>(object);
    auto* sprite = dynamic_cast<BmpSprite*>(object);
    if (screen == nullptr || sprite == nullptr) return true;
    // Kept before MoveCar, which may call OnShot at once, and OnShot needs the sprite to animate.
    screen->car = sprite;
    screen->game.MoveCar(CarInput { mouseState.x, mouseState.leftPressed }, *screen);
    sprite->SetPos(screen->game.carX, sprite->Y());
    return true;
}

bool CometsScreen::CometProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    auto* screen = HostOf<CometsScreen>(object);
    auto* sprite = dynamic_cast<BmpSprite*>(object);
    if (screen == nullptr || sprite == nullptr) return true;
    // The hot spot is taken off to get the picture's corner: a comet at 134, 81 is drawn from 100,
    // 50.
    sprite->SetPos(static_cast<int>(screen->game.cometX - CometHotX), static_cast<int>(screen->game.cometY - CometHotY));
    return true;
}

bool CometsScreen::NetProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    auto* screen = HostOf<CometsScreen>(object);
    auto* sprite = dynamic_cast<BmpSprite*>(object);
    if (screen == nullptr || sprite == nullptr) return true;
    sprite->SetPos(static_cast<int>(screen->game.netX), static_cast<int>(screen->game.netY));
    return true;
}

void CometsScreen::BeginGame()
{
    livesPicture = bitmapCache.Acquire("comets\\lives");
    pointPicture = bitmapCache.Acquire("comets\\point");
    scene.SetHost(this);
    scene.RegisterProc("CarProc", &CometsScreen::CarProc);
    scene.RegisterProc("CometProc", &CometsScreen::CometProc);
    scene.RegisterProc("NetProc", &CometsScreen::NetProc);
    scene.Load("Comets");
    car = scene.FindObjectAs<BmpSprite>("car");
    // CarProc writes carX back to the sprite even when the mouse has not moved the car, so the
    // game must start from where the scene put it.
    if (car != nullptr) game.carX = car->X();
    netSound.Load("Comets\\net");
    catchSound.Load("Comets\\catch");
    engineSound.Load("Comets\\engine");
    sparks.Init(SparkCount);
    levels = LoadCometsLevels();
    PlayMusic("comets", true, MusicVolume);
}

void CometsScreen::FinishGame()
{
    engineSound.Stop();
    // The exchange empties the member as it hands the picture over, so no pointer to a released
    // picture stays behind.
    bitmapCache.Release(std::exchange(livesPicture, nullptr));
    bitmapCache.Release(std::exchange(pointPicture, nullptr));
}

// With 12 levels and a first level of 3, levels 3 to 14 are played.
bool CometsScreen::HasLevel(int number) const { return levels.Has(number, FirstLevel()); }

void CometsScreen::LoadLevel(int number)
{
    sparks.Clear();
    game.StartLevel(number, levels.rules);
    engineSound.Play(EngineVolume, 0.0, 1);
}

void CometsScreen::TickGame()
{
    switch (game.Tick(*this)) {
    case CometsOutcome::Playing:
        // Only a tick that goes on reaches the handlers, so a level that has just ended takes no
        // more shots.
        scene.Update();
        sparks.Tick();
        return;
    case CometsOutcome::Lost:
        engineSound.Stop();
        LevelLost();
        return;
    case CometsOutcome::Won:
        engineSound.Stop();
        LevelWon();
        return;
    }
}

void CometsScreen::OnEscape() { engineSound.Stop(); }

void CometsScreen::OnShot()
{
    netSound.PlayOnce(NetVolume);
    if (car != nullptr) car->SetMode("shot");
}

void CometsScreen::OnCatch(float x, float y)
{
    catchSound.PlayOnce();
    sparks.Bursts(SparksPerCatch, x, y, SparkMinSpeed, SparkSpeedSpread, SparkWeight, SparkSize);
}

void CometsScreen::DrawGame()
{
    scene.DrawBackground();
    // Counting from 1 puts each picture's left edge a whole step further from the right: 30 pixels
    // wide, they stand at 605, 570 and so on.
    for (int i = 1; i <= game.lives; ++i) {
        livesPicture->Draw(Display::Width - (livesPicture->Width() + LivesMargin) * i, TopRow, draw::Keyed);
    }
    // The comet in flight is not counted: with 6 in the level and 2 launched, four marks are
    // drawn.
    for (int i = 0; i < game.CometsToCome(); ++i) {
        pointPicture->Draw(PointsLeft + pointPicture->Width() * i, TopRow, draw::Keyed);
    }
    scene.DrawObjects();
    scene.DrawEditOverlay();
    sparks.Draw(0, 0);
}

std::unique_ptr<Screen> CreateCometsScreen(int difficulty) { return std::make_unique<CometsScreen>(difficulty); }
