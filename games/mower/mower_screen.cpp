// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/mower/mower_screen.h"

#include <utility>

#include "audio/music_player.h"
#include "games/kit/boom.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "graphics/rect.h"
#include "platform/virtual_keys.h"
#include "shell/game_cursor.h"
#include "shell/input.h"

using namespace mower;

namespace {

constexpr int MusicVolume = 78;
constexpr double EngineVolume = 0.7;
constexpr int IconGap = 5;
constexpr int StartX = 320, StartY = 240;

const MinigameRules MowerRules {
    .mapPiece = MowerScreen::MapPiece,
    .drawsPointer = false,
};

// The cell size, counts and cutting area stay from level to level and from game to game; a
// level file changes what it names.
LawnGrid carriedGrid;

} // namespace

MowerScreen::MowerScreen(int difficulty) : MinigameScreen(MowerRules, difficulty) {}

// Takes what lasts for the whole game. The lawn pictures and the mask change with each level and
// are left to LoadLevel.
void MowerScreen::BeginGame()
{
    icon = bitmapCache.Acquire("mower\\mower-icon");
    straight.Acquire("mower\\mower\\str%02d", StraightPictures);
    left.Acquire("mower\\mower\\lft%02d", TurnPictures);
    right.Acquire("mower\\mower\\rgt%02d", TurnPictures);
    boom = MakeBoom();
    game.startX = StartX;
    game.startY = StartY;
    game.attemptsLeft = 0;
    hit.Load("mower\\hit");
    engine.Load("mower\\engine");
    grass.Load("mower\\grass");
    PlayMusic("mower", true, MusicVolume);
}

void MowerScreen::FinishGame()
{
    engine.Stop();
    ReleaseLawn();
    // std::exchange clears the member while handing its pointer over, so no pointer to a released
    // bitmap stays behind.
    bitmapCache.Release(std::exchange(icon, nullptr));
    straight.Release();
    left.Release();
    right.Release();
    boom.reset();
}

// Runs before each level load as well as at the end of the game. It drops the game's share of the
// mask, and OnCellOpens draws nothing while the lawn pointers are null.
void MowerScreen::ReleaseLawn()
{
    game.mask.reset();
    bitmapCache.Release(std::exchange(cutLawn, nullptr));
    bitmapCache.Release(std::exchange(uncutLawn, nullptr));
}

bool MowerScreen::HasLevel(int number) const { return MowerLevelExists(number); }

void MowerScreen::LoadLevel(int number)
{
    engine.Play(EngineVolume, 0.0, 1);
    ReleaseLawn();
    const MowerLevel data = LoadMowerLevel(number, carriedGrid);
    // Stored only once the level has been read and checked: if loading throws, the grid of the
    // last good level stays.
    carriedGrid = data.grid;
    auto mask = std::make_shared<const std::vector<uint8_t>>(LoadCollisionMask(data.collision));
    cutLawn = bitmapCache.Acquire(MowerLevelPicture(data.background).c_str());
    uncutLawn = bitmapCache.Acquire(MowerLevelPicture(data.foreground).c_str());
    game.StartLevel(data, std::move(mask), DrivingFor(Difficulty()));
}

void MowerScreen::NewAttempt()
{
    ShowLoading();
    engine.Play(EngineVolume, 0.0, 1);
    // Uses up one spare attempt. Starting from two, the first two wrecks lead here, leaving 1 and
    // then 0, and the third loses the level.
    --game.attemptsLeft;
    game.StartAttempt();
}

void MowerScreen::Restore()
{
    // The cache has read the uncut lawn afresh: open the cut cells in it again.
    for (int column = 0; column < game.grid.columns; ++column) {
        for (int row = 0; row < game.grid.rows; ++row) {
            // The grass value doubles as the inset: a cell at 9 gets its middle back up to 9
            // pixels from the edges, a cell at 0 the whole of it.
            if (game.grass[column][row] < Uncut) OnCellOpens(column, row, game.grass[column][row]);
        }
    }
}

void MowerScreen::OnEscape() { engine.Stop(); }

void MowerScreen::TickGame()
{
    if (game.EndingOver()) {
        EndOfAttempt();
        // A new attempt drives on in this tick; a level ended by the flow has been set up anew.
        if (!running || game.ending != 0 || game.startDelay > 0) return;
    }
    const MowerInput input { KeyDown(vk::Left) || mouseState.leftDown, KeyDown(vk::Right) || mouseState.rightDown };
    // The game calls back into this screen during the tick, through OnGrass, OnHit, OnWin and
    // OnCellOpens.
    game.Tick(input, *this);
    boom->Update();
}

void MowerScreen::EndOfAttempt()
{
    // The engine falls silent whatever the outcome; NewAttempt and LoadLevel start it again.
    engine.Stop();
    if (game.won) {
        game.attemptsLeft = 0;
        LevelWon();
        return;
    }
    if (game.attemptsLeft > 0) {
        NewAttempt();
        return;
    }
    LevelLost();
}

void MowerScreen::OnGrass() { grass.PlayOnce(); }

void MowerScreen::OnHit()
{
    hit.PlayOnce();
    boom->SetMode(BoomLostMode);
}

void MowerScreen::OnWin() { boom->SetMode(BoomWonMode); }

void MowerScreen::OnCellOpens(int column, int row, int inset)
{
    if (!cutLawn || !uncutLawn || !uncutLawn->GetSurface()) return;
    const LawnGrid& grid = game.grid;
    // As the inset counts down, the square grows from the middle. With cells of 40 pixels, column
    // 3, row 2 and inset 15 give 135 to 145 across and 95 to 105 down.
    const Rect cell { grid.cellWidth * column + inset, grid.cellHeight * row + inset, grid.cellWidth * (column + 1) - inset,
                      grid.cellHeight * (row + 1) - inset };
    // Small cells can have no middle left: at inset 15 a cell 30 pixels wide shrinks to nothing.
    if (cell.Empty()) return;
    {
        DrawTargetScope into(uncutLawn->GetSurface());
        // The same rectangle serves as source and destination, so both lawn pictures must line up
        // pixel for pixel.
        cutLawn->Draw(cell.left, cell.top, draw::Plain, &cell);
    }
    // Set after the inner block has ended the drawing into the lawn, so that the clip covers the
    // full screen again.
    display.SetClipRect(0, 0, MaskWidth, MaskHeight);
}

void MowerScreen::DrawGame()
{
    uncutLawn->Draw(0, 0, draw::Plain);
    const PictureChoice choice = ChoosePicture(game.heading, game.turn, game.animation);
    const PictureSet& set = choice.kind == MowerPicture::Straight ? straight : choice.kind == MowerPicture::Left ? left : right;
    int flags = draw::Keyed;
    if (choice.mirrorLeftRight) flags |= draw::MirrorLeftRight;
    if (choice.mirrorUpDown) flags |= draw::MirrorTopBottom;
    // The position names a point inside the picture, not its corner: at 320, 240 the picture is
    // drawn from 267, 186.
    set[choice.number]->Draw(static_cast<int>(game.x) - PictureX, static_cast<int>(game.y) - PictureY, flags);
    if (game.ending != 0) boom->Draw();
    for (int i = 0; i < game.attemptsLeft; ++i) {
        // Icons line up from the right edge inwards: if 20 pixels wide, the first stands at 615
        // and the second at 590.
        icon->Draw(MaskWidth - (icon->Width() + IconGap) * (i + 1), IconGap, draw::Keyed);
    }
}

std::unique_ptr<Screen> CreateMowerScreen(int difficulty) { return std::make_unique<MowerScreen>(difficulty); }
