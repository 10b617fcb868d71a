// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "graphics/bitmap_cache.h"
#include "scene/can_test_support.h"
#include "scene/canner.h"
#include "base/exception.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace {

using namespace can_art;

// A sound that plays for a set number of ticks of the test's own clock.
struct FakeSound : CannerSound {
    FakeSound(const int& clock, int length, int& plays) : clock(clock), length(length), plays(plays) {}
    void Play(double volume, double pan, bool looping) override
    {
        EXPECT_DOUBLE_EQ(volume, 0.9);
        EXPECT_DOUBLE_EQ(pan, 0.0);
        startedAt = clock;
        loop = looping;
        ++plays;
    }
    // A sound of length 5 started at clock 0 plays at clocks 0 to 4 and is over at 5. A looping
    // one never ends, and one that was never started does not play.
    bool IsPlaying() const override { return startedAt >= 0 && (loop || clock - startedAt < length); }

    // Refers to the test's own counter, so raising that counter moves every sound on. The counter
    // must outlive the sound.
    const int& clock;
    int length;
    int& plays;
    int startedAt = -1;
    bool loop = false;
};

// Gives each test a black 6x5 picture "room", held in the bitmap cache, and a temporary folder for
// its animations. Tests paint into the room through a Canner and read the result back with Shown.
class CannerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Comes before anything is written or acquired, because pictures and animations are then
        // looked up by relative names such as data_demo/can/nothing.can.
        folder.Enter();
        WritePicture(folder, "room", TgaImage(6, 5, TgaPixel { 0, 0, 0 }));
        room = bitmapCache.Acquire("room");
    }
    void TearDown() override
    {
        // The loader is static and its lambda refers to locals of the test that set it, so it must
        // not stay set for the next test.
        Canner::soundLoader = nullptr;
        bitmapCache.Clear();
        EngineTest::TearDown();
    }

    // A 2x2 animation at 1,1 whose frames each paint the whole rectangle in one colour.
    void WriteFrames(const std::string& name, const std::string& colors, int fps)
    {
        std::vector<CanRawFrame> frames;
        // The 4 is the area of the 2x2 rectangle. A letter other than R, G or B gives white.
        for (char c : colors) frames.push_back(Filled(4, c == 'R' ? Red : c == 'G' ? Green : c == 'B' ? Blue : White));
        WriteCan(folder, name, EncodeCanRaw({ 2, 2, 1, 1, static_cast<int>(frames.size()), fps }, frames));
    }

    // Pixel 1,1 is the rectangle's top left corner. One pixel is enough, since each frame from
    // WriteFrames fills the rectangle with a single colour.
    char Shown() const { return Read(*room->GetSurface())[1][1]; }

    std::string LoadError(const std::string& name, bool loop)
    {
        Canner canner;
        try {
            canner.Load(name, loop);
        } catch (const Exception& e) {
            EXPECT_FALSE(canner.Loaded());
            return e.Text();
        }
        return "no error";
    }

    TempDir folder;
    // Owned by the cache; SetUp's Acquire holds one reference, which the reference counts in the
    // tests include.
    Bitmap* room = nullptr;
};

TEST_F(CannerTest, FramesAndTheEndOfARunFollowTheFrameRateTheLoopAndTheSound)
{
    struct Case {
        const char* name;
        std::string frames;
        int fps;
        bool loop;
        int soundTicks; // 0: no sound
        std::string shown;   // the rectangle's colour after each tick ('.' for black)
        std::string playing; // 'P' while the canner counts as playing (a one-shot run)
        int soundPlays;
    };
    // A tick is a thirtieth of a second, so fps / 30 frames fall due in each. At 15 fps the first
    // tick paints nothing and R, G and B appear in ticks 2, 4 and 6; at 60 fps the first tick
    // already ends on the second frame, G. A sound of 5 ticks starts at clock 0, so the run counts
    // as playing through tick 4 and is done in tick 5, although its frames ended in tick 2.
    const Case cases[] = {
        { "one-shot at 30 fps: a frame a tick, done with the last", "RGB", 30, false, 0, "RGBBB", "PP...", 0 },
        { "one-shot at 15 fps: first frame in the second tick", "RGB", 15, false, 0, ".RRGGBB", "PPPPP..", 0 },
        { "one-shot at 60 fps: two frames a tick", "RGBW", 60, false, 0, "GWW", "P..", 0 },
        { "one-shot holds its last frame until its sound ends", "RG", 30, false, 5, "RGGGGGG", "PPPP...", 1 },
        { "one-shot with a short sound ends with its frames", "RG", 30, false, 1, "RGG", "P..", 1 },
        { "looping restarts the animation and its sound", "RG", 30, true, 100, "RGRGR", ".....", 3 },
        { "looping at 15 fps", "RG", 15, true, 0, ".RRGGRR", ".......", 0 },
        { "looping at 0 fps never advances", "RG", 0, true, 3, "....", "....", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one room, and without this a case that starts with '.' would see the
        // colour of the case before.
        room->GetSurface()->Fill(0);
        WriteFrames("anim", c.frames, c.fps);
        int clock = 0;
        int plays = 0;
        Canner::soundLoader = [&](const std::string& soundName) -> std::unique_ptr<CannerSound> {
            // The loader gets the animation's name behind "can" and a backslash, without an
            // extension.
            EXPECT_EQ(soundName, "can\\anim");
            // A null sound means the animation runs silently and its frames alone decide when it
            // ends.
            if (c.soundTicks == 0) return nullptr;
            return std::make_unique<FakeSound>(clock, c.soundTicks, plays);
        };
        Canner canner;
        canner.Load("anim", c.loop);
        canner.SetTarget(room);
        EXPECT_TRUE(canner.Done()) << "a loaded canner waits to be started";
        canner.Start();
        std::string shown, playing;
        for (size_t tick = 0; tick < c.shown.size(); ++tick) {
            // The clock moves before the tick, so a sound begun by Start at clock 0 is one tick
            // old at the first check.
            ++clock;
            canner.Tick();
            shown += Shown();
            // A looping canner never counts as playing, hence the rows of dots in the looping
            // cases.
            playing += canner.IsPlaying() ? 'P' : '.';
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(playing, c.playing);
        EXPECT_EQ(plays, c.soundPlays);
    }
}

TEST_F(CannerTest, StartingAgainRewindsToTheFirstFrame)
{
    WriteFrames("door", "RGB", 30);
    Canner canner;
    canner.Load("door", false);
    canner.SetTarget(room);
    canner.Tick();
    EXPECT_EQ(Shown(), '.') << "an idle canner paints nothing";
    canner.Start();
    for (int i = 0; i < 3; ++i) canner.Tick();
    EXPECT_TRUE(canner.Done());
    canner.Start();
    canner.Tick();
    EXPECT_EQ(Shown(), 'R');
    // The first frame has index 0, so after painting it the canner already points at the next one.
    EXPECT_EQ(canner.CurrentFrame(), 1);
}

TEST_F(CannerTest, HoldsItsPictureThroughReleasesAndReloads)
{
    WriteFrames("clock", "RG", 30);
    Canner canner;
    canner.Load("clock", true);
    canner.SetTarget(room);
    // One reference is the fixture's from SetUp, the other was taken by SetTarget.
    EXPECT_EQ(bitmapCache.References(room), 2);
    bitmapCache.Release(room); // the scene takes another background
    ASSERT_EQ(bitmapCache.References(room), 1) << "the canner's reference keeps the picture";
    canner.Start();
    canner.Tick();
    EXPECT_EQ(Shown(), 'R');

    room->Destroy(); // a lost display: the pixels go, the cache reads them again
    bitmapCache.ReloadAll();
    // The canner has to ask the bitmap for its surface at each tick; a surface kept from before
    // Destroy would be gone.
    canner.Tick();
    EXPECT_EQ(Shown(), 'G') << "frames go to the reloaded pixels";

    canner.Unload();
    EXPECT_EQ(bitmapCache.Size(), 0u) << "unloading gives the last reference back";
    // The cache has dropped the picture, so this pointer no longer leads anywhere.
    room = nullptr;
}

TEST_F(CannerTest, RunsWithoutAPictureButPaintsNothing)
{
    WriteFrames("door", "RG", 30);
    Canner canner;
    canner.Load("door", false);
    canner.SetTarget(nullptr);
    canner.Start();
    canner.Tick();
    canner.Tick();
    // Frames still advance without a target, so a one-shot run reaches its end.
    EXPECT_TRUE(canner.Done());
    EXPECT_EQ(Shown(), '.');
}

TEST_F(CannerTest, RefusesWhatWouldNeverEndOrNotFit)
{
    WriteFrames("still", "R", 0);
    EXPECT_EQ(LoadError("still", true), "no error") << "a looping canner at 0 fps simply stays still";
    // At 0 fps a one-shot run would never reach its last frame, so Load refuses it.
    EXPECT_NE(LoadError("still", false).find("still plays once at 0 frames per second"), std::string::npos)
        << LoadError("still", false);
    EXPECT_NE(LoadError("nothing", false).find("CAN animation not found: data_demo/can/nothing.can!"), std::string::npos)
        << LoadError("nothing", false);

    WriteCan(folder, "wide", EncodeCanRaw({ 6, 2, 1, 1, 1, 15 }, { Filled(12, Red) }));
    Canner canner;
    // Load accepts the animation, since the picture it must fit is known only at SetTarget. Its
    // rectangle starts at column 1 and is 6 wide, so it would end at 7 in a picture 6 wide.
    canner.Load("wide", true);
    try {
        canner.SetTarget(room);
        ADD_FAILURE() << "a rectangle reaching past the picture was taken";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.Text()).find("6x2 rectangle at 1,1 lies outside the 6x5 picture room"),
                  std::string::npos)
            << e.Text();
    }
    EXPECT_EQ(canner.Target(), nullptr);
    // The refused target leaves no reference behind; the one left is the fixture's.
    EXPECT_EQ(bitmapCache.References(room), 1);

    Bitmap outside(Surface(6, 5));
    EXPECT_THROW(canner.SetTarget(&outside), Exception) << "only cached pictures can be held";
}

} // namespace
