// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/jigsaw/jigsaw_screen.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "audio/music_player.h"
#include "games/kit/level_run.h"
#include "graphics/bitmap_cache.h"
#include "graphics/display.h"
#include "graphics/shapes.h"
#include "platform/virtual_keys.h"
#include "shell/input.h"

using namespace jigsaw;

namespace {

// Runs the jigsaw as a minigame: the mouse goes through the drag helper into the puzzle's rules,
// and the puzzle's state is drawn from there. A new level and a click on the preview both pass
// through SetUpGrid(), which changes the picture and the grid together. The puzzle reports back
// through OnClick() and OnComplete(), which play the sounds and show the banner. Once it is
// complete, ticks only wait for a press before the level is won.
constexpr int MusicVolume = 100;

MinigameRules JigsawRules()
{
    return MinigameRules {
        .mapPiece = JigsawScreen::MapPiece,
        .awardLevel = 3,
        .pausable = false,
    };
}

} // namespace

// The first picture is random and the rest follow in turn: a random number of 17 gives 17 % 14 =
// 3, so the first grid shows picture 3.
JigsawScreen::JigsawScreen(int difficulty)
    : MinigameScreen(JigsawRules(), difficulty), pictures(std::rand() % PictureCount)
{
    SetFirstLevel(FirstLevelOfDifficulty(difficulty));
}

void JigsawScreen::BeginGame()
{
    background = bitmapCache.Acquire("jigsaw\\bkg");
    clickSound.Load("click2");
    completeSound.Load("complete");
    PlayMusic("jigsaw", true, MusicVolume);
}

void JigsawScreen::FinishGame()
{
    bitmapCache.Release(std::exchange(background, nullptr));
    picture.Destroy();
    puzzle.pieces.clear();
}

// The run is ten levels long wherever it starts: from first level 4 it covers 4 to 13.
bool JigsawScreen::HasLevel(int number) const { return number >= FirstLevel() && number < FirstLevel() + LevelCount; }

void JigsawScreen::LoadLevel(int number)
{
    const Layout layout = Layout::ForLevel(number);
    SetUpGrid(layout.columns, layout.rows);
}

void JigsawScreen::SetUpGrid(int columns, int rows)
{
    // The order matters: PreparePicture() reads the current picture's number, set by Take(), and
    // the board's size, set by SetUp().
    pictures.Take();
    puzzle.SetUp(columns, rows);
    PreparePicture();
}

void JigsawScreen::PreparePicture()
{
    // Restore() leads here too, and Current() is -1 until the first Take(), so there may be
    // nothing to paint yet.
    if (!background || pictures.Current() < 0) return;
    char name[32];
    // Pictures count from 0 but their files from 1: picture 0 is jig01 and picture 13 is jig14.
    std::snprintf(name, sizeof name, "jigsaw\\jig%02d", pictures.Current() + 1);
    picture.Load(name);
    // At the board's exact size, the rectangles of PieceSource() can be cut from the picture
    // without further scaling.
    picture.Resize(puzzle.layout.board.Width(), puzzle.layout.board.Height());
    DrawTargetScope into(background->GetSurface());
    picture.DrawStretched(PreviewArea.left, PreviewArea.top, PreviewArea.Width(), PreviewArea.Height());
}

void JigsawScreen::Restore() { PreparePicture(); }

void JigsawScreen::TickGame()
{
    if (puzzle.complete) {
        if (mouseState.leftPressed || mouseState.rightPressed || KeyPressed(vk::Space)) {
            // Cleared before LevelWon(), so the next tick does not report the same win again.
            puzzle.complete = false;
            LevelWon();
        }
        return;
    }
    // Whether a piece is held is asked before the puzzle's tick changes it. The end of a drag then
    // enters the puzzle as a left press.
    const bool dropped = dropOnRelease.Update(mouseState, puzzle.draggedPiece >= 0);
    const PuzzleInput input { mouseState.x, mouseState.y, mouseState.leftPressed || dropped, mouseState.rightPressed };
    if (puzzle.Tick(input, *this) == PuzzleOutcome::NextPicture) {
        // The sizes are passed by value, so they survive SetUp() replacing the layout they came
        // from.
        SetUpGrid(puzzle.layout.columns, puzzle.layout.rows);
    }
}

void JigsawScreen::OnClick() { clickSound.PlayOnce(); }

void JigsawScreen::OnComplete()
{
    completeSound.PlayOnce();
    Banner().ShowDone();
}

void JigsawScreen::DrawGame()
{
    background->Draw(0, 0, draw::Plain);
    const Layout& layout = puzzle.layout;
    const Rect& board = layout.board;
    const uint16_t lineColor = display.PackColor(88, 88, 141);
    // Only the inner lines are drawn: three rows need two, at one and two cell heights below the
    // top.
    for (int k = 1; k < layout.rows; ++k) {
        const int y = board.top + k * layout.cellHeight;
        DrawLine(board.left, y, board.right, y, lineColor);
    }
    for (int k = 1; k < layout.columns; ++k) {
        const int x = board.left + k * layout.cellWidth;
        DrawLine(x, board.top, x, board.bottom, lineColor);
    }
    // The finished picture stands alone: the little one goes dark.
    if (puzzle.complete) FillRect(PreviewArea, display.PackColor(0, 0, 0));
    const int count = static_cast<int>(puzzle.pieces.size());
    for (int i = 0; i < count; ++i) {
        if (i == puzzle.draggedPiece || !puzzle.Visible(i)) continue;
        const Rect source = layout.PieceSource(i);
        picture.Draw(puzzle.pieces[i].x, puzzle.pieces[i].y, draw::Plain, &source);
    }
    if (puzzle.draggedPiece >= 0) {
        const Rect source = layout.PieceSource(puzzle.draggedPiece);
        picture.Draw(puzzle.pieces[puzzle.draggedPiece].x, puzzle.pieces[puzzle.draggedPiece].y, draw::Plain, &source);
    }
}

std::unique_ptr<Screen> CreateJigsawScreen(int difficulty) { return std::make_unique<JigsawScreen>(difficulty); }
