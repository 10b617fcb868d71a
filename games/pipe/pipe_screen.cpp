#include "games/pipe/pipe_screen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "flow/pause_keys.h"
#include "graphics/display.h"
#include "graphics/bitmap_cache.h"
#include "platform/virtual_keys.h"
#include "scene/scene_object.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"

using namespace plumber;

namespace {

constexpr int MusicVolume = 100;
constexpr int EndMusicVolume = 100;
constexpr double WaterVolume = 0.8;
constexpr int BoomX = 128, BoomY = 185;
constexpr int JointY = 60;
constexpr int PipeMiddleY = 144;
constexpr int WaterX = 575;
constexpr int BorderY = 55;

// The handlers of the running game's scene reach it through this; set at the start of a tick.
PipeScreen* runningPipe = nullptr;

uint32_t ClockSeed()
{
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

const char* SceneOf(int difficulty)
{
    if (difficulty == 2) return "pipe-05";
    if (difficulty == 3) return "pipe-08";
    return "pipe-03";
}

void PlayOnce(Sound& sound) { sound.Play(1.0, 0.0, 0); }

} // namespace

PipeScreen::PipeScreen(int difficulty, std::optional<uint32_t> seed)
    : difficulty(difficulty), game(seed ? *seed : ClockSeed())
{
}

void PipeScreen::Begin()
{
    boom = std::make_unique<BmpSprite>();
    boom->Init("Boom", "boom", BoomX, BoomY, 1);
    joint = bitmapCache.Acquire("Pipe\\joint");
    piston = bitmapCache.Acquire("Pipe\\piston");
    borderLeft = bitmapCache.Acquire("Pipe\\border-left");
    borderRight = bitmapCache.Acquire("Pipe\\border-right");
    char name[64];
    for (int kind = 0; kind < MaxHoleKinds; ++kind) {
        std::snprintf(name, sizeof name, "Pipe\\patch%02d", kind);
        patches[kind] = bitmapCache.Acquire(name);
        std::snprintf(name, sizeof name, "Pipe\\hole%02d", kind);
        holes[kind] = bitmapCache.Acquire(name);
    }
    for (int frame = 0; frame < WaterFrames; ++frame) {
        std::snprintf(name, sizeof name, "Pipe\\water\\water%03d", frame);
        water[frame] = bitmapCache.Acquire(name);
    }
    goodSound.Load("Pipe\\patch-good");
    wrongSound.Load("Pipe\\patch-wrong");
    pickSound.Load("pipe\\pick");
    waterSound.Load("Pipe\\water");
    banner.emplace();
    LoadLevel(1);
    PlayMusic("pipe", true, MusicVolume);
    Tick();
}

void PipeScreen::Finish()
{
    waterSound.Stop();
    scene.Release();
    for (Bitmap** picture : { &joint, &piston, &borderLeft, &borderRight }) bitmapCache.Release(std::exchange(*picture, nullptr));
    for (Bitmap*& picture : patches) bitmapCache.Release(std::exchange(picture, nullptr));
    for (Bitmap*& picture : holes) bitmapCache.Release(std::exchange(picture, nullptr));
    for (Bitmap*& picture : water) bitmapCache.Release(std::exchange(picture, nullptr));
    boom.reset();
    if (runningPipe == this) runningPipe = nullptr;
}

void PipeScreen::LoadLevel(int number)
{
    ShowLoading();
    waterSound.Stop();
    scene.Release();
    level = number;
    const PipeLevel data = LoadPipeLevel(number);
    if (data.hasScene) {
        scene.RegisterProc("PipeProc", PipeProc);
        scene.Load(SceneOf(difficulty));
    }
    game.Start(data, HoleKinds(difficulty));
    waterFrame = 0;
    banner->ShowLevel(number);
    waterSound.Play(WaterVolume, 0.0, 1);
    gameTimer.Reset();
}

bool PipeScreen::PipeProc(SceneObject* object, int event, const char* /*param*/)
{
    if (event != AreaClick || runningPipe == nullptr) return true;
    const int kind = std::atoi(object->Param().c_str());
    if (runningPipe->game.PickPatch(kind)) PlayOnce(runningPipe->pickSound);
    return true;
}

void PipeScreen::Tick()
{
    runningPipe = this;
    const TickGate gate = CheckPauseAndEscape(paused, *banner);
    if (gate == TickGate::Quit) {
        waterSound.Stop();
        PlayMusic("birds", true, EndMusicVolume);
        running = 0;
        result = 0;
        return;
    }
    if (gate == TickGate::Paused) return;

    PipeInput input;
    input.mouseX = mouseState.x;
    input.mouseY = mouseState.y;
    input.leftPressed = mouseState.leftPressed;
    input.rightPressed = mouseState.rightPressed;
    input.spacePressed = KeyPressed(vk::Space);
    switch (game.Tick(input, *this)) {
    case PipeOutcome::Won:
        LevelWon();
        return;
    case PipeOutcome::GameOver:
        GameOver();
        return;
    case PipeOutcome::Playing:
        break;
    }
    waterFrame = (waterFrame + 1) % WaterFrames;
    scene.Update();
    boom->Update();
    banner->Tick();
}

void PipeScreen::LevelWon()
{
    waterSound.Stop();
    const LevelFlow::Next next = flow.Won(PipeLevelExists(level + 1));
    if (next == LevelFlow::Next::EndGame) {
        EndGame();
        return;
    }
    LoadLevel(next == LevelFlow::Next::NextLevel ? level + 1 : level);
}

void PipeScreen::GameOver()
{
    // The water stops before the dialog, so that it does not run on under it.
    waterSound.Stop();
    if (flow.Lost() == LevelFlow::Next::SameLevel) {
        LoadLevel(level);
        return;
    }
    EndGame();
}

void PipeScreen::EndGame()
{
    PlayMusic("birds", true, EndMusicVolume);
    running = 0;
    result = 0;
}

void PipeScreen::OnPatchGood() { PlayOnce(goodSound); }

void PipeScreen::OnPatchWrong() { PlayOnce(wrongSound); }

void PipeScreen::OnBurst() { boom->SetMode("boom"); }

void PipeScreen::Draw()
{
    const int width = game.level.segmentWidth;
    const int offset = static_cast<int>(game.position % width);
    scene.DrawBackground();

    const int jointWidth = joint->Width();
    int x = offset - jointWidth / 2 + Display::Width;
    if (x > Display::Width) x -= width;
    for (; x >= -jointWidth; x -= width) joint->Draw(x, JointY, draw::Keyed);

    int64_t segment = game.position / width;
    for (x = offset - width / 2 + Display::Width; x > -width; x -= width, ++segment) {
        const int hole = game.HoleAt(segment);
        if (hole != NoHole) holes[hole]->DrawCentred(x, PipeMiddleY, draw::Keyed);
    }

    water[waterFrame]->Draw(WaterX, PipeMiddleY - water[0]->Height() / 2, draw::Plain);
    piston->Draw(PistonX, PipeMiddleY - piston->Height() / 2, draw::Keyed);
    borderLeft->Draw(0, BorderY, draw::Keyed);
    borderRight->Draw(Display::Width - borderRight->Width(), BorderY, draw::Keyed);
    if (game.patchInHand != NoPatch) patches[game.patchInHand]->DrawCentred(mouseState.x, mouseState.y, draw::Keyed);
    if (game.lost) boom->Draw();
    scene.DrawObjects();
    scene.DrawEditOverlay();
    banner->Draw();
    DrawGameCursor(CurrentGameCursor());
}

std::unique_ptr<Screen> CreatePipeScreen(int difficulty) { return std::make_unique<PipeScreen>(difficulty); }
