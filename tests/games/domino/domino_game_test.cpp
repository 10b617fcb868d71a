// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/domino/domino_game.h"
#include "scene/target_size.h"

using namespace domino;

namespace {

// A road piece is dropped on a cell: one a small hand can hit.
static_assert(CellSize >= MinTargetSide);

// One piece to lay: its type and its cell. For a piece of two cells this is the left or the upper
// one, so { 4, 6, 0 } lies on columns 6 and 7, and { 5, 7, 0 } on rows 0 and 1.
struct Placed {
    int type;
    int column;
    int row;
};

// Builds a level by hand, without a level file. A piece's index in the vector is also the number
// that its cells hold and that `dragged` and the events name, so the order of `pieces` matters to
// the expectations. Nothing here tests whether a piece fits: the caller must give cells on the
// grid that do not overlap.
DominoLevel Site(const std::vector<Placed>& pieces, const std::vector<std::pair<int, int>>& blocked = {})
{
    DominoLevel level;
    for (auto [column, row] : blocked) level.At(column, row) = BlockedCell;
    for (const Placed& p : pieces) {
        Piece piece;
        piece.type = p.type;
        piece.column = p.column;
        piece.row = p.row;
        // The first column alone decides the state, so a piece counts as lying in the tray when
        // its left cell does.
        piece.state = p.column < TrayColumns ? InTray : OnSite;
        level.pieces.push_back(piece);
        // The piece has just been appended, so its index is the size less one.
        level.Mark(piece, static_cast<int>(level.pieces.size()) - 1);
    }
    return level;
}

// A straight road down one column with vertical pieces, from row `from` to the bottom.
using P = std::vector<Placed>;

std::vector<Placed> Straight(int column, int from)
{
    std::vector<Placed> pieces;
    // A piece needs two rows, hence `row + 1`. With 12 rows, a start at 0 or 2 fills the column
    // down to row 11, but a start at 1 gives rows 1 to 10 and leaves row 11 open. The cases that
    // expect an end at row 10 rely on that.
    for (int row = from; row + 1 < Rows; row += 2) pieces.push_back({ 5, column, row });
    return pieces;
}

// Joins two lists so that a case can put bends in front of a straight run. The left operand has to
// be spelled P { ... }, because a bare braced list cannot be an operand of +. The pieces of `a`
// keep their indices and those of `b` follow.
std::vector<Placed> operator+(std::vector<Placed> a, const std::vector<Placed>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the events into one string in the order they arrive, each followed by a space. The string
// is never cleared, so a later expectation repeats everything from before, and an unwanted event
// shows up as extra text.
struct Recorder : DominoEvents {
    void OnPickUp(int piece) override { said += "up" + std::to_string(piece) + " "; }
    void OnDropInTray(int piece) override { said += "tray" + std::to_string(piece) + " "; }
    void OnDropOnSite(int piece) override { said += "site" + std::to_string(piece) + " "; }
    void OnComplete() override { said += "complete "; }
    void OnLeave() override { said += "leave "; }
    std::string said;
};

// Input for one tick with the left button clicked and the right one not. Tests pass it in
// successive ticks without a release between them, and each one counts as a click of its own.
DominoInput Click(int x, int y) { return DominoInput { x, y, true, false }; }

} // namespace

// Each case lays pieces and tells where the road ends: complete, or the last good cell.
TEST(DominoRoadTest, FollowsEveryPieceFromEverySide)
{
    // Read a case by walking from row 0. In "up and over", type 5 leads down to (5, 2), type 2
    // turns right, type 3 at (6, 2) is entered from the left and turns up, type 0 at (6, 1) turns
    // right, type 1 at (7, 1) turns down, and the straight run from row 2 reaches the bottom.
    const struct {
        const char* name;
        std::vector<Placed> pieces;
        std::vector<std::pair<int, int>> blocked;
        bool complete;
        // The pair -1, -1 means that no road starts at all. In the complete cases the 0, 0 is
        // filler that nothing compares.
        int endColumn, endRow;
    } cases[] = {
        { "empty site", {}, {}, false, -1, -1 },
        { "no piece open to the top", { { 0, 5, 0 }, { 4, 6, 0 } }, {}, false, -1, -1 },
        { "a tray piece is no start", { { 5, 3, 0 } }, {}, false, -1, -1 },
        { "type 5 from above, straight down", Straight(4, 0), {}, true, 0, 0 },
        { "type 5 stops at a gap", { { 5, 7, 0 }, { 5, 7, 3 } }, {}, false, 7, 1 },
        { "type 5 into a blocked cell", { { 5, 7, 0 } }, { { 7, 2 } }, false, 7, 1 },
        { "type 2 from above goes right", { { 2, 5, 0 } }, {}, false, 5, 0 },
        { "type 3 from above goes left, off the site", { { 3, 4, 0 } }, {}, false, 4, 0 },
        { "type 3 into a piece in the tray", { { 3, 4, 0 }, { 0, 3, 0 } }, {}, false, 4, 0 },
        { "type 2, type 1 from the left goes down", P { { 2, 5, 0 }, { 1, 6, 0 } } + Straight(6, 1), {}, false, 6, 10 },
        { "type 3, type 0 from the right goes down", P { { 3, 5, 0 }, { 0, 4, 0 } } + Straight(4, 1), {}, false, 4, 10 },
        { "type 4 from the left moves two right", { { 2, 5, 0 }, { 4, 6, 0 }, { 1, 8, 0 }, { 5, 8, 1 } }, {}, false, 8, 2 },
        { "type 4 from the right moves two left", { { 3, 9, 0 }, { 4, 7, 0 }, { 0, 6, 0 } }, {}, false, 6, 0 },
        { "type 4 end: the cell the road leaves by", { { 3, 9, 0 }, { 4, 7, 0 } }, {}, false, 7, 0 },
        { "a wrong side stops the road", { { 2, 5, 0 }, { 0, 6, 0 } }, {}, false, 5, 0 },
        // Down, right, up, right, down.
        { "up and over", P { { 5, 5, 0 }, { 2, 5, 2 }, { 3, 6, 2 }, { 0, 6, 1 }, { 1, 7, 1 } } + Straight(7, 2), {}, true, 0, 0 },
        { "type 2 from the right goes up, type 1 from below goes left", { { 5, 7, 0 }, { 3, 7, 2 }, { 2, 6, 2 }, { 1, 6, 1 }, { 0, 5, 1 } }, {}, false, 5, 1 },
        { "type 5 from below moves two up", { { 2, 4, 0 }, { 1, 5, 0 }, { 5, 5, 1 }, { 2, 5, 3 }, { 3, 6, 3 }, { 5, 6, 1 }, { 0, 6, 0 } }, {}, false, 6, 0 },
        { "only the first start column is followed", P { { 2, 5, 0 } } + Straight(9, 0), {}, false, 5, 0 },
        { "verticals to the bottom", { { 5, 4, 0 }, { 5, 4, 2 }, { 5, 4, 4 }, { 5, 4, 6 }, { 5, 4, 8 }, { 5, 4, 10 } }, {}, true, 0, 0 },
        { "a one-cell bend on row 11 leaves the site", { { 5, 4, 0 }, { 5, 4, 2 }, { 5, 4, 4 }, { 5, 4, 6 }, { 5, 4, 8 }, { 2, 4, 10 }, { 1, 5, 10 }, { 3, 5, 11 }, { 0, 4, 11 } }, {}, true, 0, 0 },
    };
    for (const auto& c : cases) {
        const Road road = FollowRoad(Site(c.pieces, c.blocked));
        EXPECT_EQ(road.complete, c.complete) << c.name;
        // Only an open road has an end cell to compare.
        if (!c.complete) {
            EXPECT_EQ(road.endColumn, c.endColumn) << c.name;
            EXPECT_EQ(road.endRow, c.endRow) << c.name;
        }
    }
}

TEST(DominoGameTest, PicksUpAndLaysDownPieces)
{
    DominoGame game;
    // Piece 0 is horizontal on (0, 0) and (1, 0), piece 1 is a single cell at (0, 1), and piece 2
    // is vertical on (8, 4) and (8, 5).
    game.Start(Site({ { 4, 0, 0 }, { 0, 0, 1 }, { 5, 8, 4 } }, { { 9, 9 } }));
    Recorder events;

    game.Tick(Click(50, 10), events);
    ASSERT_EQ(game.dragged, 0) << "the right cell of a long piece picks it up";
    EXPECT_EQ(game.level.pieces[0].state, Dragged);
    // Picking up must free both cells, not just the one clicked; otherwise the piece would go on
    // blocking the place it left.
    EXPECT_EQ(game.level.At(0, 0), EmptyCell);
    EXPECT_EQ(game.level.At(1, 0), EmptyCell);

    // Drops that fail keep the piece at the mouse.
    const struct {
        const char* name;
        // Cells are 40 wide and a long piece hangs centred at the mouse, so its left cell is the
        // one 20 to the left of the pointer. At x = 630 that is 610, column 15, and the right half
        // would need column 16, which does not exist. At x = 160 it is 140, column 3, with the
        // right half on the site.
        int x, y;
    } refused[] = {
        { "onto a piece", 340, 170 },
        { "onto a blocked cell", 380, 370 },
        { "across the tray's edge", 160, 20 },
        { "off the right edge", 630, 20 },
        { "off the bottom", 300, 490 },
    };
    for (const auto& r : refused) {
        game.Tick(Click(r.x, r.y), events);
        EXPECT_EQ(game.dragged, 0) << r.name;
    }
    // A refused drop raises no event.
    EXPECT_EQ(events.said, "up0 ");

    // With the mouse on a cell boundary, the long piece lies on both sides of it.
    game.Tick(Click(280, 100), events);
    EXPECT_EQ(game.dragged, -1);
    // The cells hold the piece's index, 0, and not its type, 4. From x = 280 the left cell is at
    // 260, which is column 6.
    EXPECT_EQ(game.level.At(6, 2), 0);
    EXPECT_EQ(game.level.At(7, 2), 0);
    EXPECT_EQ(game.level.pieces[0].state, OnSite);

    // A vertical piece hangs centred too; it can be put back into the tray.
    game.Tick(Click(330, 200), events);
    EXPECT_EQ(game.dragged, 2) << "pieces placed by the level file can be picked up";
    // The same centring works vertically: y = 400 less 20 is 380, row 9, so the piece takes rows 9
    // and 10.
    game.Tick(Click(100, 400), events);
    EXPECT_EQ(game.level.At(2, 9), 2);
    EXPECT_EQ(game.level.At(2, 10), 2);
    EXPECT_EQ(game.level.pieces[2].state, InTray);
    EXPECT_EQ(events.said, "up0 site0 up2 tray2 ");

    // Empty and blocked cells and points off the frame pick nothing up.
    for (auto [x, y] : std::vector<std::pair<int, int>> { { 500, 400 }, { 380, 370 }, { -1, 20 }, { 20, -41 }, { 640, 20 }, { 20, 480 }, { 100000, 100000 } }) {
        // The frame is 640 by 480, so x = 640 and y = 480 are the first positions past the last
        // column and row.
        game.Tick(Click(x, y), events);
        EXPECT_EQ(game.dragged, -1) << x << "," << y;
    }
}

TEST(DominoGameTest, TheLastPieceCompletesTheRoadInItsTickAndAClickEndsTheLevel)
{
    DominoGame game;
    // Row 10 and 11 of column 4 are missing: the tray's vertical piece closes the road.
    game.Start(Site({ { 5, 0, 0 }, { 0, 1, 0 }, { 5, 4, 0 }, { 5, 4, 2 }, { 5, 4, 4 }, { 5, 4, 6 }, { 5, 4, 8 } }));
    Recorder events;
    EXPECT_EQ(game.Tick(DominoInput {}, events), DominoOutcome::Playing);
    EXPECT_EQ(game.state, DominoGame::Playing);
    // The five straights cover rows 0 to 9, so the open road ends at row 9.
    EXPECT_EQ(game.road.endColumn, 4);
    EXPECT_EQ(game.road.endRow, 9);

    game.Tick(Click(20, 20), events);
    // The y of 440 is the boundary between rows 10 and 11, so the vertical piece fills exactly the
    // two missing cells. The completion is expected from this same tick, with no idle tick after
    // it.
    game.Tick(Click(180, 440), events);
    EXPECT_EQ(game.state, DominoGame::RoadDone);
    EXPECT_EQ(events.said, "up0 site0 complete ");
    // Once the road is complete there is no open end, and the column goes back to -1.
    EXPECT_EQ(game.road.endColumn, -1);

    // Now a click ends the level instead of picking up, and the level ends at the next tick.
    EXPECT_EQ(game.Tick(Click(60, 20), events), DominoOutcome::Playing);
    // The click was on (1, 0), where the tray still has piece 1, so while playing it would have
    // picked that piece up.
    EXPECT_EQ(game.dragged, -1);
    EXPECT_EQ(game.state, DominoGame::Leaving);
    EXPECT_EQ(game.Tick(DominoInput {}, events), DominoOutcome::LevelEnds);
    EXPECT_EQ(events.said, "up0 site0 complete leave ");

    // The right button ends it too.
    game.Start(Site(Straight(10, 0)));
    // No drop is needed: an idle tick is enough to find the road complete.
    game.Tick(DominoInput {}, events);
    EXPECT_EQ(game.state, DominoGame::RoadDone) << "a road laid by the level file is won at once";
    game.Tick(DominoInput { 0, 0, false, true }, events);
    EXPECT_EQ(game.Tick(DominoInput {}, events), DominoOutcome::LevelEnds);
}
