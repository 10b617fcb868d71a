// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/train/train_game.h"
#include "scene/active_area.h"
#include "base/exception.h"

using namespace train;

namespace {

// Drives TrainGame tick by tick without a screen: movement, redirections, cargo, clicks on
// switches and levels that cannot start. A test builds Tracks, fills a TrainLevel through Switch
// and Mode, calls Start, and then calls Tick with mouse input and a Recorder that turns the events
// into one string to compare. The game keeps pointers to the loops in Tracks, so these must
// outlive it. The expected numbers rest on sides of 100 pixels and a speed of 4 pixels a tick,
// which makes 25 ticks from one point to the next.
class Recorder : public TrainEvents {
public:
    void OnCargo(int slot) override { log += "cargo" + std::to_string(slot) + " "; }
    void OnSwitch(int index) override { log += "switch" + std::to_string(index) + " "; }
    std::string log;
};

// Two square loops side by side: track 1 from (100,100) clockwise, track 2 from (300,100).
struct Tracks {
    // The set holds the addresses of this object's own loops, so a copied Tracks would still point
    // into the object it was copied from.
    Tracks()
    {
        for (auto [x, y] : { std::pair{ 100, 100 }, { 200, 100 }, { 200, 200 }, { 100, 200 } }) one.AddPoint(x, y);
        for (auto [x, y] : { std::pair{ 300, 100 }, { 400, 100 }, { 400, 200 }, { 300, 200 } }) two.AddPoint(x, y);
        set.Add(1, &one);
        set.Add(2, &two);
    }
    // Points count from 0 at the upper left: on track 1, point 1 is (200,100), point 2 (200,200)
    // and point 3 (100,200). Rising numbers are the forward direction, with positive speed.
    ActiveArea one, two;
    TrackSet set;
};

TrainSwitch Switch(int x, int y, std::vector<SwitchMode> modes)
{
    // currentMode keeps its default, so a switch starts in the first of its modes.
    TrainSwitch s;
    s.x = x;
    s.y = y;
    s.modes = std::move(modes);
    return s;
}

SwitchMode Mode(const char* picture, std::vector<Redirection> redirections = {})
{
    SwitchMode mode;
    mode.picture = picture;
    // Every mode is 50 by 50 pixels, even one without a picture; the click tests count on this
    // size.
    mode.width = mode.height = 50;
    mode.redirections = std::move(redirections);
    return mode;
}

// Runs until the locomotive reaches a point it was not on, at most `limit` ticks.
void RunToNextPoint(TrainGame& game, TrainEvents& events, int limit = 100)
{
    const int start = game.pointIndex;
    const ActiveArea* area = game.currentArea;
    // Both the point and the area are watched, since a redirection from point 0 of track 1 to
    // point 0 of track 2 leaves the index as it was. The default limit of 100 ticks is enough for
    // four sides.
    for (int tick = 0; tick < limit && game.pointIndex == start && game.currentArea == area; ++tick) game.Tick({}, events);
}

// Gives the message with which Start refuses the level, or an empty string when it accepts it.
std::string StartError(TrainLevel level, const TrackSet& tracks)
{
    try {
        TrainGame game;
        game.Start(std::move(level), tracks);
    } catch (const Exception& error) {
        return error.Text();
    }
    return "";
}

} // namespace

TEST(TrainGameTest, HeadingFramesTurnInStepsOf15Degrees)
{
    // Heading 0 points left and the numbers go on through down (6), right (12) and up (18), 24 in
    // all. Directions round to the nearest step, so the border lies at 7.5 degrees: 1.2 down on 10
    // left is about 6.8 degrees and stays 0, 1.4 is about 8 degrees and gives 1. The same slope
    // upwards wraps round to 23.
    struct Case {
        float dx, dy;
        int heading;
    } cases[] = {
        { -10, 0, 0 }, { 0, 10, 6 }, { 10, 0, 12 }, { 0, -10, 18 },
        { 10, 10, 9 }, { -10, -10, 21 }, { -10, 1.2f, 0 }, { -10, 1.4f, 1 }, { -10, -1.4f, 23 },
    };
    for (const Case& c : cases) EXPECT_EQ(HeadingIndex(50, 50, 50 + c.dx, 50 + c.dy), c.heading) << c.dx << "," << c.dy;
}

TEST(TrainGameTest, StartsOnPointZeroOfTrackOneHeadingForPointOne)
{
    Tracks tracks;
    TrainGame game;
    game.rememberedIndex = 3; // left over from a level before
    game.Start({}, tracks.set);
    EXPECT_EQ(game.rememberedIndex, -1);
    EXPECT_FLOAT_EQ(game.x, 100);
    EXPECT_FLOAT_EQ(game.y, 100);
    Recorder events;
    game.Tick({}, events);
    // Start only puts the locomotive on the point; the first tick already moves it a full step to
    // the right.
    EXPECT_FLOAT_EQ(game.x, 104);
    EXPECT_EQ(game.headingFrameBase, 12 * FramesPerHeading);
}

TEST(TrainGameTest, SnapsOntoAPointWithinOneStep)
{
    Tracks tracks;
    TrainGame game;
    game.Start({}, tracks.set);
    Recorder events;
    // 24 steps of 4 pixels lead from 100 to 196. The point is then exactly one step away but not
    // reached, so pointIndex still names the point left behind.
    for (int tick = 0; tick < 24; ++tick) game.Tick({}, events);
    EXPECT_FLOAT_EQ(game.x, 196);
    EXPECT_EQ(game.pointIndex, 0);
    game.Tick({}, events);
    EXPECT_FLOAT_EQ(game.x, 200);
    EXPECT_EQ(game.pointIndex, 1);
    // The picture turns on the tick after the corner is reached, when the locomotive sets off for
    // point 2.
    game.Tick({}, events);
    EXPECT_EQ(game.headingFrameBase, 6 * FramesPerHeading) << "then down the right side";
}

TEST(TrainGameTest, RedirectionsMoveTurnOrLeaveTheLocomotive)
{
    struct Case {
        const char* name;
        Redirection redirection;
        int area;
        float x, y;
        float speed;
    } cases[] = {
        { "onto track 2 forwards", { 1, 0, 1, 2, 0, 1 }, 2, 300, 100, 4 },
        { "onto track 2 backwards", { 1, 0, 1, 2, 0, 3 }, 2, 300, 100, -4 },
        { "the short way round wins", { 1, 0, 1, 2, 1, 0 }, 2, 400, 100, -4 },
        { "turn back", { 1, 0, 1, 0, 0, 0 }, 1, 200, 100, -4 },
        { "other point: nothing", { 1, 0, 2, 2, 0, 1 }, 1, 200, 100, 4 },
        { "other previous point: nothing", { 1, 2, 1, 2, 0, 1 }, 1, 200, 100, 4 },
        { "missing from area: nothing", { 7, 0, 1, 2, 0, 1 }, 1, 200, 100, 4 },
    };
    for (const Case& c : cases) {
        Tracks tracks;
        TrainLevel level;
        level.switches.push_back(Switch(0, 0, { Mode("a", { c.redirection }) }));
        TrainGame game;
        game.Start(level, tracks.set);
        Recorder events;
        RunToNextPoint(game, events);
        EXPECT_EQ(game.currentArea, c.area == 1 ? &tracks.one : &tracks.two) << c.name;
        EXPECT_FLOAT_EQ(game.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(game.y, c.y) << c.name;
        EXPECT_FLOAT_EQ(game.speed, c.speed) << c.name;
    }
}

TEST(TrainGameTest, TurnedLocomotiveRunsBackOverThePointItCameFrom)
{
    Tracks tracks;
    TrainLevel level;
    level.switches.push_back(Switch(0, 0, { Mode("a", { { 1, 0, 1, 0, 0, 0 } }) }));
    TrainGame game;
    game.Start(level, tracks.set);
    Recorder events;
    RunToNextPoint(game, events);
    ASSERT_EQ(game.pointIndex, 1);
    RunToNextPoint(game, events);
    EXPECT_EQ(game.pointIndex, 0);
    // Going backwards the index wraps from 0 to 3. The redirection stays silent at point 0, as it
    // asks for point 1.
    RunToNextPoint(game, events);
    EXPECT_EQ(game.pointIndex, 3) << "and on round the loop backwards";
}

TEST(TrainGameTest, PicksUpCargoItPassesAndWinsWithTheLast)
{
    struct Case {
        const char* name;
        std::vector<CargoSlot> cargo;
        const char* events;
        TrainOutcome outcome;
        int ticks;
    } cases[] = {
        { "two on track points", { { true, 200, 100 }, { true, 200, 200 } }, "cargo0 cargo1 ", TrainOutcome::Won, 51 },
        { "one 4 pixels off the track", { { true, 200, 100 }, { true, 150, 104 } }, "cargo0 ", TrainOutcome::Running, 200 },
        { "none: never won", {}, "", TrainOutcome::Running, 200 },
    };
    for (const Case& c : cases) {
        Tracks tracks;
        TrainLevel level;
        level.cargo = c.cargo;
        TrainGame game;
        game.Start(level, tracks.set);
        Recorder events;
        TrainOutcome outcome = TrainOutcome::Running;
        int ticks = 0;
        // The winning tick is counted too, as the counter goes up before the outcome is looked at
        // again.
        for (; ticks < 200 && outcome == TrainOutcome::Running; ++ticks) outcome = game.Tick({}, events);
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(events.log, c.events) << c.name;
        // A cargo on a point is taken on the tick after the locomotive is put on that point.
        EXPECT_EQ(ticks, c.ticks) << c.name;
    }
}

TEST(TrainGameTest, ClicksTurnEverySwitchUnderTheMouseEdgesIncluded)
{
    struct Case {
        const char* name;
        int mouseX, mouseY;
        const char* events;
    } cases[] = {
        { "inside the first", 10, 10, "switch0 " },
        { "right and lower edge", 50, 10, "switch0 " },
        { "lower edge", 10, 50, "switch0 " },
        { "past the edge", 51, 10, "" },
        { "overlap", 40, 40, "switch0 switch1 " },
        { "no picture", 210, 210, "" },
    };
    for (const Case& c : cases) {
        Tracks tracks;
        TrainLevel level;
        // The first switch covers 0 to 50 both ways and the second 30 to 80, so (40,40) lies on
        // both and turns both, in the order of the level.
        level.switches.push_back(Switch(0, 0, { Mode("a"), Mode("b") }));
        level.switches.push_back(Switch(30, 30, { Mode("a"), Mode("b") }));
        // The current mode has no picture, so (210,210) turns nothing although it lies within the
        // mode's 50 by 50 pixels.
        level.switches.push_back(Switch(200, 200, { Mode(""), Mode("b") }));
        TrainGame game;
        game.Start(level, tracks.set);
        Recorder events;
        game.Tick({ c.mouseX, c.mouseY, true }, events);
        EXPECT_EQ(events.log, c.events) << c.name;
    }
}

TEST(TrainGameTest, SwitchModesCycleAndChooseTheRedirection)
{
    Tracks tracks;
    TrainLevel level;
    level.switches.push_back(Switch(0, 0, { Mode("straight"), Mode("turn", { { 1, 0, 1, 0, 0, 0 } }) }));
    TrainGame game;
    game.Start(level, tracks.set);
    Recorder events;
    // Three clicks on two modes go 0, 1, 0, 1. These ticks also move the locomotive, but only 12
    // pixels, so point 1 is still ahead when the turning mode is set.
    game.Tick({ 10, 10, true }, events);
    game.Tick({ 10, 10, true }, events);
    game.Tick({ 10, 10, true }, events);
    EXPECT_EQ(game.level.switches[0].currentMode, 1);
    RunToNextPoint(game, events);
    EXPECT_FLOAT_EQ(game.speed, -LocoSpeed);
}

TEST(TrainGameTest, RefusesLevelsThatCannotBePlayed)
{
    Tracks tracks;
    TrackSet noStart;
    noStart.Add(2, &tracks.two);
    // A track 1 without points cannot hold the locomotive and gives the same message as no track 1
    // at all.
    ActiveArea empty;
    TrackSet emptyStart;
    emptyStart.Add(1, &empty);
    TrainLevel badArea;
    badArea.switches.push_back(Switch(0, 0, { Mode("a", { { 1, 0, 1, 5, 0, 1 } }) }));
    TrainLevel badPoint;
    // Track 2 has points 0 to 3, so 4 is the first number that does not exist.
    badPoint.switches.push_back(Switch(0, 0, { Mode("a", { { 1, 0, 1, 2, 4, 1 } }) }));
    EXPECT_EQ(StartError({}, noStart), "Train - no start area (#1)!");
    EXPECT_EQ(StartError({}, emptyStart), "Train - no start area (#1)!");
    EXPECT_EQ(StartError(badArea, tracks.set), "Bad switch description - area (5) does not exist!!!");
    EXPECT_EQ(StartError(badPoint, tracks.set), "Bad switch description - area (2) has no point 4");
}
