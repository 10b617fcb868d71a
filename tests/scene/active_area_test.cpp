// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "scene/active_area.h"
#include "scene/geometry.h"
#include "shell/input.h"
#include "tests/scene/scene_fixture.h"

namespace {

// Corners go in in the order given, and that order is the outline's, so a list has to walk round
// the shape. An empty list gives an area without points, which the tables below use too. The
// caller owns the area.
std::unique_ptr<ActiveArea> MakeArea(const std::vector<ActiveArea::Point>& corners)
{
    auto area = std::make_unique<ActiveArea>();
    for (const auto& p : corners) area->AddPoint(p.x, p.y);
    return area;
}

// A "U": two arms joined at the top, open between them at the bottom.
const std::vector<ActiveArea::Point> UShape = { { 0, 0 }, { 30, 0 }, { 30, 30 }, { 20, 30 },
                                                { 20, 10 }, { 10, 10 }, { 10, 30 }, { 0, 30 } };

TEST(ActiveAreaTest, ContainsOnConcavePolygonsEdgesAndCorners)
{
    struct Case {
        const char* name;
        std::vector<ActiveArea::Point> corners;
        int x, y;
        bool inside;
    };
    // The slanted edge is the line x + y = 10: (5,5) lies on it, (6,5) is past it and (4,5) is
    // inside.
    const std::vector<ActiveArea::Point> triangle = { { 0, 0 }, { 10, 0 }, { 0, 10 } };
    // A point on an edge or corner counts as inside. Row y = 20 cuts the U's sides at x = 0, 10,
    // 20 and 30, so 5 and 25 are inside while 15 falls in the notch. The last triangle spans
    // 4294967295 each way, more than an int holds, so plain int differences of its corners would
    // overflow; its inside is y <= x, which (1000,0) meets.
    const Case cases[] = {
        { "inside the left arm", UShape, 5, 20, true },
        { "inside the right arm", UShape, 25, 20, true },
        { "in the notch between the arms", UShape, 15, 20, false },
        { "just below the notch's top edge", UShape, 15, 11, false },
        { "on the notch's top edge", UShape, 15, 10, true },
        { "on an inner vertical edge", UShape, 10, 20, true },
        { "on the other inner edge", UShape, 20, 20, true },
        { "on the outer right edge", UShape, 30, 15, true },
        { "one pixel right of it", UShape, 31, 15, false },
        { "on the top edge", UShape, 15, 0, true },
        { "on the bottom edge of an arm", UShape, 5, 30, true },
        { "on the open bottom between the arms", UShape, 15, 30, false },
        { "on a corner", UShape, 0, 0, true },
        { "left of a corner", UShape, -1, 0, false },
        { "below the shape", UShape, 5, 31, false },
        { "on a slanted edge", triangle, 5, 5, true },
        { "right of the slanted edge", triangle, 6, 5, false },
        { "left of the slanted edge", triangle, 4, 5, true },
        { "a single point: itself", { { 7, 7 } }, 7, 7, true },
        { "a single point: below", { { 7, 7 } }, 7, 8, false },
        { "a single point: beside", { { 7, 7 } }, 8, 7, false },
        { "no points", {}, 0, 0, false },
        { "corners at the ends of the int range", { { INT_MIN, INT_MIN }, { INT_MAX, INT_MIN }, { INT_MAX, INT_MAX } },
          1000, 0, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeArea(c.corners)->Contains(c.x, c.y), c.inside) << c.name;
    }
}

TEST(ActiveAreaTest, CentreIsTheMiddleOfTheBoundingBoxTruncated)
{
    struct Case {
        std::vector<ActiveArea::Point> corners;
        int x, y;
    };
    // Halves go to the lower number, also below zero: 10 and 31 give 20.5 and so 20, while -5 and
    // 0 give -2.5 and so -3, not -2. The centre need not be inside the area: the U's (15,15) lies
    // in its notch.
    const Case cases[] = {
        { {}, 0, 0 },
        { { { 10, 20 }, { 31, 5 } }, 20, 12 },
        { { { -5, -5 }, { 0, 0 } }, -3, -3 },
        { UShape, 15, 15 },
    };
    for (const Case& c : cases) {
        auto area = MakeArea(c.corners);
        EXPECT_EQ(area->CentreX(), c.x);
        EXPECT_EQ(area->CentreY(), c.y);
    }
}

TEST(ActiveAreaTest, RecordLinesAddPointsInFileOrder)
{
    ActiveArea area;
    // The first three lines are taken, a blank after the comma and a minus sign included. The
    // others add nothing: one number missing, no numbers, a key in the wrong case, no blank after
    // the colon, another key.
    for (const char* line : { "Point: 1,2", "Point: 3, 4", "Point: -5,6", "Point: 7", "Point: x,y", "point: 9,9",
                              "Point:10,10", "Pos: 1,1" }) {
        area.ReadLine(line);
    }
    // Stops the test on a wrong count, so the indexing below stays within the points.
    ASSERT_EQ(area.PointCount(), 3);
    EXPECT_EQ(area.Points()[0].x, 1);
    EXPECT_EQ(area.Points()[1].y, 4);
    EXPECT_EQ(area.Points()[2].x, -5);
}

TEST(ActiveAreaTest, MoveAlongPathStepsTowardTheNextCornerWithoutOvershooting)
{
    struct Case {
        const char* name;
        float x, y;
        int index;
        float speed;
        float endX, endY;
        int endIndex;
    };
    // The index is the last corner reached and changes only on arrival: from x = 95 a step of 10
    // would pass the corner at 100, so the move ends there and the index becomes 1. The sign of
    // the speed picks the next or the previous corner. Indexes wrap by four: INT_MAX counts as 3,
    // whose next corner is 0, and INT_MIN as 0, whose previous corner is 3.
    const Case cases[] = {
        { "forward along the first side", 0, 0, 0, 10, 10, 0, 0 },
        { "lands exactly on a near corner", 95, 0, 0, 10, 100, 0, 1 },
        { "backward wraps to the last corner", 0, 0, 0, -10, 0, 10, 0 },
        { "forward from the last corner wraps to the first", 0, 100, 3, 10, 0, 90, 3 },
        { "speed 0 heads for corner 0 and stands", 50, 50, 2, 0, 50, 50, 2 },
        { "speed 0 on corner 0 snaps to it", 0, 0, 2, 0, 0, 0, 0 },
        { "an index past the end wraps", 0, 0, INT_MAX, 5, 0, 0, 0 },
        { "an index below zero wraps", 0, 100, INT_MIN, -500, 0, 100, 3 },
    };
    const auto square = MakeArea({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        int index = c.index;
        square->MoveAlongPath(x, y, index, c.speed);
        EXPECT_FLOAT_EQ(x, c.endX) << c.name;
        EXPECT_FLOAT_EQ(y, c.endY) << c.name;
        EXPECT_EQ(index, c.endIndex) << c.name;
    }
}

TEST(ActiveAreaTest, AnAreaWithoutPointsNeitherReadsNorMoves)
{
    ActiveArea empty;
    float x = 3, y = 4;
    int index = 5;
    // With no corner to head for, the position and the index come back as they were; GetPoint
    // below overwrites its outputs with 0 instead.
    empty.MoveAlongPath(x, y, index, 10);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(index, 5);
    empty.GetPoint(0, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    const auto two = MakeArea({ { 1, 2 }, { 3, 4 } });
    // GetPoint clamps where MoveAlongPath wraps: 7 gives the last point and -1 the first. Wrapping
    // -1 over two points would give the last one, x = 3.
    two->GetPoint(7, x, y);
    EXPECT_EQ(x, 3);
    two->GetPoint(-1, x, y);
    EXPECT_EQ(x, 1);
}

TEST(ActiveAreaTest, UpdateSendsTickFirstThenEnterClickRightClickAndLeave)
{
    struct Step {
        int x, y;
        bool left, right;
        const char* events;
    };
    // The steps depend on their order, because Enter and Leave compare the mouse with where it was
    // the step before. The first step is outside without a Leave, as the mouse was never in. A
    // press in the step that leaves gives no Click, and the corner (10,10) already counts as
    // inside.
    const Step steps[] = {
        { 50, 50, false, false, "a Tick" },
        { 5, 5, true, false, "a Tick, a Enter, a Click" },
        { 6, 6, false, false, "a Tick" },
        { 6, 6, false, true, "a Tick, a RightClick" },
        { 6, 6, true, true, "a Tick, a Click, a RightClick" },
        { 50, 50, true, false, "a Tick, a Leave" },
        { 50, 50, false, false, "a Tick" },
        { 10, 10, false, false, "a Tick, a Enter" },
    };
    auto owned = MakeArea({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    ActiveArea& area = *owned;
    area.SetName("a");
    area.BindProc(HandlerLog::RecordProc);
    area.bForceUpdate = 1;
    // The mouse state is global: it is reset here against leftovers of earlier tests and again
    // after the loop, so that no later test starts with these positions and buttons.
    ResetInput();
    for (const Step& step : steps) {
        HandlerLog::Lines().clear();
        mouseState.x = step.x;
        mouseState.y = step.y;
        mouseState.leftPressed = step.left;
        mouseState.rightPressed = step.right;
        area.Update();
        EXPECT_EQ(HandlerLog::Joined(), step.events) << "at " << step.x << "," << step.y;
    }
    ResetInput();
}

TEST(GeometryTest, PointDistanceTruncatesAndPointInRectCountsEveryEdge)
{
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(0, 0, 1, 1), 1);
    EXPECT_EQ(PointDistance(3, 4, 0, 0), 5);
    // The true distance, 4294967295, does not fit an int, so the result stops at INT_MAX instead
    // of wrapping to a negative number.
    EXPECT_EQ(PointDistance(INT_MIN, 0, INT_MAX, 0), INT_MAX);

    // The last two numbers are the right and bottom edges, not a width and height: with a width of
    // 30, x = 31 would still be inside.
    const Rect rect { 10, 20, 30, 40 };
    struct Case {
        int x, y;
        bool inside;
    };
    for (Case c : { Case { 10, 20, true }, Case { 30, 40, true }, Case { 30, 20, true }, Case { 9, 30, false },
                    Case { 31, 30, false }, Case { 20, 19, false }, Case { 20, 41, false } }) {
        EXPECT_EQ(PointInRect(rect, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

} // namespace
