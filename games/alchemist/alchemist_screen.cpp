// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/alchemist/alchemist_screen.h"

#include <algorithm>
#include <utility>

#include "audio/music_player.h"
#include "games/kit/boom.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "platform/virtual_keys.h"
#include "shell/input.h"

using namespace alchemist;

namespace {

// A playfield point is drawn this far up and left, so that the first inner cell starts at
// screen (16, 16).
constexpr int OffsetX = CellWidth - 16;
// With cells 25 high this is 9, so row 1 is drawn from 25 - 9 = 16 down.
constexpr int OffsetY = CellHeight - 16;
// The inside of the walls on screen.
constexpr int InnerLeft = CellWidth - OffsetX;
// The left edge of the right wall: 38 * 17 - 22 = 624. From InnerLeft at 16 that leaves 608
// pixels, the 16 inner columns of 38.
constexpr int InnerRight = CellWidth * (Columns - 1) - OffsetX;
// The bar picture's top sits a little below the line the ball bounces on.
constexpr int BarPictureTop = BarLine - OffsetY + 4;
constexpr int MusicVolume = 80;
constexpr int SparkCount = 100;
constexpr int SparksPerBrick = 16;
constexpr float SparkMinSpeed = 2.0f;
constexpr int SparkSpeedSpread = 400;
constexpr float SparkWeight = 7.0f;
constexpr int SparkSize = 2;

// Any other difficulty plays with the hardest bar.
const char* BarSet(int difficulty)
{
    if (difficulty == 1) return AlchemistScreen::BarPictures[0];
    if (difficulty == 2) return AlchemistScreen::BarPictures[1];
    return AlchemistScreen::BarPictures[2];
}

const MinigameRules AlchemistRules {
    .mapPiece = AlchemistScreen::MapPiece,
    .birdsOnEscape = false,
    .birdsAfterWinner = false,
    .birdsAfterGameOver = false,
    .drawsPointer = false,
    .tickAfterBegin = true,
};

} // namespace

AlchemistScreen::AlchemistScreen(int difficulty) : MinigameScreen(AlchemistRules, difficulty) {}

int AlchemistScreen::BarPictureLeft(int barX, int pictureWidth)
{
    const int centred = barX - OffsetX - pictureWidth / 2;
    // std::clamp needs its upper bound at or above the lower one, hence the inner max for a
    // picture wider than the playfield. A picture 100 wide at barX 60 would start at 60 - 22 - 50
    // = -12 and is held at 16.
    return std::clamp(centred, InnerLeft, std::max(InnerLeft, InnerRight - pictureWidth));
}

void AlchemistScreen::BeginGame()
{
    boom = MakeBoom();
    background = bitmapCache.Acquire("Alchemist\\bkg");
    ball = bitmapCache.Acquire("Alchemist\\ball");
    // One picture more than there are spare balls, because the index is the number of spares left
    // and 0 counts too.
    bars.Acquire(BarSet(Difficulty()), StartSpareBalls + 1);
    bricks.AcquireGrid("Alchemist\\%02d-%02d", BrickColours, BreakFrames);
    barSound.Load("Arkanoid\\hit");
    brickSound.Load("Arkanoid\\break");
    wallSound.Load("Arkanoid\\hit");
    sparks.Init(SparkCount);
    PlayMusic("arkanoid", true, MusicVolume);
}

void AlchemistScreen::FinishGame()
{
    // The exchange leaves the member null, so no pointer to a released bitmap stays behind.
    bitmapCache.Release(std::exchange(background, nullptr));
    bitmapCache.Release(std::exchange(ball, nullptr));
    bars.Release();
    bricks.Release();
    boom.reset();
}

bool AlchemistScreen::HasLevel(int number) const { return BrickMapExists(number); }

void AlchemistScreen::LoadLevel(int number)
{
    const BrickMap map = LoadBrickMap(number);
    // The width comes from a loaded bar picture, so BeginGame must have filled the set before a
    // level is loaded.
    game.Start(map, Difficulty(), CollisionWidth(Difficulty(), bars[0]->Width()), mouseState.x);
    sparks.Clear();
}

void AlchemistScreen::TickGame()
{
    const TickInput input { mouseState.x, mouseState.leftPressed, mouseState.rightPressed || KeyPressed(vk::Space) };
    // The screen itself receives the events, so sounds, sparks and the puff are started inside
    // this call, before the outcome is known.
    switch (game.Tick(input, *this)) {
    case TickOutcome::Cleared:
        LevelWon();
        return;
    case TickOutcome::GameOver:
        LevelLost();
        return;
    case TickOutcome::Playing:
        break;
    }
    sparks.Tick();
    boom->Update();
}

void AlchemistScreen::OnBar() { barSound.PlayOnce(); }

void AlchemistScreen::OnWall() { wallSound.PlayOnce(); }

void AlchemistScreen::OnBrick(int column, int row)
{
    brickSound.PlayOnce();
    // The point is not shifted by OffsetX and OffsetY. It lies 22 right of and 9 below the corner
    // where the brick is drawn, near the middle of its 38 by 25 cell.
    sparks.Bursts(SparksPerBrick, static_cast<float>(CellWidth * column), static_cast<float>(CellHeight * row), SparkMinSpeed,
                  SparkSpeedSpread, SparkWeight, SparkSize);
}

// Sets the puff going; DrawGame shows it in place of the ball for as long as game.lost holds.
void AlchemistScreen::OnFloor() { boom->SetMode(BoomLostMode); }

void AlchemistScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    for (int column = 1; column < Columns - 1; ++column) {
        for (int row = 1; row < Rows - 1; ++row) {
            const Cell& cell = game.grid.At(column, row);
            if (cell.kind != Brick && cell.kind != Breaking) continue;
            // A frame past the last would index the next colour's pictures.
            if (cell.frame >= BreakFrames) continue;
            // The set is flat, colour by colour: colour 2 at frame 3 is picture 2 * 5 + 3 = 13. An
            // unbroken brick shows frame 0.
            bricks[cell.colour * BreakFrames + cell.frame]->Draw(CellWidth * column - OffsetX, CellHeight * row - OffsetY, draw::Keyed);
        }
    }
    Bitmap* bar = bars[std::clamp(game.ballsLeft, 0, StartSpareBalls)];
    bar->Draw(BarPictureLeft(game.barX, bar->Width()), BarPictureTop, draw::Keyed);
    sparks.Draw(0, 0);
    if (game.lost) {
        boom->Draw();
    } else {
        ball->DrawCentred(static_cast<int>(game.x) - OffsetX, static_cast<int>(game.y) - OffsetY, draw::Keyed);
    }
}

std::unique_ptr<Screen> CreateAlchemistScreen(int difficulty) { return std::make_unique<AlchemistScreen>(difficulty); }
