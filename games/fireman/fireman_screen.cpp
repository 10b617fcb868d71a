#include "games/fireman/fireman_screen.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "flow/pause_keys.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"

using namespace fireman;

namespace {

constexpr int MusicVolume = 90;
constexpr int EndMusicVolume = 100;
constexpr int SparkCount = 100;
constexpr int DropsPerClick = 16;
constexpr float DropWeight = 7.0f;
constexpr int DropSize = 2;
constexpr int MaskX = 132, MaskY = 4;
constexpr int SpriteStartX = 128, SpriteStartY = 128;
// The splash shows while a fire's frame is from the first to the last of these.
constexpr int FirstSplashFrame = 7;
constexpr int SplashOffsetX = 38, SplashOffsetY = 18;
constexpr int ChargesPerColumn = 5;
constexpr int ExtinguisherHotX = 7, ExtinguisherHotY = 11;

const char* const FireNames[MaxFires] = { "Fire1", "Fire2", "Fire3" };

FiremanScreen* runningFireman = nullptr;

void PlayOnce(Sound& sound) { sound.Play(1.0, 0.0, 0); }

void Extinguisher() { SetGameCursor("fireman\\exting", ExtinguisherHotX, ExtinguisherHotY); }

void PlainPointer() { SetGameCursor("mouse", 0, 0); }

} // namespace

FiremanScreen::FiremanScreen(int difficulty)
    : firstLevel(fireman::FirstLevel(difficulty)), flow(LevelFlow::Rules { MapPiece, 3, false })
{
}

bool FiremanScreen::FiremanWindowProc(SceneObject* /*object*/, int event, const char* param)
{
    if (event != AreaClick || runningFireman == nullptr || param == nullptr) return true;
    runningFireman->game.ClickWindow(std::atoi(param), *runningFireman);
    return true;
}

void FiremanScreen::Begin()
{
    Extinguisher();
    sparks.Init(SparkCount);
    for (int i = 0; i < MaxFires; ++i) {
        sprites[i] = std::make_unique<BmpSprite>();
        sprites[i]->Init(FireNames[i], "fireman\\fire", SpriteStartX, SpriteStartY, 1);
    }
    mask = bitmapCache.Acquire("Fireman\\bkg_mask");
    chargeIcon = bitmapCache.Acquire("Fireman\\exting2");
    char name[64];
    for (int frame = 0; frame < SplashFrames; ++frame) {
        std::snprintf(name, sizeof name, "Fireman\\Splash\\splash%03d", frame);
        splashes[frame] = bitmapCache.Acquire(name);
    }
    showSound.Load("Fireman\\show");
    hideSound.Load("Fireman\\hide");
    hitSound.Load("Fireman\\hit");
    missSound.Load("Fireman\\miss");
    scene.RegisterProc("FiremanWindowProc", &FiremanScreen::FiremanWindowProc);
    scene.Load("Fireman");
    banner.emplace();
    LoadLevel(firstLevel);
    Tick();
}

void FiremanScreen::Finish()
{
    bitmapCache.Release(std::exchange(mask, nullptr));
    bitmapCache.Release(std::exchange(chargeIcon, nullptr));
    for (Bitmap*& splash : splashes) bitmapCache.Release(std::exchange(splash, nullptr));
    for (auto& sprite : sprites) sprite.reset();
    PlainPointer();
    if (runningFireman == this) runningFireman = nullptr;
}

void FiremanScreen::LoadLevel(int number)
{
    ShowLoading();
    level = number;
    game.Start(LoadFiremanLevel(number));
    sparks.Clear();
    PlayMusic("fireman", true, MusicVolume);
    banner->ShowLevel(number);
    gameTimer.Reset();
}

void FiremanScreen::Tick()
{
    runningFireman = this;
    const TickGate gate = CheckPauseAndEscape(paused, *banner);
    if (gate == TickGate::Quit) {
        PlayMusic("birds", true, EndMusicVolume);
        running = 0;
        result = 0;
        return;
    }
    if (gate == TickGate::Paused) return;

    // While the level ends the house takes no clicks.
    if (!game.Ending()) scene.Update();
    const FiremanOutcome outcome = game.Tick(mouseState.leftPressed && !game.Ending(), *this);
    if (outcome == FiremanOutcome::Won || outcome == FiremanOutcome::Lost) {
        EndLevel(outcome);
        return;
    }
    if (outcome == FiremanOutcome::Playing && mouseState.leftPressed) {
        for (int i = 0; i < DropsPerClick; ++i) {
            const float speed = 2.0f + static_cast<float>(std::rand() % 400) * 0.01f;
            sparks.Burst(static_cast<float>(mouseState.x), static_cast<float>(mouseState.y), speed, DropWeight, DropSize);
        }
    }
    for (int i = 0; i < game.Firecount(); ++i) {
        lastChunk[i] = sprites[i]->CurrentChunk();
        sprites[i]->Update();
    }
    sparks.Tick();
    banner->Tick();
}

void FiremanScreen::EndLevel(FiremanOutcome outcome)
{
    PlainPointer();
    const int played = level - firstLevel + 1;
    if (outcome == FiremanOutcome::Lost) {
        Follow(flow.Lost());
    } else {
        // Every difficulty plays as many levels: the last is four before the last file.
        Follow(flow.Won(FiremanLevelExists(played + 5)));
    }
}

void FiremanScreen::Follow(LevelFlow::Next next)
{
    if (next == LevelFlow::Next::EndGame) {
        PlayMusic("birds", true, EndMusicVolume);
    } else {
        Extinguisher();
    }
    FollowLevelFlow(next, *this, level, [this](int number) { LoadLevel(number); });
}

void FiremanScreen::OnShow(int fire, int window)
{
    sprites[fire]->SetPos(WindowPositions[window].x, WindowPositions[window].y);
    sprites[fire]->SetMode("show");
    PlayOnce(showSound);
}

void FiremanScreen::OnHit(int fire)
{
    sprites[fire]->SetMode("hit");
    lastChunk[fire] = 0;
    PlayOnce(hitSound);
}

void FiremanScreen::OnDieDown(int fire)
{
    sprites[fire]->SetMode("hide");
    lastChunk[fire] = 0;
    PlayOnce(hideSound);
    PlayOnce(missSound);
}

void FiremanScreen::OnMiss() { PlayOnce(missSound); }

float FiremanScreen::FramePosition(int fire) { return sprites[fire]->FramePosition(); }

bool FiremanScreen::AnimationFinished(int fire) { return sprites[fire]->CurrentChunk() < lastChunk[fire]; }

void FiremanScreen::Draw()
{
    scene.DrawBackground();
    scene.DrawObjects();
    scene.DrawEditOverlay();
    for (int i = 0; i < game.level.shots; ++i) {
        chargeIcon->Draw(chargeIcon->Width() * (i / ChargesPerColumn), chargeIcon->Height() * (i % ChargesPerColumn), draw::Keyed);
    }
    for (int i = 0; i < game.Firecount(); ++i) {
        if (game.Visible(i)) sprites[i]->Draw();
    }
    mask->Draw(MaskX, MaskY, draw::Keyed);
    for (int i = 0; i < game.Firecount(); ++i) {
        if (!game.Visible(i)) continue;
        const int frame = static_cast<int>(sprites[i]->FramePosition()) - FirstSplashFrame;
        if (frame < 0 || frame >= SplashFrames) continue;
        splashes[frame]->Draw(sprites[i]->X() - SplashOffsetX, sprites[i]->Y() - SplashOffsetY, draw::Keyed);
    }
    sparks.Draw(0, 0);
    banner->Draw();
    if (!paused) DrawGameCursor(CurrentGameCursor());
}

std::unique_ptr<Screen> CreateFiremanScreen(int difficulty) { return std::make_unique<FiremanScreen>(difficulty); }
