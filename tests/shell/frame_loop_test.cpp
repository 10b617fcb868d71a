// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/display.h"
#include "base/exception.h"
#include "shell/fps_counter.h"
#include "shell/frame_loop.h"
#include "shell/game_timer.h"
#include "shell/input.h"
#include "shell/main_window.h"
#include "shell/parents_exit.h"
#include "shell/settings.h"
#include "support/engine_fixture.h"

namespace {

using Counts = ScriptedScreen::Counts;

class FrameLoopTest : public EngineTest {
protected:
    // Frame n of the run advances the clock by ticksPerFrame[n - 1] ticks. After the list the
    // clock stands still, and with `quitAfter` the window is closed.
    void AdvancePerFrame(std::vector<int> ticksPerFrame, bool quitAfter = false)
    {
        TestWindow().script = [this, ticksPerFrame, quitAfter](int frame) {
            if (frame <= static_cast<int>(ticksPerFrame.size())) {
                Clock().AdvanceTicks(ticksPerFrame[frame - 1]);
            } else if (quitAfter) {
                TestWindow().QueueQuit();
            }
        };
    }
};

TEST_F(FrameLoopTest, NullScreenReturnsZeroAndDrawsNothing)
{
    EXPECT_EQ(FrameLoop(nullptr, true), 0);
    EXPECT_EQ(TestWindow().presents, 0);
}

TEST_F(FrameLoopTest, ScreenEndingInTheFirstOfThreeTicksDropsTheRestAndDrawsNothing)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    screen->onTick = [](ScriptedScreen& self) {
        self.running = 0;
        self.result = 7;
    };
    AdvancePerFrame({ 3 });
    EXPECT_EQ(FrameLoop(std::move(screen), true), 7);
    EXPECT_EQ(counts.ticks, 1);
    EXPECT_EQ(counts.draws, 0);
    EXPECT_EQ(counts.begins, 1);
    EXPECT_EQ(counts.finishes, 1);
    EXPECT_EQ(counts.destroyed, 1);
}

TEST_F(FrameLoopTest, FramesAreDrawnOnlyWhenATickRanWhateverTheScreenAsks)
{
    struct Case {
        bool drawEveryFrame;
        int expectedDraws;
    };
    // Frames: no tick, one tick, no tick, two ticks; the fifth frame quits... via the end tick.
    for (Case c : { Case { false, 2 }, Case { true, 2 } }) {
        Counts counts;
        auto screen = std::make_unique<ScriptedScreen>(counts);
        screen->onTick = [&counts](ScriptedScreen& self) {
            if (counts.ticks == 4) self.running = 0;
        };
        AdvancePerFrame({ 0, 1, 0, 2, 1 });
        FrameLoop(std::move(screen), c.drawEveryFrame);
        EXPECT_EQ(counts.draws, c.expectedDraws) << "drawEveryFrame " << c.drawEveryFrame;
        EXPECT_EQ(TestWindow().presents, c.expectedDraws);
        TestWindow().frames = 0;
        TestWindow().presents = 0;
    }
}

TEST_F(FrameLoopTest, CatchUpAfterAStallIsCapped)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    AdvancePerFrame({ 1000, 2 }, true);
    EXPECT_THROW(FrameLoop(std::move(screen), false), ExceptionQuit);
    EXPECT_EQ(counts.ticks, GameTimer::MaxTicksPerFrame + 2);
}

TEST_F(FrameLoopTest, NestedLoopTimeIsNotCaughtUpByTheOuterScreen)
{
    Counts outerCounts, innerCounts;
    auto outer = std::make_unique<ScriptedScreen>(outerCounts);
    int innerRuns = 0;
    outer->onTick = [&](ScriptedScreen& self) {
        if (innerRuns++ > 0) {
            self.running = 0;
            return;
        }
        auto inner = std::make_unique<ScriptedScreen>(innerCounts);
        inner->onTick = [&](ScriptedScreen& innerSelf) {
            if (innerCounts.ticks == 50) innerSelf.running = 0;
        };
        FrameLoop(std::move(inner), false);
    };
    // The inner run lasts many frames of 1 tick each; the outer one then sees its own ticks only.
    TestWindow().script = [this](int) { Clock().AdvanceTicks(1); };
    FrameLoop(std::move(outer), false);
    EXPECT_EQ(innerCounts.ticks, 50);
    EXPECT_EQ(outerCounts.ticks, 2);
}

TEST_F(FrameLoopTest, QuitInANestedLoopFinishesTheInnerScreenThenTheOuter)
{
    std::vector<std::string> order;
    Counts outerCounts, innerCounts;
    auto outer = std::make_unique<ScriptedScreen>(outerCounts);
    outer->onFinish = [&](ScriptedScreen&) { order.push_back("outer finished"); };
    outer->onTick = [&](ScriptedScreen&) {
        auto inner = std::make_unique<ScriptedScreen>(innerCounts);
        inner->onFinish = [&](ScriptedScreen&) { order.push_back("inner finished"); };
        inner->onTick = [&](ScriptedScreen&) { TestWindow().QueueQuit(); };
        FrameLoop(std::move(inner), false);
    };
    TestWindow().script = [this](int) { Clock().AdvanceTicks(1); };
    EXPECT_THROW(FrameLoop(std::move(outer), false), ExceptionQuit);
    EXPECT_EQ(order, (std::vector<std::string> { "inner finished", "outer finished" }));
    EXPECT_EQ(innerCounts.destroyed, 1);
    EXPECT_EQ(outerCounts.destroyed, 1);
}

TEST_F(FrameLoopTest, ScreenIsFinishedOnceWhicheverStepThrows)
{
    struct Case {
        const char* name;
        void (*arm)(ScriptedScreen&);
    };
    const Case cases[] = {
        { "Begin", [](ScriptedScreen& s) { s.onBegin = [](ScriptedScreen&) { throw Exception("begin"); }; } },
        { "Tick", [](ScriptedScreen& s) { s.onTick = [](ScriptedScreen&) { throw Exception("tick"); }; } },
        { "Draw", [](ScriptedScreen& s) { s.onDraw = [](ScriptedScreen&) { throw Exception("draw"); }; } },
        { "Finish", [](ScriptedScreen& s) {
              s.onTick = [](ScriptedScreen& self) { self.running = 0; };
              s.onFinish = [](ScriptedScreen&) { throw Exception("finish"); };
          } },
    };
    for (const Case& c : cases) {
        Counts counts;
        auto screen = std::make_unique<ScriptedScreen>(counts);
        c.arm(*screen);
        TestWindow().script = [this](int) { Clock().AdvanceTicks(1); };
        EXPECT_THROW(FrameLoop(std::move(screen), true), Exception) << c.name;
        EXPECT_EQ(counts.finishes, 1) << c.name;
        EXPECT_EQ(counts.destroyed, 1) << c.name;
        EXPECT_EQ(display.target, display.BackSurface()) << "draw target restored after " << c.name;
    }
}

TEST_F(FrameLoopTest, LostSurfacesAreRestoredAndTheScreenIsToldSo)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    TestWindow().loseSurfaces = true;
    // The first frame's picture is lost; the recovery resets the timer, and the two frames after
    // it each run the tick due since and are presented.
    AdvancePerFrame({ 1, 1, 1 }, true);
    EXPECT_THROW(FrameLoop(std::move(screen), false), ExceptionQuit);
    EXPECT_EQ(TestWindow().restores, 1);
    EXPECT_EQ(counts.restores, 1);
    EXPECT_EQ(TestWindow().presents, 2);
}

TEST_F(FrameLoopTest, InactiveGameRunsNoTicksAndDoesNotCatchUpTheTimeAway)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    TestWindow().script = [this](int frame) {
        Clock().AdvanceTicks(frame >= 3 && frame <= 10 ? 20 : 1);
        if (frame == 3) TestWindow().Queue(WindowEvent { WindowEvent::Kind::Deactivated });
        if (frame == 10) TestWindow().Queue(WindowEvent { WindowEvent::Kind::Activated });
        if (frame == 13) TestWindow().QueueQuit();
    };
    EXPECT_THROW(FrameLoop(std::move(screen), false), ExceptionQuit);
    // Frames 1 and 2 run a tick each; frames 3 to 10 are away; 11 and 12 run one tick each
    // (the first frame back starts counting from the reset).
    EXPECT_LE(counts.ticks, 4);
    EXPECT_GE(counts.ticks, 3);
}

TEST_F(FrameLoopTest, CtrlTogglesFlipOncePerPressOfTheLetter)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    std::vector<bool> fpsSeen, qualitySeen;
    screen->onTick = [&](ScriptedScreen& self) {
        fpsSeen.push_back(showFps);
        qualitySeen.push_back(display.highQuality);
        if (counts.ticks == 6) self.running = 0;
    };
    TestWindow().script = [this](int frame) {
        Clock().AdvanceTicks(1);
        HeadlessWindow& w = TestWindow();
        if (frame == 1) w.QueueKey(vk::LeftControl, true);
        if (frame == 2) w.QueueKey(vk::Letter('F'), true); // held through frames 2 to 4
        if (frame == 5) w.QueueKey(vk::Letter('F'), false);
        if (frame == 5) w.QueueKey(vk::Letter('A'), true);
        if (frame == 6) w.QueueKey(vk::LeftControl, false);
    };
    FrameLoop(std::move(screen), false);
    EXPECT_EQ(fpsSeen, (std::vector<bool> { false, true, true, true, true, true }));
    EXPECT_EQ(qualitySeen, (std::vector<bool> { true, true, true, true, false, false }));
}

TEST_F(FrameLoopTest, EachFrameReachesTheWindowAndTheClipIsReset)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    screen->onDraw = [](ScriptedScreen&) {
        display.target->Fill(display.PackColor(255, 0, 0));
        display.SetClipRect(10, 10, 20, 20);
    };
    screen->onTick = [&](ScriptedScreen& self) {
        if (counts.ticks == 2) self.running = 0;
    };
    AdvancePerFrame({ 1, 1 });
    FrameLoop(std::move(screen), false);
    ASSERT_EQ(TestWindow().presents, 1);
    EXPECT_EQ(TestWindow().Pixel(0, 0), 0xF800);
    EXPECT_EQ(TestWindow().Pixel(639, 479), 0xF800);
    EXPECT_EQ(display.clip.right, 640);
    EXPECT_EQ(display.clip.bottom, 480);
}

// Each loop's frame starts black, also when it reuses the memory of a loop before it: a
// screen that paints only part of its first frame shows nothing of the screen before.
TEST_F(FrameLoopTest, EachLoopsFrameStartsBlackWhateverTheLoopBeforeDrew)
{
    for (int run = 0; run < 3; ++run) {
        Counts counts;
        auto screen = std::make_unique<ScriptedScreen>(counts);
        screen->onDraw = [run](ScriptedScreen&) {
            if (run == 0) display.target->Fill(display.PackColor(255, 0, 0));
            else display.target->At(run, 0) = display.PackColor(0, 0, 255);
        };
        screen->onTick = [&](ScriptedScreen& self) {
            if (counts.ticks == 2) self.running = 0;
        };
        const int presents = TestWindow().presents;
        TestWindow().frames = 0;
        AdvancePerFrame({ 1, 1 });
        FrameLoop(std::move(screen), false);
        ASSERT_EQ(TestWindow().presents, presents + 1) << run;
        EXPECT_EQ(TestWindow().Pixel(639, 479), run == 0 ? 0xF800 : 0) << run;
        EXPECT_EQ(TestWindow().Pixel(run == 1 ? 2 : 1, 0), run == 0 ? 0xF800 : 0) << run;
    }
}

TEST_F(FrameLoopTest, FpsCounterDrawsWhiteDigitsOnBlackAtTheTopLeft)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    screen->onDraw = [](ScriptedScreen&) { display.target->Fill(display.PackColor(0, 0, 255)); };
    screen->onTick = [&](ScriptedScreen& self) {
        if (counts.ticks == 90) self.running = 0;
    };
    showFps = true;
    TestWindow().script = [this](int) { Clock().AdvanceTicks(1); };
    FrameLoop(std::move(screen), true);
    // After three seconds at 30 frames a second the figure is 30: "3" then "0".
    int whites = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) whites += TestWindow().Pixel(x, y) == 0xFFFF;
    EXPECT_GT(whites, 20);
    EXPECT_EQ(TestWindow().Pixel(0, 0), 0x0000);
    EXPECT_EQ(TestWindow().Pixel(100, 100), 0x001F);
}

TEST_F(FrameLoopTest, MouseMovesReachTheMouseStateBetweenFrames)
{
    Counts counts;
    auto screen = std::make_unique<ScriptedScreen>(counts);
    std::vector<std::pair<int, int>> seen;
    screen->onTick = [&](ScriptedScreen& self) {
        seen.emplace_back(mouseState.x, mouseState.y);
        if (counts.ticks == 2) self.running = 0;
    };
    TestWindow().script = [this](int frame) {
        Clock().AdvanceTicks(1);
        TestWindow().QueueMouseMove(100 * frame, 50 * frame);
    };
    FrameLoop(std::move(screen), false);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>> { { 100, 50 }, { 200, 100 } }));
}

TEST_F(FrameLoopTest, FramesWithoutATickAreNotDrawnButWaitForTheNextTick)
{
    struct Case {
        bool drawEveryFrame;
        std::vector<int> expectedWaitsMs;
    };
    // Frame 1 is at the loop's start, a whole tick before the first one is due; frame 2 is
    // 10 ms later; frame 3 runs a tick and draws; frame 4 closes the window. A wait is rounded
    // up to whole milliseconds, so the loop wakes just after the tick and not just before.
    const Case cases[] = { { false, { 34, 24 } } };
    for (const Case& c : cases) {
        Counts counts;
        auto screen = std::make_unique<ScriptedScreen>(counts);
        TestWindow().waitsMs.clear();
        TestWindow().frames = 0;
        TestWindow().script = [this](int frame) {
            if (frame == 2) Clock().Advance(0.010);
            if (frame == 3) Clock().AdvanceTicks(1);
            if (frame == 4) TestWindow().QueueQuit();
        };
        EXPECT_THROW(FrameLoop(std::move(screen), c.drawEveryFrame), ExceptionQuit);
        EXPECT_EQ(TestWindow().waitsMs, c.expectedWaitsMs) << "drawEveryFrame " << c.drawEveryFrame;
        EXPECT_EQ(counts.ticks, 1);
        EXPECT_EQ(counts.draws, 1) << "only the frame with a tick is drawn";
    }
}

TEST_F(FrameLoopTest, WithoutAFrameSurfaceTheScreenIsNeitherBegunNorFinished)
{
    display.Release();
    Counts counts;
    try {
        FrameLoop(std::make_unique<ScriptedScreen>(counts), true);
        ADD_FAILURE() << "the run should have failed";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.Text(), "Cannot create frame surface!");
    }
    EXPECT_EQ(counts.begins, 0);
    EXPECT_EQ(counts.finishes, 0);
    EXPECT_EQ(counts.destroyed, 1);
}

TEST_F(FrameLoopTest, ATickDueRightAfterAResetIsCounted)
{
    // Ten seconds of play, then a level loads and the counting starts again: the first tick of
    // the new count belongs to the new level, whatever came before.
    gameTimer.Init(GameTimer::TicksPerSecond);
    Clock().AdvanceTicks(300);
    gameTimer.Update();
    gameTimer.Reset();
    Clock().AdvanceTicks(1);
    EXPECT_EQ(gameTimer.Update(), 1);
    Clock().AdvanceTicks(2);
    EXPECT_EQ(gameTimer.Update(), 2);
}

} // namespace

// The child lock's way out: Ctrl+Alt+Q held for three seconds ends the game as closing the
// window would; letting go earlier, or the lock being off, leaves it running. The ring shows
// at the top-right corner while the chord is held.
class ParentsExitTest : public FrameLoopTest {
protected:
    void TearDown() override
    {
        settings.childLock = 0;
        parentsExit.Reset();
        FrameLoopTest::TearDown();
    }
};

TEST_F(ParentsExitTest, HoldingTheChordForThreeSecondsEndsTheGame)
{
    constexpr int RunTicks = 200;
    const int ring = 640 - 28, ringTop = 28 - 20 + 2;
    struct Case {
        const char* name;
        uint32_t childLock;
        int holdTicks; // the chord goes down before tick 1 and up after this many
        bool quits;
        int ticksRun;
    } cases[] = {
        // The quit comes before the screen's own tick of that poll.
        { "three seconds with the lock", 1, 100, true, ParentsExit::HoldTicks - 1 },
        { "one second with the lock", 1, 30, false, RunTicks },
        { "let go and held again: the count starts over", 1, -1, false, RunTicks },
        { "three seconds without the lock", 0, 100, false, RunTicks },
    };
    for (const Case& c : cases) {
        settings.childLock = c.childLock;
        ResetInput();
        Counts counts;
        bool ringSeen = false, down = false;
        auto screen = std::make_unique<ScriptedScreen>(counts);
        screen->onTick = [&](ScriptedScreen& self) {
            if (counts.ticks == RunTicks) self.running = 0;
        };
        TestWindow().script = [&](int frame) {
            Clock().AdvanceTicks(1);
            if (frame > 1 && TestWindow().lastFrameWidth > 0 && TestWindow().Pixel(ring, ringTop) != 0) ringSeen = true;
            // Held for 70 frames of every 80 in the third case.
            const bool held = c.holdTicks < 0 ? (frame % 80) < 70 : frame <= c.holdTicks;
            if (held == down) return;
            down = held;
            for (int key : { vk::LeftControl, vk::LeftAlt, vk::Letter('Q') }) TestWindow().QueueKey(key, held);
        };
        bool quit = false;
        try {
            FrameLoop(std::move(screen), true);
        } catch (const ExceptionQuit&) {
            quit = true;
        }
        EXPECT_EQ(quit, c.quits) << c.name;
        EXPECT_EQ(counts.ticks, c.ticksRun) << c.name;
        EXPECT_EQ(counts.finishes, 1) << c.name;
        EXPECT_EQ(ringSeen, c.childLock != 0) << c.name << ": the ring";
        TestWindow().frames = 0;
    }
}
