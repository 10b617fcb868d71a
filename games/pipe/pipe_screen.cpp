// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/pipe/pipe_screen.h"

#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "games/kit/clock_seed.h"
#include "games/kit/boom.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "platform/virtual_keys.h"
#include "scene/scene_object.h"
#include "shell/input.h"

using namespace plumber;

namespace {

// Runs the pipe minigame on screen: each tick copies the mouse and the space key into a PipeInput,
// passes it to the PipeGame and acts on the outcome. During that call the game reports back
// through the private PipeEvents overrides, which play sounds or switch the mode of the boom.
// Patch buttons take another path: a click in the scene reaches PipeProc, which asks the game
// directly. BeginGame has to run before a tick or a draw, because both use the pictures and the
// boom it creates; LoadLevel then restarts the game for each level.
constexpr int MusicVolume = 100;
constexpr double WaterVolume = 0.8;
constexpr int JointY = 60;
constexpr int PipeMiddleY = 144;
constexpr int WaterX = 575;
constexpr int BorderY = 55;

// Any other difficulty has the easiest buttons.
const char* SceneOf(int difficulty)
{
    if (difficulty == 2) return PipeScreen::Scenes[1];
    if (difficulty == 3) return PipeScreen::Scenes[2];
    return PipeScreen::Scenes[0];
}

} // namespace

// The optional itself is tested, not its value, so a given seed of 0 is used as it is and only a
// missing one falls back to the clock.
PipeScreen::PipeScreen(int difficulty, std::optional<uint32_t> seed)
    : MinigameScreen(MinigameRules { .mapPiece = MapPiece, .tickAfterBegin = true }, difficulty),
      game(seed ? *seed : ClockSeed())
{
    // PipeProc is static and has no screen of its own; HostOf finds it through this registration.
    scene.SetHost(this);
}

void PipeScreen::BeginGame()
{
    boom = MakeBoom();
    joint = bitmapCache.Acquire("Pipe\\joint");
    piston = bitmapCache.Acquire("Pipe\\piston");
    borderLeft = bitmapCache.Acquire("Pipe\\border-left");
    borderRight = bitmapCache.Acquire("Pipe\\border-right");
    patches.Acquire("Pipe\\patch%02d", MaxHoleKinds);
    holes.Acquire("Pipe\\hole%02d", MaxHoleKinds);
    water.Acquire("Pipe\\water\\water%03d", WaterFrames);
    goodSound.Load("Pipe\\patch-good");
    wrongSound.Load("Pipe\\patch-wrong");
    pickSound.Load("pipe\\pick");
    waterSound.Load("Pipe\\water");
    PlayMusic("pipe", true, MusicVolume);
}

void PipeScreen::FinishGame()
{
    waterSound.Stop();
    scene.Release();
    // The loop goes over the addresses of the members, so that exchange can null each one and no
    // pointer to a released picture stays behind.
    for (Bitmap** picture : { &joint, &piston, &borderLeft, &borderRight }) bitmapCache.Release(std::exchange(*picture, nullptr));
    patches.Release();
    holes.Release();
    water.Release();
    boom.reset();
}

bool PipeScreen::HasLevel(int number) const { return PipeLevelExists(number); }

void PipeScreen::LoadLevel(int number)
{
    waterSound.Stop();
    scene.Release();
    const PipeLevel data = LoadPipeLevel(number);
    // The old scene is already released here, so a level without a scene does not keep the buttons
    // of the level before.
    if (data.hasScene) {
        scene.RegisterProc("PipeProc", PipeProc);
        scene.Load(SceneOf(Difficulty()));
    }
    game.Start(data, HoleKinds(Difficulty()));
    waterFrame = 0;
    waterSound.Play(WaterVolume, 0.0, 1);
}

// The button's parameter text is the patch kind; atoi turns text that is no number into 0. The
// pick sound depends on PickPatch's answer, so a refused pick is silent.
bool PipeScreen::PipeProc(SceneObject* object, int event, const char* /*param*/)
{
    PipeScreen* screen = HostOf<PipeScreen>(object);
    if (event != AreaClick || screen == nullptr) return true;
    if (screen->game.PickPatch(std::atoi(object->Param().c_str()))) screen->pickSound.PlayOnce();
    return true;
}

void PipeScreen::TickGame()
{
    PipeInput input;
    input.mouseX = mouseState.x;
    input.mouseY = mouseState.y;
    input.leftPressed = mouseState.leftPressed;
    input.rightPressed = mouseState.rightPressed;
    input.spacePressed = KeyPressed(vk::Space);
    // Events arrive inside this call, before the outcome is known. Won and GameOver return at
    // once, so the animations below advance only while play goes on.
    switch (game.Tick(input, *this)) {
    case PipeOutcome::Won:
        waterSound.Stop();
        LevelWon();
        return;
    case PipeOutcome::GameOver:
        // The water stops before the dialog, so that it does not run on under it.
        waterSound.Stop();
        LevelLost();
        return;
    case PipeOutcome::Playing:
        break;
    }
    waterFrame = (waterFrame + 1) % WaterFrames;
    scene.Update();
    boom->Update();
}

void PipeScreen::OnEscape() { waterSound.Stop(); }

void PipeScreen::OnPatchGood() { goodSound.PlayOnce(); }

void PipeScreen::OnPatchWrong() { wrongSound.PlayOnce(); }

void PipeScreen::OnBurst() { boom->SetMode(BoomLostMode); }

void PipeScreen::DrawGame()
{
    const int width = game.level.segmentWidth;
    // The remainder is smaller than the segment width, so it fits an int. As position grows the
    // offset grows too, and the pipe slides to the right.
    const int offset = static_cast<int>(game.position % width);
    scene.DrawBackground();

    const int jointWidth = joint->Width();
    // Joints are centred at Display::Width + offset and then every width further left. When the
    // first would begin beyond the right edge, drawing starts one segment further left.
    int x = offset - jointWidth / 2 + Display::Width;
    if (x > Display::Width) x -= width;
    for (; x >= -jointWidth; x -= width) joint->Draw(x, JointY, draw::Keyed);

    // Segment numbers rise towards the left. With a width of 200 and a position of 450, the offset
    // is 50: segment 2 has its centre 50 pixels left of the right edge, segment 3 250 pixels left
    // of it. When position reaches the next multiple of the width, the offset drops to 0 and the
    // first segment rises by one, so holes move on without a jump.
    int64_t segment = game.position / width;
    for (x = offset - width / 2 + Display::Width; x > -width; x -= width, ++segment) {
        const int hole = game.HoleAt(segment);
        if (hole != NoHole) holes[hole]->DrawCentred(x, PipeMiddleY, draw::Keyed);
    }

    // The height of frame 0 places every frame, so the tank's top edge stays put whatever the
    // frame.
    water[waterFrame]->Draw(WaterX, PipeMiddleY - water[0]->Height() / 2, draw::Plain);
    piston->Draw(PistonX, PipeMiddleY - piston->Height() / 2, draw::Keyed);
    borderLeft->Draw(0, BorderY, draw::Keyed);
    borderRight->Draw(Display::Width - borderRight->Width(), BorderY, draw::Keyed);
    if (game.patchInHand != NoPatch) patches[game.patchInHand]->DrawCentred(mouseState.x, mouseState.y, draw::Keyed);
    if (game.lost) boom->Draw();
    scene.DrawObjects();
    scene.DrawEditOverlay();
}

std::unique_ptr<Screen> CreatePipeScreen(int difficulty) { return std::make_unique<PipeScreen>(difficulty); }
