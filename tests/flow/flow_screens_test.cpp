#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "flow/dialog_screen.h"
#include "flow/logo_screen.h"
#include "flow/movie_screen.h"
#include "flow_fixture.h"
#include "base/exception.h"
#include "shell/frame_loop.h"

namespace {

class FlowScreensTest : public FlowTest {};

TEST_F(FlowScreensTest, DialogsCloseWithTheNumberOfTheAreaClicked)
{
    WriteScreenPicture("panel", { 0, 200, 200 });
    struct Case {
        const char* name;
        std::string areas;
        std::vector<ClickPlan::Step> clicks;
        int result;
    };
    const Case cases[] = {
        { "the area's number", Area("a", "DialogScreenHandler", "2", 0, 0), { { "panel", 10, 10 } }, 2 },
        { "a 0 area goes on; the numbered one closes",
          Area("zero", "DialogScreenHandler", "0", 0, 0) + Area("b", "DialogScreenHandler", "7", 200, 0),
          { { "panel", 10, 10 }, { "panel", 210, 10 } }, 7 },
        { "overlapping areas: the later one wins",
          Area("a", "DialogScreenHandler", "1", 0, 0) + Area("b", "DialogScreenHandler", "4", 50, 50), { { "panel", 60, 60 } }, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteScene("choice", "bmpBackground: panel\n" + c.areas);
        ClickPlan plan;
        plan.steps = c.clicks;
        TestWindow().maxFrames = TestWindow().frames + 200;
        plan.Attach(TestWindow(), Clock(), [this] { return ShownAt(); });
        int result = -1;
        try {
            result = RunDialog("choice");
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "quit, seen " << plan.Seen();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(plan.next, plan.steps.size());
    }
}

TEST_F(FlowScreensTest, ADialogThatCouldNeverCloseIsRefused)
{
    WriteScreenPicture("panel", { 0, 200, 200 });
    WriteScene("stuck", "bmpBackground: panel\n" + Area("a", "DialogScreenHandler", "0", 0, 0) +
                            Area("b", "DialogScreenHandler", "-1", 0, 0) + Area("c", "AdvProc", "1", 0, 0));
    try {
        RunDialog("stuck");
        FAIL() << "a dialog without a way out ran";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.Text(), "Dialog stuck has no area with a number above 0: it could never be left");
    }
}

TEST_F(FlowScreensTest, LogosLastNineSecondsUnlessSkippedAndOnlyTheMakerPlaysMusic)
{
    WriteScreenPicture("_vorpenna", { 1, 2, 3 });
    WriteScreenPicture("_quillfern", { 3, 2, 1 });
    StartAudio({ "_quillfern" });
    struct Case {
        const char* name;
        const char* logo;
        int skipAtTick; // 0: never
        int ticks;
        std::string music;
    };
    const Case cases[] = {
        { "the publisher, unskipped", "_vorpenna", 0, 272, "" },
        { "the maker plays its jingle", "_quillfern", 0, 272, "_quillfern" },
        { "a click ends it in the same tick", "_vorpenna", 10, 10, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopMusic();
        int ticks = 0;
        std::string music;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            ++ticks;
            if (ticks == 3) music = NextTrack();
            if (c.skipAtTick && ticks == c.skipAtTick - 1) TestWindow().QueueButton(WindowEvent::Button::Left, true, 5, 5);
        };
        TestWindow().maxFrames = TestWindow().frames + 400;
        FrameLoop(std::make_unique<LogoScreen>(c.logo), false);
        TestWindow().QueueButton(WindowEvent::Button::Left, false, 5, 5);
        // The first frame of a loop runs no tick; ticks counts frames.
        EXPECT_NEAR(ticks, c.ticks + 1, 1);
        EXPECT_EQ(music, c.music);
    }
}

TEST_F(FlowScreensTest, AMovieRevealsPlaysAndClosesAndASkipSilencesIt)
{
    WriteScreenPicture("black2", { 0, 0, 0 });
    WriteScreenPicture("black", { 0, 0, 0 });
    WriteMovie("mov-cook", { 250, 250, 250 });
    StartAudio({ "mov-cook" });
    struct Case {
        const char* name;
        int skipAtFrame;
        bool played;
    };
    const Case cases[] = { { "to its end", 0, true }, { "a click during the opening reveal", 3, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool soundtrackStarted = false;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            if (NextTrack() == "mov-cook") soundtrackStarted = true;
            if (c.skipAtFrame && TestWindow().frames == TestWindow().frames) {
            }
        };
        int start = TestWindow().frames;
        auto base = TestWindow().script;
        TestWindow().script = [&, base](int frame) {
            base(frame);
            if (c.skipAtFrame && TestWindow().frames - start == c.skipAtFrame) TestWindow().QueueButton(WindowEvent::Button::Left, true, 5, 5);
        };
        TestWindow().maxFrames = start + 400;
        FrameLoop(std::make_unique<MovieScreen>("mov-cook"), false);
        TestWindow().QueueButton(WindowEvent::Button::Left, false, 5, 5);
        EXPECT_LT(TestWindow().frames, start + 400) << "the movie ended by itself";
        EXPECT_EQ(soundtrackStarted, c.played);
        EXPECT_EQ(NextTrack(), "") << "the soundtrack is stopped at the end";
    }
}

} // namespace
