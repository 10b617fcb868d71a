// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/fireman/fireman_screen.h"

#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "games/kit/level_files.h"
#include "games/kit/level_run.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "shell/game_cursor.h"
#include "shell/input.h"

using namespace fireman;

namespace {

constexpr int MusicVolume = 90;
constexpr int SparkCount = 100;
constexpr int DropsPerClick = 16;
constexpr float DropMinSpeed = 2.0f;
constexpr int DropSpeedSpread = 400;
constexpr float DropWeight = 7.0f;
constexpr int DropSize = 2;
constexpr int MaskX = 132, MaskY = 4;
constexpr int SpriteStartX = 128, SpriteStartY = 128;
// The splash shows while a fire's frame is from the first splash frame on, one picture a frame.
constexpr int FirstSplashFrame = 7;
constexpr int SplashOffsetX = 38, SplashOffsetY = 18;
constexpr int ChargesPerColumn = 5;
constexpr int ExtinguisherHotX = 7, ExtinguisherHotY = 11;

const char* const FireNames[MaxFires] = { "Fire1", "Fire2", "Fire3" };

void Extinguisher() { SetGameCursor("fireman\\exting", ExtinguisherHotX, ExtinguisherHotY); }

void PlainPointer() { SetGameCursor("mouse", 0, 0); }

} // namespace

FiremanScreen::FiremanScreen(int difficulty)
    : MinigameScreen(MinigameRules { .mapPiece = MapPiece, .pointerWhilePaused = false, .tickAfterBegin = true }, difficulty)
{
    SetFirstLevel(FirstLevelOfDifficulty(difficulty));
}

bool FiremanScreen::FiremanWindowProc(SceneObject* object, int event, const char* param)
{
    auto* screen = HostOf<FiremanScreen>(object);
    if (event != AreaClick || screen == nullptr || param == nullptr) return true;
    screen->game.ClickWindow(std::atoi(param), *screen);
    return true;
}

void FiremanScreen::BeginGame()
{
    Extinguisher();
    sparks.Init(SparkCount);
    for (int i = 0; i < MaxFires; ++i) {
        sprites[i] = std::make_unique<BmpSprite>();
        sprites[i]->Init(FireNames[i], "fireman\\fire", SpriteStartX, SpriteStartY, 1);
    }
    mask = bitmapCache.Acquire("Fireman\\bkg_mask");
    chargeIcon = bitmapCache.Acquire("Fireman\\exting2");
    splashes.Acquire("Fireman\\Splash\\splash%03d", SplashFrames);
    showSound.Load("Fireman\\show");
    hideSound.Load("Fireman\\hide");
    hitSound.Load("Fireman\\hit");
    missSound.Load("Fireman\\miss");
    scene.SetHost(this);
    scene.RegisterProc("FiremanWindowProc", &FiremanScreen::FiremanWindowProc);
    scene.Load("Fireman");
}

void FiremanScreen::FinishGame()
{
    bitmapCache.Release(std::exchange(mask, nullptr));
    bitmapCache.Release(std::exchange(chargeIcon, nullptr));
    splashes.Release();
    for (auto& sprite : sprites) sprite.reset();
    PlainPointer();
}

bool FiremanScreen::HasLevel(int number) const { return RunHasLevel(FiremanLevels(), FirstLevel(), number); }

void FiremanScreen::LoadLevel(int number)
{
    game.Start(LoadFiremanLevel(number));
    sparks.Clear();
    PlayMusic("fireman", true, MusicVolume);
}

void FiremanScreen::TickGame()
{
    // While the level ends the house takes no clicks.
    if (!game.Ending()) scene.Update();
    const FiremanOutcome outcome = game.Tick(mouseState.leftPressed, *this);
    if (outcome == FiremanOutcome::Won || outcome == FiremanOutcome::Lost) {
        EndLevel(outcome);
        return;
    }
    if (outcome == FiremanOutcome::Playing && mouseState.leftPressed) {
        sparks.Bursts(DropsPerClick, static_cast<float>(mouseState.x), static_cast<float>(mouseState.y), DropMinSpeed, DropSpeedSpread,
                      DropWeight, DropSize);
    }
    for (int i = 0; i < game.Firecount(); ++i) {
        lastChunk[i] = sprites[i]->CurrentChunk();
        sprites[i]->Update();
    }
    sparks.Tick();
}

// The dialogs show the ordinary pointer; the extinguisher comes back for the next level.
void FiremanScreen::EndLevel(FiremanOutcome outcome)
{
    PlainPointer();
    if (outcome == FiremanOutcome::Lost) LevelLost();
    else LevelWon();
    if (running) Extinguisher();
}

void FiremanScreen::OnShow(int fire, int window)
{
    sprites[fire]->SetPos(WindowPositions[window].x, WindowPositions[window].y);
    sprites[fire]->SetMode("show");
    showSound.PlayOnce();
}

void FiremanScreen::OnHit(int fire)
{
    sprites[fire]->SetMode("hit");
    lastChunk[fire] = 0;
    hitSound.PlayOnce();
}

void FiremanScreen::OnDieDown(int fire)
{
    sprites[fire]->SetMode("hide");
    lastChunk[fire] = 0;
    hideSound.PlayOnce();
    missSound.PlayOnce();
}

void FiremanScreen::OnMiss() { missSound.PlayOnce(); }

float FiremanScreen::FramePosition(int fire) { return sprites[fire]->FramePosition(); }

bool FiremanScreen::AnimationFinished(int fire) { return sprites[fire]->CurrentChunk() < lastChunk[fire]; }

void FiremanScreen::DrawGame()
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
}

std::unique_ptr<Screen> CreateFiremanScreen(int difficulty) { return std::make_unique<FiremanScreen>(difficulty); }
