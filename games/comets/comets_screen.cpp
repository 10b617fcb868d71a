#include "games/comets/comets_screen.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "flow/pause_keys.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "scene/bmp_sprite.h"
#include "shell/input.h"

using namespace comets;

namespace {

constexpr int MusicVolume = 85;
constexpr int EndMusicVolume = 100;
constexpr double EngineVolume = 0.55;
constexpr double NetVolume = 0.8;
constexpr int SparkCount = 100;
constexpr int SparksPerCatch = 18;
constexpr float SparkWeight = 11.0f;
constexpr int SparkSize = 2;
// The comet's picture has the point the game follows this far in.
constexpr int CometHotX = 34, CometHotY = 31;
constexpr int LivesMargin = 5;
constexpr int TopRow = 10;
constexpr int PointsLeft = 10;

CometsScreen* runningComets = nullptr;

} // namespace

CometsScreen::CometsScreen(int difficulty)
    : firstLevel(comets::FirstLevel(difficulty)), flow(LevelFlow::Rules { MapPiece, 3, false })
{
}

bool CometsScreen::CarProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    CometsScreen* screen = runningComets;
    auto* sprite = dynamic_cast<BmpSprite*>(object);
    if (screen == nullptr || sprite == nullptr) return true;
    screen->car = sprite;
    screen->game.MoveCar(CarInput { mouseState.x, mouseState.leftPressed }, *screen);
    sprite->SetPos(screen->game.carX, sprite->Y());
    return true;
}

bool CometsScreen::CometProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    auto* sprite = dynamic_cast<BmpSprite*>(object);
    if (runningComets == nullptr || sprite == nullptr) return true;
    const CometsGame& game = runningComets->game;
    sprite->SetPos(static_cast<int>(game.cometX - CometHotX), static_cast<int>(game.cometY - CometHotY));
    return true;
}

bool CometsScreen::NetProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    auto* sprite = dynamic_cast<BmpSprite*>(object);
    if (runningComets == nullptr || sprite == nullptr) return true;
    const CometsGame& game = runningComets->game;
    sprite->SetPos(static_cast<int>(game.netX), static_cast<int>(game.netY));
    return true;
}

void CometsScreen::Begin()
{
    livesPicture = bitmapCache.Acquire("comets\\lives");
    pointPicture = bitmapCache.Acquire("comets\\point");
    scene.RegisterProc("CarProc", &CometsScreen::CarProc);
    scene.RegisterProc("CometProc", &CometsScreen::CometProc);
    scene.RegisterProc("NetProc", &CometsScreen::NetProc);
    scene.Load("Comets");
    car = scene.FindObjectAs<BmpSprite>("car");
    if (car != nullptr) game.carX = car->X();
    netSound.Load("Comets\\net");
    catchSound.Load("Comets\\catch");
    engineSound.Load("Comets\\engine");
    sparks.Init(SparkCount);
    banner.emplace();
    levelCount = LoadCometsLevels().levelCount;
    PlayMusic("comets", true, MusicVolume);
    StartLevel(firstLevel);
    Tick();
}

void CometsScreen::Finish()
{
    engineSound.Stop();
    bitmapCache.Release(std::exchange(livesPicture, nullptr));
    bitmapCache.Release(std::exchange(pointPicture, nullptr));
    if (runningComets == this) runningComets = nullptr;
}

void CometsScreen::StartLevel(int number)
{
    sparks.Clear();
    game.StartLevel(number);
    banner->ShowLevel(number);
    engineSound.Play(EngineVolume, 0.0, 1);
}

void CometsScreen::Tick()
{
    runningComets = this;
    const TickGate gate = CheckPauseAndEscape(paused, *banner);
    if (gate == TickGate::Quit) {
        engineSound.Stop();
        PlayMusic("birds", true, EndMusicVolume);
        running = 0;
        result = 0;
        return;
    }
    if (gate == TickGate::Paused) return;

    switch (game.Tick(*this)) {
    case CometsOutcome::Playing:
        scene.Update();
        sparks.Tick();
        banner->Tick();
        return;
    case CometsOutcome::Lost:
        engineSound.Stop();
        Follow(flow.Lost());
        return;
    case CometsOutcome::Won:
        engineSound.Stop();
        Follow(flow.Won(game.level < levelCount + firstLevel - 1));
        return;
    }
}

void CometsScreen::Follow(LevelFlow::Next next)
{
    if (next == LevelFlow::Next::EndGame) PlayMusic("birds", true, EndMusicVolume);
    FollowLevelFlow(next, *this, game.level, [this](int number) { StartLevel(number); });
}

void CometsScreen::OnShot()
{
    netSound.Play(NetVolume, 0.0, 0);
    if (car != nullptr) car->SetMode("shot");
}

void CometsScreen::OnCatch(float x, float y)
{
    catchSound.Play(1.0, 0.0, 0);
    for (int i = 0; i < SparksPerCatch; ++i) {
        sparks.Burst(x, y, 1.5f + static_cast<float>(std::rand() % 200) * 0.01f, SparkWeight, SparkSize);
    }
}

void CometsScreen::Draw()
{
    scene.DrawBackground();
    for (int i = 1; i <= game.lives; ++i) {
        livesPicture->Draw(640 - (livesPicture->Width() + LivesMargin) * i, TopRow, draw::Keyed);
    }
    for (int i = 0; i < game.CometsToCome(); ++i) {
        pointPicture->Draw(PointsLeft + pointPicture->Width() * i, TopRow, draw::Keyed);
    }
    scene.DrawObjects();
    scene.DrawEditOverlay();
    sparks.Draw(0, 0);
    banner->Draw();
}

std::unique_ptr<Screen> CreateCometsScreen(int difficulty) { return std::make_unique<CometsScreen>(difficulty); }
