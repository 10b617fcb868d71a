// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "flow/dialog_screen.h"
#include "flow/logo_screen.h"
#include "flow/movie_screen.h"
#include "flow/outro_screen.h"
#include "graphics/bitmap.h"
#include "flow_fixture.h"
#include "base/exception.h"
#include "shell/frame_loop.h"

namespace {

// Runs the dialog, logo, movie and outro screens against a headless window and a clock moved by
// hand. Except for the outro, which is ticked directly, the screens run in a real frame loop while
// a window script, called for each frame, queues the input and notes what is shown or heard.
// Screen pictures have one colour each, so a pixel read back gives the name of the picture shown.
// Pictures, scenes and volumes have to be on disk before the screen that loads them starts. A
// frame limit turns a screen that never closes into an ExceptionQuit instead of a hang.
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
    // Each area is a square of 100 pixels, so (10, 10) hits the one at (0, 0) and (210, 10) the
    // one at (200, 0). In the last case (60, 60) lies in both squares, 0 to 99 and 50 to 149, and
    // the area written second gives the result.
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
        // The window's frame count runs on from case to case, so the limit is set relative to it.
        TestWindow().maxFrames = TestWindow().frames + 200;
        plan.Attach(TestWindow(), Clock(), [this] { return ShownAt(); });
        int result = -1;
        try {
            result = RunDialog("choice");
        } catch (const ExceptionQuit&) {
            ADD_FAILURE() << "quit, seen " << plan.Seen();
        }
        EXPECT_EQ(result, c.result);
        // All clicks must have been used: had the 0 area closed its dialog, next would have
        // stopped at 1 of 2.
        EXPECT_EQ(plan.next, plan.steps.size());
    }
}

TEST_F(FlowScreensTest, ADialogThatCouldNeverCloseIsRefused)
{
    WriteScreenPicture("panel", { 0, 200, 200 });
    // Three ways of not being an answer: the number 0, a negative number, and a positive number on
    // an area whose procedure is not DialogScreenHandler.
    WriteScene("stuck", "bmpBackground: panel\n" + Area("a", "DialogScreenHandler", "0", 0, 0) +
                            Area("b", "DialogScreenHandler", "-1", 0, 0) + Area("c", "AdvProc", "1", 0, 0));
    try {
        RunDialog("stuck");
        FAIL() << "a dialog without a way out ran";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.Text(), "Dialog stuck has no area with a number above 0: it could never be left");
    }
}

// A dialog that speaks: its words start with it, the speaker button says them again, entering
// the play button (whose tick sound stops the scene's sounds) leaves them, and the click that
// closes the dialog cuts them off in that very tick.
TEST_F(FlowScreensTest, ADialogSpeaksItsVoiceAgainOnTheSpeakerAndStopsOnClose)
{
    // The voice is stereo, two samples a frame, and each sample is 1000, so a zero in the output
    // can only mean that it is not playing.
    constexpr size_t VoiceFrames = 4410;
    VolumeWriter sounds;
    const wav::Bytes steady = wav::Wav(wav::Format {}, wav::Pcm16(std::vector<int16_t>(2 * VoiceFrames, 1000)));
    for (const char* name : { "speech\\hello.wav", "click0.wav", "click1.wav" }) sounds.Add(name, steady);
    // StartAudio would write an empty sounds volume over this one, so the test saves its own and
    // starts only the sound.
    sounds.Save((folder / "data_demo/sounds.vol").string());
    ASSERT_TRUE(StartSound());
    WriteScreenPicture("panel", { 0, 200, 200 });
    // The areas play and play-tick cover the same square, so moving onto the answer also sets off
    // the tick sound.
    WriteScene("talking", "bmpBackground: panel\nsound: click0\nvoice: speech\\hello\n" +
                              Area("speaker", "VoiceProc", "", 0, 0) + Area("play", "DialogScreenHandler", "1", 200, 0) +
                              Area("play-tick", "SndProc", "click0 1", 200, 0));

    auto dialog = std::make_unique<DialogScreen>("talking");
    // The loop takes over the dialog, but the object itself stays where it is, so this pointer
    // serves the script while the loop runs.
    DialogScreen* shown = dialog.get();
    std::vector<std::string> heard;
    int frame = 0;
    TestWindow().script = [&](int) {
        Clock().AdvanceTicks(1);
        if (TestWindow().presents == 0) return;
        // Read before this frame's input is queued, so it tells the effect of earlier frames. The
        // press made in frame 1 is judged in frame 3, and the move made in frame 3 is judged in
        // frame 5.
        const bool speaking = shown->Scene().IsVoiceSpeaking();
        switch (frame++) {
        case 0:
            heard.push_back(speaking ? "spoken on opening" : "silent on opening");
            // Pulls 100 frames more than the voice has, so it has run out by the next frame.
            platform.audio->Pull(VoiceFrames + 100);
            break;
        case 1:
            heard.push_back(speaking ? "still speaking" : "said");
            TestWindow().QueueMouseMove(10, 10);
            TestWindow().QueueButton(WindowEvent::Button::Left, true, 10, 10);
            break;
        case 3:
            // The button has to come up here, or the press on the play button in frame 5 would not
            // be a new one.
            TestWindow().QueueButton(WindowEvent::Button::Left, false, 10, 10);
            heard.push_back(speaking ? "the speaker says it again" : "the speaker is silent");
            TestWindow().QueueMouseMove(210, 10);
            break;
        case 5:
            heard.push_back(speaking ? "entering play leaves it" : "entering play cut it");
            TestWindow().QueueButton(WindowEvent::Button::Left, true, 210, 10);
            break;
        default:
            break;
        }
    };
    TestWindow().maxFrames = TestWindow().frames + 100;
    const int result = FrameLoop(std::move(dialog), false);
    EXPECT_EQ(result, 1);
    const std::vector<std::string> expected = { "spoken on opening", "said", "the speaker says it again",
                                                "entering play leaves it" };
    EXPECT_EQ(heard, expected);
    // Pull returns where its new samples begin in the captured output; the one checked is the left
    // sample of frame 32 of 64.
    const size_t start = platform.audio->Pull(64);
    EXPECT_EQ(platform.audio->captured[start + 2 * 32], 0) << "the closing click left the words playing";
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
    // With 30 ticks to the second, nine seconds make 270 of the 272 ticks expected.
    const Case cases[] = {
        { "the publisher, unskipped", "_vorpenna", 0, 272, "" },
        { "the maker plays its jingle", "_quillfern", 0, 272, "_quillfern" },
        { "a click ends it in the same tick", "_vorpenna", 10, 10, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The jingle of the second case would otherwise still be the next track when the third
        // case expects none.
        StopMusic();
        int ticks = 0;
        std::string music;
        TestWindow().script = [&](int) {
            Clock().AdvanceTicks(1);
            ++ticks;
            if (ticks == 3) music = NextTrack();
            // For a skip at tick 10 the press is queued in frame 9, and the loop must then end
            // with 10 to 12 frames counted.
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

// The game's first picture is the publisher's logo, and it goes up as soon as it is loaded:
// in the loop's first frame, before any tick ran.
TEST_F(FlowScreensTest, ALogoIsShownBeforeItsFirstTick)
{
    WriteScreenPicture("_vorpenna", { 1, 2, 3 });
    // The clock stands still, so no tick ever falls due; the window closes in the first frame.
    std::string shownFirst;
    TestWindow().script = [&](int) {
        shownFirst = ShownAt();
        TestWindow().QueueQuit();
    };
    EXPECT_THROW(FrameLoop(std::make_unique<LogoScreen>("_vorpenna"), false), ExceptionQuit);
    EXPECT_EQ(shownFirst, "_vorpenna");
    // A single present means that the frame that closed the window is also the one that showed the
    // logo.
    EXPECT_EQ(TestWindow().presents, 1);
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
        bool clickEveryFrame = false;
    };
    const Case cases[] = { { "to its end", 0, true },
                           { "a click during the opening reveal", 3, false },
                           // Clicks during the closing must not start it again and again.
                           { "a click in every frame", 0, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool soundtrackStarted = false;
        const int start = TestWindow().frames;
        TestWindow().script = [&](int) {
            // Two ticks a frame, so that each frame's click is a new press.
            Clock().AdvanceTicks(c.clickEveryFrame ? 2 : 1);
            // Noted in every frame, because by the time the loop returns the track has been
            // cleared again.
            if (NextTrack() == "mov-cook") soundtrackStarted = true;
            if (c.skipAtFrame && TestWindow().frames - start == c.skipAtFrame) TestWindow().QueueButton(WindowEvent::Button::Left, true, 5, 5);
            if (!c.clickEveryFrame) return;
            TestWindow().QueueButton(WindowEvent::Button::Left, true, 5, 5);
            TestWindow().QueueButton(WindowEvent::Button::Left, false, 5, 5);
        };
        TestWindow().maxFrames = start + 400;
        FrameLoop(std::make_unique<MovieScreen>("mov-cook"), false);
        // The click during the reveal leaves the button down; this release is there for the next
        // case's loop to read.
        TestWindow().QueueButton(WindowEvent::Button::Left, false, 5, 5);
        EXPECT_LT(TestWindow().frames, start + 400) << "the movie ended by itself";
        // With a click in every frame it is left open whether the soundtrack gets to start; that
        // case checks only that the movie ends and is silent afterwards.
        if (!c.clickEveryFrame) { EXPECT_EQ(soundtrackStarted, c.played); }
        EXPECT_EQ(NextTrack(), "") << "the soundtrack is stopped at the end";
    }
}

TEST_F(FlowScreensTest, TheOutroShowsStoryPicturesOneToSevenOnTheirCuesInTheirWindow)
{
    WriteScreenPicture("black", { 0, 0, 0 });
    WriteScreenPicture("black2", { 0, 0, 0 });
    WriteScreenPicture("mov-outro", { 200, 200, 200 });
    for (int i = 0; i < OutroScreen::StoryPictures; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "_outro\\outro%03d", i);
        // Red goes up in steps of 8, so the pictures stay distinct even where a 16-bit pixel keeps
        // only five bits of it: 8, 16 and 24 become 1, 2 and 3.
        WriteScreenPicture(name, { static_cast<uint8_t>(8 * (i + 1)), 64, 64 }, 16, 16);
    }
    StartAudio({ "mov-outro" });

    OutroScreen outro("mov-outro");
    outro.Begin();
    // The outro paints on the cached picture "black", so holding a reference to it lets the test
    // read the canvas without presenting a frame.
    Bitmap* canvas = bitmapCache.Acquire("black");
    // The colour is looked up with count first, since the index operator would add an empty name
    // for an unknown one.
    auto shown = [&](int x, int y) { return colors.count(canvas->GetSurface()->At(x, y)) ? colors[canvas->GetSurface()->At(x, y)] : "?"; };
    // What the window's corners show after each tick, counted from the tick the music starts.
    std::vector<std::string> changes;
    int musicTick = -1;
    std::string last;
    // 6000 ticks reach well past the closing at 3600, so an outro that never ends leaves the loop
    // still running and fails the check below.
    for (int tick = 0; tick < 200 * 30 && outro.running; ++tick) {
        outro.Tick();
        if (musicTick < 0 && NextTrack() == "mov-outro") musicTick = tick;
        if (musicTick < 0) continue;
        const std::string now = shown(OutroScreen::StoryX, OutroScreen::StoryY);
        // Only changes are kept, each with its distance from the start of the music: the entry at
        // 510 is a cue at 17 seconds, the one at 1050 a cue at 35.
        if (now != last) {
            changes.push_back(std::to_string(tick - musicTick) + " " + now);
            last = now;
        }
        // Until the closing black grows over it all.
        if (tick - musicTick >= 30 * OutroScreen::CueSeconds[OutroScreen::StoryPictures - 1]) continue;
        // Opposite corners of the 16x16 window must change in the same tick, so a picture has to
        // appear whole.
        EXPECT_EQ(shown(OutroScreen::StoryX + 15, OutroScreen::StoryY + 15), now) << "tick " << tick;
        if (now.starts_with("_outro")) {
            // The pixels just outside the window still have to show the background, so no story
            // picture spills over its sides.
            EXPECT_EQ(shown(OutroScreen::StoryX - 1, OutroScreen::StoryY), "mov-outro") << "left of the window";
            EXPECT_EQ(shown(OutroScreen::StoryX + 16, OutroScreen::StoryY + 15), "mov-outro") << "right of the window";
        }
    }
    EXPECT_FALSE(outro.running) << "the closing ends the screen";
    // Picture 0 is taken but never shown; the closing black starts growing at 120 seconds.
    const std::vector<std::string> expected = {
        "0 mov-outro", "510 _outro\\outro001", "1050 _outro\\outro002", "1440 _outro\\outro003",
        "1950 _outro\\outro004", "2220 _outro\\outro005", "2760 _outro\\outro006", "3360 _outro\\outro007",
    };
    // The closing adds further changes, so only the first eight are compared; without this check a
    // shorter list would be read past its end.
    ASSERT_GE(changes.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(changes.begin(), changes.begin() + static_cast<ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(NextTrack(), "") << "the music is stopped at the end";
    // TearDown expects an empty bitmap cache, so the test's own reference has to go back.
    bitmapCache.Release(canvas);
    outro.Finish();
}

} // namespace
