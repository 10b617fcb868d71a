// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "games/jigsaw/puzzle.h"
#include "games/kit/level_run.h"
#include "scene/target_size.h"

using namespace jigsaw;

namespace {

TEST(JigsawLayout, GridsAreCentredInTheirSpaces)
{
    struct Case {
        int level;
        int columns, rows, cellWidth, cellHeight;
        Rect board, tray;
    };
    const Case cases[] = {
        { 1, 2, 3, 192, 153, { 15, 9, 399, 468 }, { 421, 287, 613, 440 } },
        { 2, 3, 3, 128, 153, { 15, 9, 399, 468 }, { 453, 287, 581, 440 } },
        { 4, 4, 4, 96, 115, { 15, 8, 399, 468 }, { 469, 306, 565, 421 } },
        // The last level of the easiest run, and of the hardest.
        { 10, 7, 7, 54, 65, { 18, 11, 396, 466 }, { 490, 331, 544, 396 } },
        { 14, 9, 9, 42, 51, { 18, 9, 396, 468 }, { 496, 338, 538, 389 } },
        // The grid stops growing where a cell would get smaller than a small hand's target.
        { 30, 12, 14, 32, 32, { 15, 14, 399, 462 }, { 501, 347, 533, 379 } },
    };
    for (const Case& c : cases) {
        const Layout layout = Layout::ForLevel(c.level);
        const std::string where = "level " + std::to_string(c.level);
        EXPECT_EQ(layout.columns, c.columns) << where;
        EXPECT_EQ(layout.rows, c.rows) << where;
        EXPECT_EQ(layout.cellWidth, c.cellWidth) << where;
        EXPECT_EQ(layout.cellHeight, c.cellHeight) << where;
        EXPECT_EQ(layout.board.left, c.board.left) << where;
        EXPECT_EQ(layout.board.top, c.board.top) << where;
        EXPECT_EQ(layout.board.right, c.board.right) << where;
        EXPECT_EQ(layout.board.bottom, c.board.bottom) << where;
        EXPECT_EQ(layout.tray.left, c.tray.left) << where;
        EXPECT_EQ(layout.tray.top, c.tray.top) << where;
        EXPECT_EQ(layout.tray.right, c.tray.right) << where;
        EXPECT_EQ(layout.tray.bottom, c.tray.bottom) << where;
    }
}

TEST(JigsawLayout, CellsUnderThePointer)
{
    const Layout layout = Layout::ForGrid(5, 6);
    struct Case {
        int x, y, cell;
    };
    const Case cases[] = {
        { 17, 10, 0 },   { 92, 85, 0 },       { 93, 10, 1 },      { 17, 86, 5 },        { 396, 465, 29 },
        { 397, 466, -1 }, // the far edges belong to no cell
        { 16, 10, -1 },  { 17, 9, -1 },       { 500, 300, -1 },
    };
    for (const Case& c : cases) EXPECT_EQ(layout.CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
    const Rect source = layout.PieceSource(7);
    EXPECT_EQ(source.left, 2 * 76);
    EXPECT_EQ(source.top, 76);
    EXPECT_EQ(source.Width(), 76);
}

// Every level a run reaches, up to the last one from the hardest start, cuts pieces a small
// hand can drag and drop; the grid never gets coarser from one level to the next, and grows by
// one column or one row at a time.
TEST(JigsawLayout, EveryLevelsPiecesSuitASmallHand)
{
    Layout before = Layout::ForLevel(FirstLevelOfDifficulty(1));
    for (int level = FirstLevelOfDifficulty(1); level < FirstLevelOfDifficulty(3) + LevelCount; ++level) {
        const Layout layout = Layout::ForLevel(level);
        EXPECT_GE(layout.cellWidth, MinTargetSide) << "level " << level;
        EXPECT_GE(layout.cellHeight, MinTargetSide) << "level " << level;
        EXPECT_GE(layout.Cells(), before.Cells()) << "level " << level;
        EXPECT_LE(layout.columns + layout.rows - before.columns - before.rows, 1) << "level " << level;
        before = layout;
    }
}

TEST(JigsawPictures, EachSetUpTakesTheNextPictureAndNoneIsSkipped)
{
    PictureSequence pictures(12);
    EXPECT_EQ(pictures.Take(), 12); // the first level
    EXPECT_EQ(pictures.Take(), 13); // a click on the preview
    EXPECT_EQ(pictures.Current(), 13);
    EXPECT_EQ(pictures.Take(), 0); // the next level: a new picture, not the one shown
}

struct Recorder : PuzzleEvents {
    std::string log;
    void OnClick() override { log += "click "; }
    void OnComplete() override { log += "complete "; }
};

class PuzzleTest : public ::testing::Test {
protected:
    // Level 1 (2 by 3) with the tray always starting its search at piece `start`.
    void SetUpLevelOne(int start = 0)
    {
        puzzle.random = [this] { return trayStart; };
        trayStart = start;
        puzzle.SetUp(2, 3);
    }

    int CentreX(int cell) const { return puzzle.layout.CellX(cell) + 10; }
    int CentreY(int cell) const { return puzzle.layout.CellY(cell) + 10; }
    int TrayX() const { return puzzle.layout.tray.left + 5; }
    int TrayY() const { return puzzle.layout.tray.top + 5; }

    PuzzleOutcome Click(int x, int y) { return puzzle.Tick({ x, y, true, false }, events); }
    void RightClick(int x, int y) { puzzle.Tick({ x, y, false, true }, events); }
    void Move(int x, int y) { puzzle.Tick({ x, y, false, false }, events); }

    // Drops the tray piece into a cell.
    void Place(int cell)
    {
        Click(TrayX(), TrayY());
        Click(CentreX(cell), CentreY(cell));
    }

    Puzzle puzzle;
    Recorder events;
    int trayStart = 0;
};

TEST_F(PuzzleTest, ANewGridHasEveryPieceOffTheBoardAndOneInTheTray)
{
    SetUpLevelOne(4);
    ASSERT_EQ(puzzle.pieces.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(puzzle.OnBoard(i));
    EXPECT_EQ(puzzle.trayPiece, 4);
    EXPECT_EQ(puzzle.pieces[4].x, puzzle.layout.tray.left);
    EXPECT_EQ(puzzle.pieces[4].y, puzzle.layout.tray.top);
    EXPECT_EQ(puzzle.draggedPiece, -1);
    EXPECT_FALSE(puzzle.complete);
}

TEST_F(PuzzleTest, TrayPiecesGoOntoTheBoardUntilThePictureIsComplete)
{
    SetUpLevelOne(0);
    for (int cell = 0; cell < 6; ++cell) {
        const int piece = puzzle.trayPiece;
        ASSERT_GE(piece, 0);
        Place(piece);
        EXPECT_EQ(puzzle.pieces[piece].cell, piece);
        EXPECT_EQ(puzzle.pieces[piece].x, puzzle.layout.CellX(piece));
        EXPECT_EQ(puzzle.pieces[piece].y, puzzle.layout.CellY(piece));
    }
    EXPECT_EQ(puzzle.trayPiece, -1) << "the last piece leaves the tray empty";
    EXPECT_TRUE(puzzle.complete);
    EXPECT_EQ(events.log.find("complete"), events.log.size() - 9);
}

TEST_F(PuzzleTest, DroppingSwapsWithThePieceInTheWay)
{
    struct Case {
        const char* name;
        int from, to;            // board cells (from holds piece 0, to holds piece 1 or nothing)
        bool occupied;
        int cell0, cell1;        // where pieces 0 and 1 lie afterwards
    };
    const Case cases[] = {
        { "onto its own cell", 2, 2, true, 2, 3 },
        { "onto another piece", 2, 3, true, 3, 2 },
        { "onto an empty cell", 2, 5, false, 5, OffBoard },
    };
    for (const Case& c : cases) {
        SetUpLevelOne(0);
        Place(2); // piece 0 into cell 2
        ASSERT_EQ(puzzle.pieces[0].cell, 2) << c.name;
        ASSERT_EQ(puzzle.trayPiece, 1) << c.name;
        if (c.occupied) Place(3); // piece 1 into cell 3
        Click(CentreX(c.from), CentreY(c.from));
        ASSERT_EQ(puzzle.draggedPiece, 0) << c.name;
        Click(CentreX(c.to), CentreY(c.to));
        EXPECT_EQ(puzzle.draggedPiece, -1) << c.name;
        EXPECT_EQ(puzzle.pieces[0].cell, c.cell0) << c.name;
        EXPECT_EQ(puzzle.pieces[1].cell, c.cell1) << c.name;
        if (c.occupied && c.from != c.to) {
            EXPECT_EQ(puzzle.pieces[1].x, puzzle.layout.CellX(c.from)) << c.name;
            EXPECT_EQ(puzzle.pieces[1].y, puzzle.layout.CellY(c.from)) << c.name;
        }
    }
}

TEST_F(PuzzleTest, TheTrayPieceSwapsIntoTheTrayAndABoardPieceCanGoBackThere)
{
    SetUpLevelOne(0);
    Place(3); // piece 0 into cell 3
    ASSERT_EQ(puzzle.trayPiece, 1);
    // The tray piece dropped onto piece 0: piece 0 waits in the tray now.
    Place(3);
    EXPECT_EQ(puzzle.pieces[1].cell, 3);
    EXPECT_EQ(puzzle.trayPiece, 0);
    EXPECT_FALSE(puzzle.OnBoard(0));
    EXPECT_EQ(puzzle.pieces[0].x, puzzle.layout.tray.left);
    // Piece 1 back into the tray: it waits there, piece 0 is hidden until chosen again.
    Click(CentreX(3), CentreY(3));
    Click(TrayX(), TrayY());
    EXPECT_EQ(puzzle.trayPiece, 1);
    EXPECT_FALSE(puzzle.OnBoard(1));
    EXPECT_FALSE(puzzle.Visible(0));
    EXPECT_TRUE(puzzle.Visible(1));
    EXPECT_EQ(puzzle.PieceInCell(3), -1);
}

TEST_F(PuzzleTest, APieceDroppedBesideTheBoardFollowsTheMouseAndTheRightButtonReturnsIt)
{
    SetUpLevelOne(0);
    Place(4);
    Click(CentreX(4), CentreY(4));
    Move(500, 100);
    EXPECT_EQ(puzzle.pieces[0].x, 500 - 96);
    EXPECT_EQ(puzzle.pieces[0].y, 100 - 76);
    Click(450, 460); // neither board nor tray
    EXPECT_EQ(puzzle.draggedPiece, 0);
    RightClick(450, 460);
    EXPECT_EQ(puzzle.draggedPiece, -1);
    EXPECT_EQ(puzzle.pieces[0].cell, 4);
    EXPECT_EQ(puzzle.pieces[0].x, puzzle.layout.CellX(4));
    EXPECT_EQ(puzzle.pieces[0].y, puzzle.layout.CellY(4));
}

TEST_F(PuzzleTest, ClicksOnNothingAndThePreview)
{
    SetUpLevelOne(0);
    events.log.clear();
    Click(CentreX(1), CentreY(1)); // an empty cell: nothing to drag
    EXPECT_EQ(puzzle.draggedPiece, -1);
    EXPECT_EQ(events.log, "click ");
    EXPECT_EQ(Click(PreviewArea.left, PreviewArea.top), PuzzleOutcome::NextPicture);
    // While dragging, the preview is just a place beside the board.
    Click(TrayX(), TrayY());
    EXPECT_EQ(Click(500, 100), PuzzleOutcome::Playing);
    EXPECT_EQ(puzzle.draggedPiece, 0);
}

} // namespace
