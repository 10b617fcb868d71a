// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "flow/dialog_screen.h"
#include "flow/hub_screen.h"
#include "flow/minigame_table.h"
#include "flow/outro_screen.h"
#include "flow_fixture.h"
#include "base/exception.h"
#include "shell/frame_loop.h"
#include "shell/game_cursor.h"
#include "shell/play_time.h"
#include "graphics/bitmap.h"

namespace {

// Two games without screens: the hub shows their dialogs and comes back.
const MinigameEntry cometsEntry { '1', "comets", "comets-gameinfo", true, false, "_night", nullptr, 1, {}, {} };
// Key '4' is what the "!4" area asks for. Its first flag is false where game 1 has true, and this
// game goes from its information dialog straight back to the start scene with no difficulty
// question. "birds" is the track expected once the player is back.
const MinigameEntry dominoEntry { '4', "domino", "domino-gameinfo", false, true, "birds", nullptr, 4, {}, {} };
// The table lives at namespace scope, so it outlasts each test that hands it to the hub. No entry
// has the key 'Z', which makes the "!Z" area a game key without a game.
const MinigameEntry* const testGames[] = { &cometsEntry, &dominoEntry };

// The hub's world in miniature. The start scene's areas, each 100 pixels square:
//   (0,0) the alchemist's scene       (200,0) game 1 (asks the difficulty)   (400,0) game 4
//   (0,200) "#"                       (200,200) "@5"                         (400,200) "!X"
//   (0,400) a game key nobody has
class HubTest : public FlowTest {
protected:
    // Builds the whole world on disk before any hub starts. Tests that need other scenes write
    // them again under the same names after this has run. Each scene has a background of its own,
    // so the name of the picture shown tells which scene the hub is in.
    void SetUp() override
    {
        FlowTest::SetUp();
        // Which movies were already shown is remembered outside the hub object. Without this reset
        // a visit to the lab in one test would take the movie, and the expected "black", away from
        // the next.
        ResetProfessionMovies();
        SetMinigameTable(testGames);
        WriteScreenPicture("start", { 200, 0, 0 });
        WriteScreenPicture("lab", { 0, 200, 0 });
        WriteScreenPicture("book", { 0, 0, 200 });
        WriteScreenPicture("exit", { 200, 200, 0 });
        WriteScreenPicture("info", { 0, 200, 200 });
        WriteScreenPicture("level", { 200, 0, 200 });
        WriteScreenPicture("a_demo", { 90, 90, 90 });
        // Both pictures are pure black, so their colour cannot tell them apart; the tests expect
        // the name "black" for either.
        WriteScreenPicture("black2", { 0, 0, 0 });
        WriteScreenPicture("black", { 0, 0, 0 });
        WriteMovie("mov-alchemist", { 250, 250, 250 });
        // The third argument is the command that a click sends: a scene's name walks there, "!"
        // and a key start a game, "@" and a number award a piece, "#" ends the game. A click at
        // (210, 10) therefore lands in the square at (200, 0) and sends "!1".
        WriteScene("a_start", "bmpBackground: start\n" + Area("lab", "AdvProc", "a_alchemist2", 0, 0) +
                                  Area("game1", "AdvProc", "!1", 200, 0) + Area("game4", "AdvProc", "!4", 400, 0) +
                                  Area("end", "AdvProc", "#", 0, 200) + Area("award", "AdvProc", "@5", 200, 200) +
                                  Area("demo", "AdvProc", "!X", 400, 200) + Area("none", "AdvProc", "!Z", 0, 400));
        // The way back covers the same square as the door in the start scene, so repeated clicks
        // at (10, 10) go to and fro between the two.
        WriteScene("a_alchemist2", "bmpBackground: lab\n" + Area("return", "AdvProc", "a_start", 0, 0));
        // The "#" area sits at (0, 200) here as in the start and exit scenes, so a plan can end in
        // any of them with a click at (10, 210).
        WriteScene("a_book", "bmpBackground: book\n" + Area("end", "AdvProc", "#", 0, 200));
        WriteScene("a_exit01", "bmpBackground: exit\n" + Area("end", "AdvProc", "#", 0, 200));
        // Both games share one information picture and one answer, so "info" in the list of
        // screens does not say which game was asked for; the clicked area and the music do.
        for (const char* dialog : { "comets-gameinfo", "domino-gameinfo" }) {
            WriteScene(dialog, "bmpBackground: info\n" + Area("ok", "DialogScreenHandler", "1", 0, 0));
        }
        // The answer covers (0,0) to (99,99), which leaves room to click it at (60, 60), well away
        // from the (10, 10) used on the dialog before it.
        WriteScene("difficulty", "bmpBackground: level\n" + Area("hard", "DialogScreenHandler", "3", 0, 0));
        // The movies' soundtracks are listed beside the scene music, because a movie needs its own
        // track among them.
        StartAudio({ "_motyw1", "_motyw2", "birds", "_night", "mov-alchemist", "mov-outro" });
    }

    // Runs the hub with the plan; answers the screens seen.
    std::string RunHub(ClickPlan& plan, std::function<void()> everyFrame = nullptr)
    {
        // Attaching installs the plan as the window's script, so it has to come before the lines
        // below that wrap that script.
        plan.Attach(TestWindow(), Clock(), [this] { return ShownAt(); });
        if (everyFrame) {
            auto script = TestWindow().script;
            // The plan's script is copied into the wrapper and runs first, so everyFrame sees the
            // screens and the step count as they stand after this frame.
            TestWindow().script = [script, everyFrame](int frame) {
                script(frame);
                everyFrame();
            };
        }
        // Both ways of failing become non-fatal failures, so the caller still gets the screens
        // seen so far and can go on to put shared settings back.
        try {
            FrameLoop(std::make_unique<HubScreen>(), true);
        } catch (const Exception& error) {
            ADD_FAILURE() << error.Text();
        } catch (const ExceptionQuit&) {
            // The frame count and the screens seen show where a plan got stuck, for example when
            // an expected screen did not come up before the frame limit.
            ADD_FAILURE() << "quit after " << TestWindow().frames << " frames, seen " << plan.Seen();
        }
        return plan.Seen();
    }
};

TEST_F(HubTest, ClicksChangeScenesAndTheMovieShowsOnTheFirstVisitOnly)
{
    ClickPlan plan;
    std::vector<std::string> music;
    // Door, way back, door again, way back, then "#". The lab is entered twice in one run, which
    // is what tells the first visit from the second.
    plan.steps = { { "start", 10, 10 }, { "lab", 10, 10 }, { "start", 10, 10 }, { "lab", 10, 10 }, { "start", 10, 210 } };
    TestWindow().maxFrames = 600;
    auto track = [&music](int) { music.push_back(NextTrack()); };
    plan.Attach(TestWindow(), Clock(), [this] { return ShownAt(); });
    auto script = TestWindow().script;
    TestWindow().script = [&](int frame) {
        script(frame);
        // A track is noted when it differs from the last one noted, so the list holds the changes
        // of music and not one entry for each frame.
        if (music.empty() || music.back() != NextTrack()) track(frame);
    };
    FrameLoop(std::make_unique<HubScreen>(), true);
    // The movie paints black, grows its title in and out; the second visit goes straight in.
    EXPECT_EQ(plan.Seen(), "start black lab start lab start");
    // A step is used up when its screen is showing, so a count equal to the number of steps proves
    // that the last click, the one on "#", was made.
    EXPECT_EQ(plan.next, plan.steps.size()) << "the \"#\" area ended the game";
    // The theme, the movie's soundtrack (the movie fades whatever played), the alchemist's
    // birds after it, the theme again on the way back (queued behind a fade).
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front(), "_motyw1");
    // The position of "birds" is left open, since the movie's soundtrack and the fades may put
    // other entries before it.
    EXPECT_NE(std::find(music.begin(), music.end(), "birds"), music.end());
    EXPECT_EQ(music.back(), "_motyw1");
}

// On a touch screen: a tap on the door goes through it, a tap on the way back returns, a tap on
// "#" ends the game.
TEST_F(HubTest, TapsGoThroughDoorsAndEndTheGame)
{
    ClickPlan plan;
    plan.byTouch = true;
    plan.steps = { { "start", 10, 10 }, { "lab", 10, 10 }, { "start", 10, 210 } };
    TestWindow().maxFrames = 600;
    // One visit to the lab is enough here: "black" is the movie of the first visit, and the start
    // scene comes back before the tap on "#".
    EXPECT_EQ(RunHub(plan), "start black lab start");
    EXPECT_EQ(plan.next, plan.steps.size());
}

TEST_F(HubTest, MinigamesShowTheirDialogsAndComeBackWithTheirMusic)
{
    // `seen` lists the screens in order, and `music` is the track expected just before the closing
    // click, when the hub has settled again.
    struct Case {
        const char* name;
        std::vector<ClickPlan::Step> steps;
        std::string seen;
        std::string music;
    };
    const Case cases[] = {
        // The difficulty is clicked away from the information dialog's answer: a click there so soon
        // would be taken for the second click of a double click and dropped.
        { "game 1 asks the difficulty", { { "start", 210, 10 }, { "info", 10, 10 }, { "level", 60, 60 }, { "start", 10, 210 } },
          "start info level start", "_night" },
        { "game 4 asks none", { { "start", 410, 10 }, { "info", 10, 10 }, { "start", 10, 210 } }, "start info start", "birds" },
        { "the demo picture leaves the music alone", { { "start", 410, 210 }, { "a_demo", 5, 5 }, { "start", 10, 210 } },
          "start a_demo start", "_motyw1" },
        { "a key without a game only clears the command", { { "start", 10, 410 }, { "start", 10, 210 } }, "start", "_motyw1" },
        { "Ctrl+Q goes to the exit scene with its theme", { { "start", 0, 0, 'Q' }, { "exit", 10, 210 } }, "start exit", "_motyw2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickPlan plan;
        plan.steps = c.steps;
        std::string lastMusic;
        // The window goes on counting frames from case to case, so each case gets 400 frames on
        // top of those already used.
        TestWindow().maxFrames = TestWindow().frames + 400;
        plan.Attach(TestWindow(), Clock(), [this] { return ShownAt(); });
        auto script = TestWindow().script;
        TestWindow().script = [&](int frame) {
            script(frame);
            // Samples while just the closing click is left, and each later frame overwrites the
            // value. For game 1, with four steps, that is while `next` is 3, back on the start
            // scene. A case needs at least one step, because the unsigned size() - 1 would wrap
            // around for an empty plan.
            if (plan.next == plan.steps.size() - 1) lastMusic = NextTrack();
        };
        // Each case starts a new hub on the first scene. None of them enters the lab, so no movie
        // slips into the expected screens.
        FrameLoop(std::make_unique<HubScreen>(), true);
        EXPECT_EQ(plan.Seen(), c.seen);
        EXPECT_EQ(plan.next, plan.steps.size());
        EXPECT_EQ(lastMusic, c.music);
    }
}

TEST_F(HubTest, CtrlCEndsTheGameAtOnce)
{
    ClickPlan plan;
    plan.steps = { { "start", 0, 0, 'C' } };
    TestWindow().maxFrames = 100;
    EXPECT_EQ(RunHub(plan), "start");
    // The limit is 100 frames, so a smaller count shows that the key ended the loop and not the
    // limit.
    EXPECT_LT(TestWindow().frames, 100) << "the hub ended by itself";
}

// With the child lock on, Ctrl+C and Ctrl+Q do nothing; the bed (the "#" area) still ends the game.
TEST_F(HubTest, TheChildLockKeepsTheLeavingKeysFromWorking)
{
    settings.childLock = 1;
    ClickPlan plan;
    // The keys come first and the bed last. Had Ctrl+C worked, `next` would stop short of four;
    // had Ctrl+Q worked, "exit" would follow "start" in the screens seen.
    plan.steps = { { "start", 0, 0, 'C' }, { "start", 0, 0, 'Q' }, { "start", 0, 0, 'X' }, { "start", 10, 210 } };
    TestWindow().maxFrames = 200;
    EXPECT_EQ(RunHub(plan), "start");
    EXPECT_EQ(plan.next, plan.steps.size()) << "every key was tried and the bed ended the game";
    // The settings are shared between tests, so the lock is taken off by hand. This line is
    // reached after a failure too, since RunHub catches the loop's exceptions and the checks above
    // do not return.
    settings.childLock = 0;
}

// Once the play time is up the hub walks to the good-night scene, and a click that would lead
// elsewhere keeps the child there; the bed ends the game.
TEST_F(HubTest, WhenThePlayTimeIsUpEveryWayLeadsToBed)
{
    // Gives the good-night scene two ways out, a door and a game, so that the plan can try both
    // and show that neither is followed.
    WriteScene("a_exit01", "bmpBackground: exit\n" + Area("end", "AdvProc", "#", 0, 200) +
                               Area("away", "AdvProc", "a_alchemist2", 0, 0) + Area("game", "AdvProc", "!4", 400, 0));
    // The clock moves 2 ticks a frame, so 20 ticks last about ten frames: long enough for the
    // first click on the door, with the time running out on the way to the lab.
    playTime.StartTicks(20);
    ClickPlan plan;
    // There is no step for the lab, because the hub has to leave it by itself. The two middle
    // clicks hit the door and the game; if either worked, another picture would follow "exit".
    plan.steps = { { "start", 10, 10 }, { "exit", 10, 10 }, { "exit", 410, 10 }, { "exit", 10, 210 } };
    plan.ticksPerFrame = 2;
    TestWindow().maxFrames = 400;
    const std::string seen = RunHub(plan);
    // The play time is shared as well, so it is started afresh before the checks, with the result
    // of the run already kept in `seen`.
    playTime.Start(0);
    EXPECT_EQ(plan.next, plan.steps.size()) << seen;
    EXPECT_EQ(seen, "start black lab exit") << "the alchemist's movie plays to its end, then off to bed for good";
}

TEST_F(HubTest, TheAwardCommandSetsAndStoresThePiece)
{
    ClickPlan plan;
    plan.steps = { { "start", 210, 210 }, { "start", 10, 210 } };
    TestWindow().maxFrames = 200;
    RunHub(plan);
    EXPECT_EQ(settings.mapPieces[5], 1);
    // The store keeps the pieces as bits of one number, so piece 5 alone is 1 << 5 = 32. If
    // nothing was stored, the empty text fails the search and the check with it.
    EXPECT_NE(home.Text().value_or("").find("mapPieces=32"), std::string::npos) << home.Text().value_or("");
}

TEST_F(HubTest, SixteenPiecesPlayTheOutroResetTheStoreAndOpenTheBook)
{
    WriteScreenPicture("mov-outro", { 10, 100, 10 }, 16, 16);
    for (int i = 0; i < OutroScreen::StoryPictures; ++i) {
        char name[32];
        // Numbers are padded to three digits, so the first name ends in "outro000". The red value
        // grows with the number, which gives each story picture its own colour.
        std::snprintf(name, sizeof name, "_outro\\outro%03d", i);
        WriteScreenPicture(name, { static_cast<uint8_t>(20 + i), 30, 30 }, 16, 16);
    }
    // All the pieces are set before the hub starts, so the outro comes first and the start scene
    // does not appear among the screens.
    for (int& piece : settings.mapPieces) piece = 1;
    ClickPlan plan;
    // The outro is long, so the clock runs 30 ticks a frame: 3000 frames then cover 90000 ticks.
    plan.ticksPerFrame = 30;
    plan.steps = { { "book", 10, 210 } };
    TestWindow().maxFrames = 3000;
    std::string music;
    EXPECT_EQ(RunHub(plan, [&] {
                  // Takes the track at the first frame that shows the book; once `music` is
                  // filled, later frames leave it alone.
                  if (music.empty() && !plan.seen.empty() && plan.seen.back() == "book") music = NextTrack();
              }),
              "black book");
    EXPECT_EQ(music, "birds");
    for (int piece : settings.mapPieces) EXPECT_EQ(piece, 0);
    EXPECT_NE(home.Text().value_or("").find("mapPieces=0"), std::string::npos);
}

TEST_F(HubTest, AMissingFirstSceneIsAClearError)
{
    // SetUp has already written the scene, so it is removed here, before the hub tries to open it.
    std::filesystem::remove(folder / "data_demo/ascreen/a_start.as");
    try {
        // Calls the loop directly, because RunHub would catch the expected exception and report it
        // as a failure.
        FrameLoop(std::make_unique<HubScreen>(), true);
        FAIL() << "the hub ran without its first scene";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.Text()).find("Cannot open active screen"), std::string::npos) << error.Text();
        // The message has to name the scene as well, so that whoever reads it knows which file is
        // absent.
        EXPECT_NE(std::string(error.Text()).find("a_start"), std::string::npos) << error.Text();
    }
}

TEST_F(HubTest, ThePointerShowsTheWayAndTurnsPlainOnlyOutsideEveryArea)
{
    // "return" over (0,0)-(99,99) and a way on over (50,50)-(149,149), overlapping; a canner's
    // area apart at (300,0).
    WriteScene("a_start", "bmpBackground: start\n" + Area("return", "AdvProc", "a_book", 0, 0) +
                              Area("onwards", "AdvProc", "a_book", 50, 50) + Area("door", "CannerProc", "door", 300, 0));
    struct Step {
        int x, y;
        const char* cursor;
    };
    // The point (60, 40) lies in "return" alone, since the other area starts at y 50, while (60,
    // 60) lies in both. The third step shows that leaving one area does not bring back the pointer
    // of the area still underneath; the seventh gets the door again because it enters "return"
    // from outside.
    const Step steps[] = {
        { 60, 40, "mouse_door" }, // into "return"
        { 60, 60, "mouse_go" },   // into the way on as well
        { 60, 40, "mouse_go" },   // out of the way on, still over "return"
        { 400, 300, "mouse" },    // out of both
        { 350, 50, "mouse_go" },  // the canner's area
        { 400, 300, "mouse" },
        { 60, 40, "mouse_door" },
    };
    constexpr int FramesPerStep = 4;
    std::vector<std::string> cursors;
    std::vector<std::pair<uint16_t, uint16_t>> doorPixels;
    // Each step takes four frames: the mouse moves on the second, and the pointer is read on the
    // first frame of the next step. So the move of frame 1 is judged at frame 4, and the seventh
    // pointer is read at frame 28, where Ctrl+C is queued. The script also moves the clock itself,
    // as no plan does it here.
    TestWindow().script = [&](int frame) {
        Clock().AdvanceTicks(1);
        const int step = frame / FramesPerStep;
        if (frame % FramesPerStep == 0 && step > 0) {
            Bitmap* cursor = CurrentGameCursor();
            cursors.push_back(cursor ? cursor->Name() : "none");
            // The door pointer points with its pixel (15, 24): the picture hangs up and left.
            if (cursors.back() == "mouse_door") {
                // With the mouse at (60, 40) the picture's corner is at (45, 16), so the first
                // sample is (46, 17) and the second (61, 41), each one pixel further in. The fixed
                // numbers hold because both steps that show the door pointer use this position.
                doorPixels.emplace_back(TestWindow().Pixel(60 - 15 + 1, 40 - 24 + 1), TestWindow().Pixel(60 + 1, 40 + 1));
            }
        }
        if (step < static_cast<int>(std::size(steps)) && frame % FramesPerStep == 1) {
            TestWindow().QueueMouseMove(steps[step].x, steps[step].y);
        }
        if (step == static_cast<int>(std::size(steps))) TestWindow().QueueKey(vk::LeftControl, true), TestWindow().QueueKey(vk::Letter('C'), true);
    };
    FrameLoop(std::make_unique<HubScreen>(), true);
    TestWindow().QueueKey(vk::Letter('C'), false);
    TestWindow().QueueKey(vk::LeftControl, false);
    std::vector<std::string> expected;
    for (const Step& step : steps) expected.push_back(step.cursor);
    EXPECT_EQ(cursors, expected);
    // The window's pixels are packed into 16 bits, so white is packed the same way before it is
    // compared.
    const uint16_t white = display.PackColor(255, 255, 255);
    // Two steps show the door pointer. Without this check the loop below would pass on an empty
    // list.
    ASSERT_EQ(doorPixels.size(), 2u);
    for (auto [atHotSpot, atTip] : doorPixels) {
        EXPECT_EQ(atHotSpot, white) << "the door pointer is drawn up and to the left of the mouse";
        EXPECT_NE(atTip, white) << "and not at the mouse itself";
    }
}

TEST_F(HubTest, MusicFollowsTheWayBetweenBookAndHomeCrossroadsAndObservatoryAndAfterTheFilm)
{
    // The astronomer's film needs its soundtrack in the tracks.
    DestroyMusicPlayer();
    // The player goes before the sound it plays through, and both are started again with a track
    // list that includes this film's soundtrack.
    StopSound();
    StartAudio({ "_motyw1", "_motyw2", "birds", "_night", "mov-astronomer" });
    WriteMovie("mov-astronomer", { 240, 240, 240 });
    WriteScreenPicture("home", { 120, 60, 0 });
    WriteScreenPicture("cross", { 0, 120, 60 });
    WriteScreenPicture("sky", { 60, 0, 120 });
    WriteScreenPicture("telescope", { 120, 120, 60 });
    WriteScene("a_start", "bmpBackground: start\n" + Area("book", "AdvProc", "a_book", 0, 0));
    WriteScene("a_book", "bmpBackground: book\n" + Area("home", "AdvProc", "a_home", 0, 0));
    WriteScene("a_home", "bmpBackground: home\n" + Area("out", "AdvProc", "a_cross3", 0, 0));
    // The crossroads has two ways to the observatory, at x 0 and x 200, which is why the plan
    // clicks (10, 10) on the first visit and (210, 10) on the second.
    WriteScene("a_cross3", "bmpBackground: cross\n" + Area("up", "AdvProc", "a_astronomer", 0, 0) +
                               Area("in", "AdvProc", "a_astronomer2", 200, 0));
    WriteScene("a_astronomer", "bmpBackground: sky\n" + Area("down", "AdvProc", "a_cross3", 0, 0));
    WriteScene("a_astronomer2", "bmpBackground: telescope\n" + Area("end", "AdvProc", "#", 0, 200));
    ClickPlan plan;
    plan.steps = { { "start", 10, 10 }, { "book", 10, 10 },  { "home", 10, 10 },     { "cross", 10, 10 },
                   { "sky", 10, 10 },   { "cross", 210, 10 }, { "telescope", 10, 210 } };
    TestWindow().maxFrames = 1500;
    std::vector<std::string> heard;
    size_t seenBefore = 0;
    RunHub(plan, [&] {
        // The list of screens grows when a new one appears, so the music is noted once for each
        // arrival and not on every frame.
        if (plan.seen.size() == seenBefore) return;
        seenBefore = plan.seen.size();
        // The film paints black; what plays while it runs is the film's own affair.
        if (plan.seen.back() != "black") heard.push_back(plan.seen.back() + " " + NextTrack());
    });
    EXPECT_EQ(heard, (std::vector<std::string> { "start _motyw1", "book _motyw1", "home birds", "cross birds", "sky _night",
                                                  "cross birds", "telescope _night" }));
}

} // namespace
