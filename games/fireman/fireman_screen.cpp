// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/fireman/fireman_screen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "games/kit/level_files.h"
#include "games/kit/level_run.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "scene/active_area.h"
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
    MakeHouseWithFront();
}

// The house front covers most of the background and hides the fires' edges. Rather than copy
// the background and then cover it in every frame, the front is drawn onto a copy of the
// background once, and in each frame again only over what was drawn between the two. That
// holds while the scene's objects draw nothing (its areas) and the front has no soft edges
// to blend twice; otherwise the front is drawn whole in each frame, as it always looks.
void FiremanScreen::MakeHouseWithFront()
{
    frontOverEverything = !mask->EdgePixels().empty();
    for (int i = 0; i < scene.ObjectCount(); ++i) {
        if (!dynamic_cast<const ActiveArea*>(scene.Object(i))) frontOverEverything = true;
    }
    Surface picture(Display::Width, Display::Height);
    const Rect clip = display.clip;
    display.SetClipRect(0, 0, Display::Width, Display::Height);
    {
        DrawTargetScope intoPicture(&picture);
        scene.DrawBackground();
        mask->Draw(MaskX, MaskY, draw::Keyed);
    }
    display.clip = clip;
    houseWithFront = std::make_unique<Bitmap>(std::move(picture));
}

void FiremanScreen::DrawFrontOver(const Rect& area) const
{
    const Rect front { std::max(area.left, MaskX), std::max(area.top, MaskY), std::min(area.right, MaskX + mask->Width()),
                       std::min(area.bottom, MaskY + mask->Height()) };
    if (front.Empty()) return;
    const Rect source { front.left - MaskX, front.top - MaskY, front.right - MaskX, front.bottom - MaskY };
    mask->Draw(front.left, front.top, draw::Keyed, &source);
}

void FiremanScreen::FinishGame()
{
    houseWithFront.reset();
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
    houseWithFront->Draw(0, 0, draw::Plain);
    scene.DrawObjects();
    scene.DrawEditOverlay();
    // The edit overlay, drawn under the front, is covered by it as everything else.
    const bool wholeFront = frontOverEverything || ActiveScreen::editOverlay;
    for (int i = 0; i < game.level.shots; ++i) {
        const int x = chargeIcon->Width() * (i / ChargesPerColumn), y = chargeIcon->Height() * (i % ChargesPerColumn);
        chargeIcon->Draw(x, y, draw::Keyed);
        if (!wholeFront) DrawFrontOver(Rect { x, y, x + chargeIcon->Width(), y + chargeIcon->Height() });
    }
    for (int i = 0; i < game.Firecount(); ++i) {
        if (!game.Visible(i)) continue;
        sprites[i]->Draw();
        Rect drawn;
        if (!wholeFront && sprites[i]->FrameRect(drawn)) DrawFrontOver(drawn);
    }
    if (wholeFront) mask->Draw(MaskX, MaskY, draw::Keyed);
    for (int i = 0; i < game.Firecount(); ++i) {
        if (!game.Visible(i)) continue;
        const int frame = static_cast<int>(sprites[i]->FramePosition()) - FirstSplashFrame;
        if (frame < 0 || frame >= SplashFrames) continue;
        splashes[frame]->Draw(sprites[i]->X() - SplashOffsetX, sprites[i]->Y() - SplashOffsetY, draw::Keyed);
    }
    sparks.Draw(0, 0);
}

std::unique_ptr<Screen> CreateFiremanScreen(int difficulty) { return std::make_unique<FiremanScreen>(difficulty); }
