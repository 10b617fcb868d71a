// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/cook/cook_screen.h"

#include <utility>

#include "audio/music_player.h"
#include "games/kit/boom.h"
#include "games/cook/cook_level.h"
#include "games/kit/level_run.h"
#include "graphics/bitmap_cache.h"
#include "platform/virtual_keys.h"
#include "resources/resource_path.h"
#include "scene/scene_object.h"
#include "shell/input.h"

using namespace cook;

namespace {

// Shows the cook's game and feeds it the player's input. TickGame steps the CookGame, whose events
// come straight back as sounds and sprite changes, and then updates the scene, where the cook's
// sprite calls CookProc and so gives the cook his turn. Pig sprites share slot numbers with
// game.pigs: one is made when a pig enters and dropped when it leaves. What BeginGame acquires,
// FinishGame hands back.
constexpr int MusicVolume = 60;
constexpr int IconTop = 3, IconLeft = 3;
constexpr double PlatePutVolume = 1.5;
constexpr double EatingVolume = 0.9;
// Where the cook's picture stands at each counter, and a pig's at its entrance.
constexpr int CookPlaces[Counters][2] = { { 436, 84 }, { 447, 187 }, { 471, 315 } };
// Only the y lasts: DrawGame sets the x from the pig's position before each drawing, and at the
// entrance that is -120.
constexpr int PigPlaces[Counters][2] = { { 100, 68 }, { 100, 164 }, { 100, 286 } };
constexpr const char* PigAnimation = "cook\\pig";

const MinigameRules CookRules {
    .mapPiece = CookScreen::MapPiece,
    .drawsPointer = false,
    .tickAfterBegin = true,
};

} // namespace

CookScreen::CookScreen(int difficulty) : MinigameScreen(CookRules, difficulty)
{
    SetFirstLevel(FirstLevelOfDifficulty(difficulty));
}

void CookScreen::BeginGame()
{
    background = bitmapCache.Acquire("cook\\bkg");
    plateFull = bitmapCache.Acquire("cook\\plateFull");
    plateEmpty = bitmapCache.Acquire("cook\\plateEmpty");
    pigIcon = bitmapCache.Acquire("cook\\pig-icon");
    boom = MakeBoom();
    pigPictures.Load(ResolveResource(ResourceKind::Animation, PigAnimation));
    scene.SetHost(this);
    scene.RegisterProc("CookProc", CookProc);
    scene.RegisterProc("PigProc", PigProc);
    scene.Load("Cook");
    // The event methods test this pointer before they use it, and CookTurn sets it again to the
    // sprite that called.
    cookSprite = scene.FindObjectAs<BmpSprite>("cook");
    plateBreak.Load("cook\\plate-break");
    platePut.Load("cook\\plate-put");
    pigEating.Load("cook\\pig-eating");
    pigDone.Load("cook\\pig-done");
    cookMove.Load("cook\\cook-move");
    click.Load("click1");
    PlayMusic("cook", true, MusicVolume);
}

void CookScreen::FinishGame()
{
    pigEating.Stop();
    FreePigs();
    pigPictures.ReleaseFrames();
    boom.reset();
    // Points at an object of the scene, so it is cleared before the scene is released.
    cookSprite = nullptr;
    scene.Release();
    // The exchange empties the member as its picture is handed back, so no pointer to a released
    // bitmap stays behind.
    bitmapCache.Release(std::exchange(background, nullptr));
    bitmapCache.Release(std::exchange(plateFull, nullptr));
    bitmapCache.Release(std::exchange(plateEmpty, nullptr));
    bitmapCache.Release(std::exchange(pigIcon, nullptr));
}

void CookScreen::FreePigs()
{
    for (auto& sprite : pigSprites) sprite.reset();
}

bool CookScreen::HasLevel(int number) const { return RunHasLevel(CookLevelFiles(), FirstLevel(), number); }

void CookScreen::LoadLevel(int number)
{
    // Start empties the pig slots without sending OnPigLeaves, so the sprites of the level before
    // have to be dropped here.
    FreePigs();
    // A value the level file leaves out stays as the level before had it.
    game.Start(LoadCookLevel(number, game.level));
    buttonsSinceLoad = true;
}

void CookScreen::OnEscape() { pigEating.Stop(); }

void CookScreen::TickGame()
{
    // Must rise before scene.Update: CookTurn ignores a call whose tick number it has already
    // seen.
    ++tickNumber;
    const CookPhase phase = game.Tick(*this);
    // Goes on during the ending, so the pigs keep their animation although the game no longer
    // moves them.
    for (auto& sprite : pigSprites) {
        if (sprite) sprite->Update();
    }
    if (phase == CookPhase::Playing) {
        scene.Update();
        return;
    }
    // The mode is set once, in the tick that ends the level, when game.won is already settled; the
    // later ticks only advance the animation.
    if (phase == CookPhase::EndStarted) boom->SetMode(game.won ? BoomWonMode : BoomLostMode);
    boom->Update();
    if (phase != CookPhase::Over) {
        // The scene still runs during the ending, because it is in his own turn that the cook
        // notices the end and changes his animation.
        scene.Update();
        return;
    }
    // OnEating is no longer sent once the ending runs, so a sound still playing from the last
    // played tick is stopped here.
    pigEating.Stop();
    if (game.won) LevelWon();
    else LevelLost();
}

bool CookScreen::CookProc(SceneObject* object, int /*event*/, const char* /*param*/)
{
    auto* screen = HostOf<CookScreen>(object);
    auto* cook = dynamic_cast<BmpSprite*>(object);
    if (screen && cook) screen->CookTurn(*cook);
    return true;
}

bool CookScreen::PigProc(SceneObject* /*object*/, int /*event*/, const char* /*param*/) { return true; }

void CookScreen::CookTurn(BmpSprite& cook)
{
    // The sprite calls on its tick and again when it is clicked: one turn a tick.
    if (cookTick == tickNumber) return;
    cookTick = tickNumber;
    cookSprite = &cook;
    // The click that answered the level dialog may still be on its way: a button counts again
    // once it has been seen up on this level, so that it does not throw the first plate.
    if (buttonsSinceLoad && !mouseState.leftDown && !mouseState.rightDown) buttonsSinceLoad = false;
    const bool click = !buttonsSinceLoad && (mouseState.leftPressed || mouseState.rightPressed);
    const CookInput input { KeyPressed(vk::Up), KeyPressed(vk::Down), KeyPressed(vk::Space) || click };
    // The frame is cut to a whole number, so 59.4 counts as 59. Several ticks may see that frame,
    // but the game clears its throw at the first, and one plate comes of it.
    game.CookTurn(input, static_cast<int>(cook.FramePosition()), *this);
    // Placed after the game's turn, so a step shows in the same tick.
    cook.SetPos(CookPlaces[game.cookCounter][0], CookPlaces[game.cookCounter][1]);
}

void CookScreen::OnPlateBreak() { plateBreak.PlayOnce(); }

void CookScreen::OnPlateCaught() { click.PlayOnce(); }

void CookScreen::OnPlatePut() { platePut.PlayOnce(PlatePutVolume); }

void CookScreen::OnPigEnters(int slot)
{
    // Relies on the game filling the slot before it sends the event.
    const int counter = game.pigs[slot].counter;
    auto sprite = std::make_unique<BmpSprite>();
    sprite->Init("Piggy", PigAnimation, PigPlaces[counter][0], PigPlaces[counter][1], 1);
    pigSprites[slot] = std::move(sprite);
}

void CookScreen::OnPigEats(int slot)
{
    if (pigSprites[slot]) pigSprites[slot]->SetMode("eating");
}

void CookScreen::OnPigWalks(int slot)
{
    if (pigSprites[slot]) pigSprites[slot]->SetMode("default");
}

void CookScreen::OnPigLeaves(int slot)
{
    pigDone.PlayOnce();
    pigSprites[slot].reset();
}

void CookScreen::OnEating(bool anyone)
{
    // Called every played tick. The test keeps a running sound from being started over, and starts
    // it again if it has run out while a pig still eats.
    if (anyone && !pigEating.IsPlaying()) pigEating.Play(EatingVolume, 0.0, 1);
    if (!anyone && pigEating.IsPlaying()) pigEating.Stop();
}

void CookScreen::OnCookMove()
{
    // Leaves the throw's animation; the game has already called the throw off, so no plate
    // follows.
    if (cookSprite) cookSprite->SetMode("default");
    cookMove.PlayOnce();
}

void CookScreen::OnThrowStart()
{
    // CookTurn passes this animation's frame to the game, which puts the plate down at ThrowFrame.
    if (cookSprite) cookSprite->SetMode("plate");
}

void CookScreen::OnCookEnding(bool ended)
{
    if (cookSprite) cookSprite->SetMode(ended ? "drop" : "default");
}

void CookScreen::DrawGame()
{
    // Drawn from back to front: background, full plates, empty plates, pigs, the scene's objects
    // with the cook, the ending's animation, and last the icons.
    background->Draw(0, 0, draw::Plain);
    scene.DrawBackground();
    for (const CookPlate& plate : game.plates) {
        // Distance runs leftwards: a plate 100 along the middle counter is centred at x 470 - 100
        // = 370, y 278.
        if (plate.state == PlateFull) plateFull->DrawCentred(CounterX[plate.counter] - static_cast<int>(plate.distance), CounterY[plate.counter], draw::Keyed);
    }
    for (const CookPlate& plate : game.plates) {
        if (plate.state == PlateEmpty) plateEmpty->DrawCentred(CounterX[plate.counter] - static_cast<int>(plate.distance), CounterY[plate.counter], draw::Keyed);
    }
    // Goes counter by counter from the top, so that a pig on a lower counter covers one above it,
    // whatever their slots.
    for (int counter = 0; counter < Counters; ++counter) {
        for (int slot = 0; slot < PigSlots; ++slot) {
            const CookPig& pig = game.pigs[slot];
            BmpSprite* sprite = pigSprites[slot].get();
            if (pig.state == PigFree || pig.counter != counter || !sprite) continue;
            sprite->SetPos(CookGame::PigX(pig), sprite->Y());
            sprite->Draw();
        }
    }
    scene.DrawObjects();
    if (game.ending != 0) boom->Draw();
    // Counts the pigs on screen as well, so an icon goes when a fed pig leaves, not when a pig
    // comes in.
    for (int i = 0; i < game.PigsLeft(); ++i) pigIcon->Draw(IconLeft + i * pigIcon->Width(), IconTop, draw::Keyed);
    scene.DrawEditOverlay();
}

std::unique_ptr<Screen> CreateCookScreen(int difficulty) { return std::make_unique<CookScreen>(difficulty); }
