#include "games/alchemist/alchemist_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "flow/pause_keys.h"
#include "graphics/bitmap_cache.h"
#include "platform/virtual_keys.h"
#include "shell/game_cursor.h"
#include "shell/game_timer.h"
#include "shell/input.h"

using namespace alchemist;

namespace {

// A playfield point is drawn this far up and left, so that the first inner cell starts at
// screen (16, 16).
constexpr int OffsetX = CellWidth - 16;
constexpr int OffsetY = CellHeight - 16;
// The bar picture's top sits a little below the line the ball bounces on.
constexpr int BarPictureTop = BarLine - OffsetY + 4;
constexpr int BoomX = 128, BoomY = 185;
constexpr int MusicVolume = 80;
constexpr int SparkCount = 100;
constexpr int SparksPerBrick = 16;
constexpr float SparkWeight = 7.0f;
constexpr int SparkSize = 2;

const char* const BarSets[] = { "Alchemist\\bar1-h%d", "Alchemist\\bar2-h%d", "Alchemist\\bar3-h%d" };

const char* BarSet(int difficulty)
{
    if (difficulty == 1) return BarSets[0];
    if (difficulty == 2) return BarSets[1];
    return BarSets[2];
}

void PlayOnce(Sound& sound) { sound.Play(1.0, 0.0, 0); }

} // namespace

AlchemistScreen::AlchemistScreen(int difficulty)
    : difficulty(difficulty), flow(LevelFlow::Rules { MapPiece, 3, false })
{
}

void AlchemistScreen::Begin()
{
    boom = std::make_unique<BmpSprite>();
    boom->Init("Boom", "boom", BoomX, BoomY, 1);
    background = bitmapCache.Acquire("Alchemist\\bkg");
    ball = bitmapCache.Acquire("Alchemist\\ball");
    char name[64];
    for (size_t balls = 0; balls < bars.size(); ++balls) {
        std::snprintf(name, sizeof name, BarSet(difficulty), static_cast<int>(balls));
        bars[balls] = bitmapCache.Acquire(name);
    }
    for (int colour = 0; colour < BrickColours; ++colour) {
        for (int frame = 0; frame < BreakFrames; ++frame) {
            std::snprintf(name, sizeof name, "Alchemist\\%02d-%02d", colour, frame);
            bricks[colour * BreakFrames + frame] = bitmapCache.Acquire(name);
        }
    }
    barSound.Load("Arkanoid\\hit");
    brickSound.Load("Arkanoid\\break");
    wallSound.Load("Arkanoid\\hit");
    sparks.Init(SparkCount);
    banner.emplace();
    PlayMusic("arkanoid", true, MusicVolume);
    LoadLevel(1);
    Tick();
}

void AlchemistScreen::Finish()
{
    bitmapCache.Release(background);
    bitmapCache.Release(ball);
    for (Bitmap*& bar : bars) bitmapCache.Release(std::exchange(bar, nullptr));
    for (Bitmap*& brick : bricks) bitmapCache.Release(std::exchange(brick, nullptr));
    background = ball = nullptr;
    boom.reset();
}

void AlchemistScreen::LoadLevel(int number)
{
    ShowLoading();
    level = number;
    const BrickMap map = LoadBrickMap(number);
    game.Start(map, difficulty, CollisionWidth(difficulty, bars[0]->Width()), mouseState.x);
    sparks.Clear();
    banner->ShowLevel(number);
    gameTimer.Reset();
}

void AlchemistScreen::Tick()
{
    const TickGate gate = CheckPauseAndEscape(paused, *banner);
    if (gate == TickGate::Quit) {
        running = 0;
        result = 0;
        return;
    }
    if (gate == TickGate::Paused) return;

    const TickInput input { mouseState.x, mouseState.leftPressed, mouseState.rightPressed || KeyPressed(vk::Space) };
    switch (game.Tick(input, *this)) {
    case TickOutcome::Cleared:
        LevelCleared();
        return;
    case TickOutcome::GameOver:
        GameOver();
        return;
    case TickOutcome::Playing:
        break;
    }
    sparks.Tick();
    boom->Update();
    banner->Tick();
}

void AlchemistScreen::LevelCleared() { Follow(flow.Won(BrickMapExists(level + 1))); }

void AlchemistScreen::GameOver() { Follow(flow.Lost()); }

void AlchemistScreen::Follow(LevelFlow::Next next)
{
    FollowLevelFlow(next, *this, level, [this](int number) { LoadLevel(number); });
}

void AlchemistScreen::OnBar() { PlayOnce(barSound); }

void AlchemistScreen::OnWall() { PlayOnce(wallSound); }

void AlchemistScreen::OnBrick(int column, int row)
{
    PlayOnce(brickSound);
    for (int i = 0; i < SparksPerBrick; ++i) {
        const float speed = 2.0f + static_cast<float>(std::rand() % 400) * 0.01f;
        sparks.Burst(static_cast<float>(CellWidth * column), static_cast<float>(CellHeight * row), speed, SparkWeight, SparkSize);
    }
}

void AlchemistScreen::OnFloor() { boom->SetMode("boom"); }

void AlchemistScreen::Draw()
{
    background->Draw(0, 0, draw::Plain);
    for (int column = 1; column < Columns - 1; ++column) {
        for (int row = 1; row < Rows - 1; ++row) {
            const Cell& cell = game.grid.At(column, row);
            if (cell.kind != Brick && cell.kind != Breaking) continue;
            if (cell.frame >= BreakFrames) continue;
            bricks[cell.colour * BreakFrames + cell.frame]->Draw(CellWidth * column - OffsetX, CellHeight * row - OffsetY, draw::Keyed);
        }
    }
    const int spares = std::clamp(game.ballsLeft, 0, StartSpareBalls);
    bars[spares]->Draw(game.barX - HalfBar() - OffsetX, BarPictureTop, draw::Keyed);
    sparks.Draw(0, 0);
    if (game.lost) {
        boom->Draw();
    } else {
        ball->DrawCentred(static_cast<int>(game.x) - OffsetX, static_cast<int>(game.y) - OffsetY, draw::Keyed);
    }
    banner->Draw();
}

std::unique_ptr<Screen> CreateAlchemistScreen(int difficulty) { return std::make_unique<AlchemistScreen>(difficulty); }
