// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound.h"
#include "audio/wav_bytes.h"
#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "scene/active_area.h"
#include "scene/active_screen.h"
#include "scene/bmp_sprite.h"
#include "base/exception.h"
#include "shell/input.h"
#include "tools/lib/volume_writer.h"
#include "tests/scene/scene_fixture.h"

#include "can_test_support.h"

namespace {

// Its address differs from HandlerLog::RecordProc, so a test that registers both under one name
// can tell which was bound.
bool OtherProc(SceneObject*, int, const char*)
{
    return true;
}

// The loaded scene in one line: background, canners (* loops, empty slots blank), sounds,
// then each object with what its record gave it ("+" after a handler name: bound).
std::string Describe(const ActiveScreen& screen)
{
    std::string text;
    // The separator goes in only once there is text before it, so a scene with nothing in it gives
    // an empty string rather than a stray bar.
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " | ") + part; };
    if (screen.Background()) add("bg " + screen.Background()->Name());
    if (!screen.CannerLines().empty()) {
        std::string canners = "canners";
        // A blank slot still prints its brackets, so a dropped name shows as [] or, if it loops,
        // as [*], and the slots after it keep their places.
        for (const auto& canner : screen.CannerLines()) canners += " [" + canner.name + (canner.loop ? "*" : "") + "]";
        add(canners);
    }
    if (!screen.SoundLines().empty()) {
        std::string sounds = "sounds";
        for (const auto& sound : screen.SoundLines()) sounds += " [" + sound + "]";
        add(sounds);
    }
    for (int i = 0; i < screen.ObjectCount(); ++i) {
        const SceneObject& object = *screen.Object(i);
        std::string part = object.GetType() == SceneTypeActiveArea ? "area " : "sprite ";
        part += object.Name();
        // The name from the record is printed even when no handler was found for it; only the plus
        // tells that one is bound.
        if (!object.ProcName().empty()) part += " " + object.ProcName() + (object.Proc() ? "+" : "");
        if (!object.Param().empty()) part += " '" + object.Param() + "'";
        if (object.bForceUpdate) part += " force " + std::to_string(object.bForceUpdate);
        if (const auto* area = dynamic_cast<const ActiveArea*>(&object)) {
            for (const auto& p : area->Points()) part += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
        }
        // The animation name is printed even when empty, which leaves two blanks before "key" in
        // the expected texts.
        if (const auto* sprite = dynamic_cast<const BmpSprite*>(&object)) {
            part += " anim " + sprite->AnimName() + " key " + std::to_string(sprite->bColorKey) + " at "
                    + std::to_string(sprite->X()) + "," + std::to_string(sprite->Y());
        }
        add(part);
    }
    return text;
}

// Puts a CR before each LF, so "a\nb\n" becomes "a\r\nb\r\n". The text has to come with bare LF: a
// line end that already had its CR would get a second one.
std::string WithCrLf(const std::string& text)
{
    std::string converted;
    for (char c : text) {
        if (c == '\n') converted += '\r';
        converted += c;
    }
    return converted;
}

// Adds to the common scene fixture the files that the scene texts below name: a background, a
// one-picture animation and two canners. A test that needs other pictures writes them itself
// before it loads a scene.
class ActiveScreenTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        WriteSquare("room", 8, TgaPixel { 10, 20, 30 });
        WriteSquare("hero1", 4, TgaPixel { 200, 0, 0 });
        WriteAnim("hero", "(bmp \"hero1\")");
        // The canners the scene files name: a 2x2 red square painted once.
        for (const char* canner : { "clock", "door_open" }) {
            // The 2x2 size in the header has to agree with the four pixels of the frame. The last
            // two header numbers are the frame count and the frames per second.
            can_art::WriteCan(folder, canner, EncodeCanRaw(CanHeader { 2, 2, 0, 0, 1, 10 }, { can_art::Filled(4, can_art::Red) }));
        }
    }
};

TEST_F(ActiveScreenTest, SceneFilesLoadTheSameWithEitherLineEnd)
{
    struct Case {
        const char* name;
        std::string text;
        std::string loaded;
    };
    // The key takes 9 characters, so with 4990 more the first 4999 end just before "Point:". A
    // 5000-byte buffer holds that many and a terminating zero, so the next piece starts exactly at
    // the key and is read as a line of its own. Another buffer size would need another count here.
    const std::string longLine = "strName: " + std::string(4990, 'x') + "Point: 7,8";
    // A few rules hide in these texts. Names of up to two characters leave their slot blank, and a
    // background so named is not loaded at all. The key includes exactly one blank, so "strName:
    // d" gives " d" with its second blank. An object name keeps 29 characters, handler names and
    // parameters 31. An unknown class neither opens a record nor closes the open one, so the lines
    // after it still go to the object before.
    const Case cases[] = {
        { "every prefix",
          "bmpBackground: room\ncannerLoop: clock\ncanner: door_open\nsound: door1\n"
          ":ActiveArea\nstrName: door\nstrProc: AdvProc\nstrParam: h_hall\nbForceUpdate: 1\nPoint: 1,2\nPoint: 3,4\n:End\n"
          ":BmpSprite\nstrName: hero\nPos: 10,20\nbColorKey: 1\nstrAnimName: hero\n:End\n",
          "bg room | canners [clock*] [door_open] | sounds [door1] | area door AdvProc+ 'h_hall' force 1 (1,2) (3,4)"
          " | sprite hero anim hero key 1 at 10,20" },
        { "names of two characters keep their slots empty",
          "bmpBackground: ab\ncanner: xy\ncannerLoop: \nsound: s\nsound: bell\n",
          "canners [] [*] | sounds [] [bell]" },
        { "objects in file order, classes without regard to case",
          ":activearea\nstrName: first\n:End\n:BMPSPRITE\nstrName: second\nstrAnimName: hero\n:End\n"
          ":ActiveArea\nstrName: third\n:End\n",
          "area first | sprite second anim hero key 0 at 0,0 | area third" },
        { "\":end\" does not close a record: it names a class nobody has",
          ":ActiveArea\nstrName: a\n:end\nstrName: b\nPoint: 1,1\n", "area b (1,1)" },
        { "anything starting with \":End\" closes it",
          ":ActiveArea\nstrName: a\n:Ending\nstrName: b\n", "area a" },
        { "an unknown class leaves the open record open",
          ":ActiveArea\nstrName: a\n:Hologram\nPoint: 5,6\n:End\n", "area a (5,6)" },
        { "an unknown class after a closed record reads into nothing",
          ":ActiveArea\nstrName: a\n:End\n:Hologram\nstrName: b\nPoint: 5,6\n:End\n", "area a" },
        { "record lines outside a record are ignored",
          "strName: lost\nPoint: 1,1\n:ActiveArea\n:End\nstrName: lost too\n", "area no name" },
        { "keys are matched with their case and their one blank",
          ":ActiveArea\nstrname: a\nStrName: b\nstrName:c\nstrName:  d\npoint: 1,1\nPoint:2,2\n:End\n", "area  d" },
        { "values keep their blanks",
          ":ActiveArea\nstrName: a b \nstrParam:  x  \n:End\n", "area a b  ' x  '" },
        { "long values are cut to their fields",
          ":ActiveArea\nstrName: " + std::string(100, 'n') + "\nstrProc: " + std::string(40, 'p') + "\nstrParam: "
              + std::string(40, 'q') + "\n:End\n",
          "area " + std::string(29, 'n') + " " + std::string(31, 'p') + " '" + std::string(31, 'q') + "'" },
        { "a line longer than the buffer is read in pieces",
          ":ActiveArea\n" + longLine + "\n:End\n", "area " + std::string(29, 'x') + " (7,8)" },
        { "a force flag without a number stays 0; numbers as sscanf reads them",
          ":ActiveArea\nbForceUpdate: yes\n:End\n:ActiveArea\nbForceUpdate: -3x\n:End\n", "area no name | area no name force -3" },
        { "sprite positions as \"%d,%d\"",
          ":BmpSprite\nPos: 5\n:End\n:BmpSprite\nPos: 5, 6\nbColorKey: 2\n:End\n",
          "sprite no name anim  key 0 at 5,0 | sprite no name anim  key 2 at 5,6" },
        { "an empty file", "", "" },
    };
    for (const Case& c : cases) {
        // Both line ends must give the same text. As values keep their trailing blanks, the reader
        // may drop the CR but not trim the whole end of the line: "a b " has to stay four
        // characters long.
        for (bool crlf : { false, true }) {
            WriteScene("scene", crlf ? WithCrLf(c.text) : c.text);
            // A new screen for each run, because background and handlers outlive a Load and would
            // leak from one case into the next.
            ActiveScreen screen;
            // Registered in lower case while the file says AdvProc, so the plus in the first case
            // also shows that case is ignored. It has to come before Load, which looks the handler
            // up while it reads the record.
            screen.RegisterProc("advproc", OtherProc);
            screen.Load("scene");
            EXPECT_EQ(Describe(screen), c.loaded) << c.name << (crlf ? " (CR LF)" : "");
        }
    }
}

TEST_F(ActiveScreenTest, ErrorsNameWhatWentWrong)
{
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // Repeats one line, so a case can fill a list right up to its limit and add the deciding line
    // by hand.
    auto lines = [](const std::string& line, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += line + "\n";
        return text;
    };
    // Ten sounds and thirty-two canners fit, and the next one throws. The last line of each list
    // uses the name "x", which is too short to be loaded, so a blank slot counts toward the limit
    // as well. Looping and one-shot canners share one limit.
    const Case cases[] = {
        { "ten sounds are fine", lines("sound: bell", 9) + "sound: x\n", "" },
        { "an eleventh sound", lines("sound: bell", 10) + "sound: x\n", "Too many sounds for ActiveScreen!" },
        { "thirty-two canners are fine", lines("canner: clock", 31) + "cannerLoop: x\n", "" },
        { "a thirty-third canner", lines("canner: clock", 32) + "cannerLoop: x\n", "Too many canners!" },
        { "a missing background", "bmpBackground: nowhere\n", "Cannot Load Bitmap: nowhere" },
        { "a missing animation", ":BmpSprite\nstrAnimName: nothing\n:End\n",
          "Cannot Load Anim File: data_demo/bitmaps/nothing.anm" },
    };
    for (const Case& c : cases) {
        WriteScene("scene", c.text);
        ActiveScreen screen;
        // Stays empty when Load does not throw, which is how the cases with an empty expected text
        // demand success.
        std::string error;
        try {
            screen.Load("scene");
        } catch (const Exception& e) {
            // Copied into a string here, because the exception is gone once the handler ends and
            // the comparison comes later.
            error = e.Text();
        }
        EXPECT_EQ(error, c.error) << c.name;
    }

    ActiveScreen screen;
    try {
        screen.Load("missing");
        // FAIL returns from the test, so the check of the name below is reached only through the
        // expected exception.
        FAIL() << "a missing scene loaded";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.Text(), "Cannot open active screen: data_demo/ascreen/missing.as");
    }
    // The name is taken over before the file is opened, so even a failed Load leaves the screen
    // with the name that was asked for.
    EXPECT_EQ(screen.Name(), "missing");
}

TEST_F(ActiveScreenTest, HandlersBindByNameWhileTheRecordIsRead)
{
    struct Case {
        const char* name;
        std::string lines;
        AreaProc bound;
    };
    // Each strProc line decides anew: a known name binds even after an unknown one, and an unknown
    // name removes an earlier binding instead of leaving it.
    const Case cases[] = {
        { "a name in another case", "strProc: ADVPROC", HandlerLog::RecordProc },
        { "the first of two handlers of one name", "strProc: SndProc", HandlerLog::RecordProc },
        { "an unknown name binds nothing", "strProc: NoSuchProc", nullptr },
        { "a later known name binds", "strProc: NoSuchProc\nstrProc: advProc", HandlerLog::RecordProc },
        { "the latest line decides", "strProc: AdvProc\nstrProc: NoSuchProc", nullptr },
    };
    for (const Case& c : cases) {
        WriteScene("scene", ":ActiveArea\n" + c.lines + "\n:End\n");
        ActiveScreen screen;
        // SndProc and sndproc are one name when case is ignored. The search has to take the one
        // registered first, so RecordProc is expected and OtherProc, registered last, must not
        // replace it.
        screen.RegisterProc("advproc", HandlerLog::RecordProc);
        screen.RegisterProc("SndProc", HandlerLog::RecordProc);
        screen.RegisterProc("sndproc", OtherProc);
        screen.Load("scene");
        // Ends the test if no object was loaded, before Object(0) is used.
        ASSERT_EQ(screen.ObjectCount(), 1) << c.name;
        EXPECT_EQ(screen.Object(0)->Proc(), c.bound) << c.name;
    }
}

TEST_F(ActiveScreenTest, FindObjectGivesTheFirstOfANameAndFindObjectAsChecksTheClass)
{
    // The first two objects share a name apart from its case, an area before a sprite; their
    // parameters tell which one was found.
    WriteScene("scene", ":ActiveArea\nstrName: Astronomer\nstrParam: area\n:End\n"
                        ":BmpSprite\nstrName: astronomer\nstrParam: sprite\nstrAnimName: hero\n:End\n"
                        ":BmpSprite\nstrName: Hero\nstrAnimName: hero\n:End\n");
    ActiveScreen screen;
    screen.Load("scene");
    ASSERT_NE(screen.FindObject("ASTRONOMER"), nullptr);
    EXPECT_EQ(screen.FindObject("ASTRONOMER")->Param(), "area");
    EXPECT_EQ(screen.FindObject("nobody"), nullptr);
    // A handler reaching for a sprite by name gets nothing when the name is an area or unknown.
    EXPECT_EQ(screen.FindObjectAs<BmpSprite>("Astronomer"), nullptr);
    // The lookup above gives null although a sprite named astronomer follows later in the file:
    // the class is checked on the first match only, and the search does not go on to an object of
    // the right class.
    EXPECT_EQ(screen.FindObjectAs<BmpSprite>("nobody"), nullptr);
    // The name is compared without regard to case here too; the assertion guards the dereference
    // in the next line.
    ASSERT_NE(screen.FindObjectAs<BmpSprite>("hero"), nullptr);
    EXPECT_EQ(screen.FindObjectAs<BmpSprite>("hero")->AnimName(), "hero");
    EXPECT_NE(screen.FindObjectAs<ActiveArea>("astronomer"), nullptr);
}

TEST_F(ActiveScreenTest, AnotherSceneReplacesObjectsAndKeepsHandlersAndBackground)
{
    WriteSquare("hall", 8, TgaPixel { 0, 0, 90 });
    // Each scene leaves out something the one before had. The second names no background and no
    // sound, so what Describe still shows after it must have been kept by Load.
    WriteScene("first", "bmpBackground: room\nsound: bell\n:ActiveArea\nstrName: one\n:End\n");
    WriteScene("second", ":ActiveArea\nstrName: two\nstrProc: AdvProc\n:End\n");
    WriteScene("third", "bmpBackground: hall\n");
    ActiveScreen screen;
    screen.RegisterProc("AdvProc", HandlerLog::RecordProc);
    screen.Load("first");
    screen.Load("second");
    // The room stays because no line replaced it, while the sound and the area of the first scene
    // are gone. The handler was registered once, before the first Load, and still binds in the
    // second.
    EXPECT_EQ(Describe(screen), "bg room | area two AdvProc+");
    EXPECT_EQ(screen.Name(), "second");
    EXPECT_EQ(screen.Object(0)->Owner(), &screen);
    screen.Load("third");
    EXPECT_EQ(Describe(screen), "bg hall");
    // Only the hall may be left in the cache. If the screen kept its hold on the room after taking
    // the new background, the size would be 2.
    EXPECT_EQ(bitmapCache.Size(), 1u) << "the old background is given back";
}

TEST_F(ActiveScreenTest, ObjectsUpdateInFileOrder)
{
    // The areas have no points and so contain nothing: wherever the mouse is, they add no Enter to
    // the expected ticks.
    WriteScene("scene", ":ActiveArea\nstrName: a\nstrProc: RecordProc\nbForceUpdate: 1\n:End\n"
                        ":BmpSprite\nstrName: b\nstrAnimName: hero\nstrProc: RecordProc\nbForceUpdate: 1\n:End\n"
                        ":ActiveArea\nstrName: c\nstrProc: RecordProc\nbForceUpdate: 1\n:End\n");
    ActiveScreen screen;
    screen.RegisterProc("RecordProc", HandlerLog::RecordProc);
    screen.Load("scene");
    // The log is shared by all handlers that record, so it is emptied just before the one pass
    // that is checked.
    HandlerLog::Lines().clear();
    screen.Update();
    EXPECT_EQ(HandlerLog::Joined(), "a Tick, b Tick, c Tick");
}

TEST_F(ActiveScreenTest, AHandlerClearingTheSceneEndsTheUpdatePassSafely)
{
    // Static, because the handler is passed as a plain function pointer and its lambda therefore
    // cannot capture the screen or the counter.
    static ActiveScreen* running = nullptr;
    static int calls = 0;
    // The static outlives the test, so a repeated run in the same process would otherwise count on
    // from the last one.
    calls = 0;
    // The point (0,0) makes the first area contain the mouse, which gives it an Enter after its
    // Tick. The second area has a handler and the force flag as well, so a pass that went on past
    // the clearing would raise the count.
    WriteScene("scene", ":ActiveArea\nstrName: a\nstrProc: ClearProc\nbForceUpdate: 1\nPoint: 0,0\n:End\n"
                        ":ActiveArea\nstrName: b\nstrProc: ClearProc\nbForceUpdate: 1\n:End\n");
    ActiveScreen screen;
    running = &screen;
    screen.RegisterProc("ClearProc", [](SceneObject*, int, const char*) {
        ++calls;
        // Called from inside Update, this removes the object whose handler is running. The object
        // has to stay alive until its own update is done, and the loop must not go on to the old
        // list. The Enter that follows clears a scene that is already empty.
        running->Clear();
        return true;
    });
    screen.Load("scene");
    // The mouse on "a": after its Tick cleared the scene, "a" still finishes its own update.
    mouseState.x = mouseState.y = 0;
    screen.Update();
    EXPECT_EQ(calls, 2) << "Tick and Enter of the first area, nothing of the second";
    EXPECT_EQ(screen.ObjectCount(), 0);
    // The screen dies at the end of the test, so the static pointer must not go on pointing at it.
    running = nullptr;
}

TEST_F(ActiveScreenTest, LaterObjectsAreDrawnOverEarlierOnes)
{
    WriteSquare("red", 4, TgaPixel { 255, 0, 0 });
    WriteSquare("blue", 4, TgaPixel { 0, 0, 255 });
    WriteAnim("red", "(bmp \"red\")");
    WriteAnim("blue", "(bmp \"blue\")");
    // The sprites cover 10 to 13 and 12 to 15 in both directions, so they overlap at 12 and 13.
    // Pixel (11,11) belongs to the red one alone, while (13,13) is in both and shows which was
    // drawn last.
    WriteScene("scene", "bmpBackground: room\n"
                        ":BmpSprite\nstrAnimName: red\nPos: 10,10\n:End\n"
                        ":BmpSprite\nstrAnimName: blue\nPos: 12,12\n:End\n");
    ActiveScreen screen;
    screen.Load("scene");
    Surface frame(Display::Width, Display::Height);
    // Sends the drawing below into the frame instead of the screen, so the pixels can be read
    // back. The frame is declared first and is therefore destroyed after the scope that points to
    // it.
    DrawTargetScope intoFrame(&frame);
    screen.DrawBackground();
    screen.DrawObjects();
    EXPECT_EQ(frame.At(1, 1), display.PackColor(10, 20, 30)) << "background";
    EXPECT_EQ(frame.At(11, 11), display.PackColor(255, 0, 0));
    EXPECT_EQ(frame.At(13, 13), display.PackColor(0, 0, 255)) << "the later sprite on top";
    // Background and sprites do not reach this pixel, so it still has the 0 a new surface starts
    // with.
    EXPECT_EQ(frame.At(20, 20), 0) << "outside everything";
}

// Scene sounds and canners, with a sound device to hear them on.
class ActiveScreenPlayTest : public ActiveScreenTest {
protected:
    // Length of each test sound in sample frames; the tests pull fractions of it to stop at a
    // known place in a sound.
    static constexpr size_t SoundFrames = 1000;

    void SetUp() override
    {
        ActiveScreenTest::SetUp();
        // Set before StartSound, which is asserted to succeed below, so that there is a device for
        // it to open.
        platform.hasAudio = true;
        VolumeWriter writer;
        for (const char* name : { "bell.wav", "door1.wav", "speech\\hello.wav" }) {
            // Two samples a frame, one for each channel of the default format, make the 1000
            // frames. The names in the volume carry .wav, while the scene files leave it out.
            writer.Add(name, wav::Wav(wav::Format {}, wav::Pcm16(std::vector<int16_t>(2 * SoundFrames, 1000))));
        }
        // The volume is written before the sound starts, so the sounds are on disk by the time a
        // scene asks for them.
        writer.Save((folder / "data_demo" / "sounds.vol").string());
        ASSERT_TRUE(StartSound());
        // Two frames at 30 a second: one frame a tick.
        can_art::WriteCan(folder, "wave", EncodeCanRaw(CanHeader { 2, 2, 0, 0, 2, 30 },
                                                         { can_art::Filled(4, can_art::Red), can_art::Filled(4, can_art::Green) }));
    }
    void TearDown() override
    {
        // Sound goes down before the base fixture, in the reverse order of SetUp, so playback has
        // ended before the rest is taken away.
        StopSound();
        ActiveScreenTest::TearDown();
    }

    // Takes the part of the device asking for samples. Playback moves on by the frames pulled here
    // and not by the clock, so a test decides exactly how far a sound has got.
    void Pull(size_t frames) { platform.audio->Pull(frames); }
};

TEST_F(ActiveScreenPlayTest, SoundsPlayByNameAndForceRestartsOne)
{
    struct Case {
        const char* name;
        bool force;
        bool playingAtTheEnd;
    };
    // Half the sound has played when it is asked for again; then the other half is pulled.
    // Only a restart leaves it playing.
    const Case cases[] = { { "without force it plays on", false, false }, { "with force it starts again", true, true } };
    WriteScene("scene", "sound: bell\nsound: door1\n");
    for (const Case& c : cases) {
        ActiveScreen screen;
        screen.Load("scene");
        // Loading a scene prepares its sounds but starts none.
        EXPECT_FALSE(screen.IsSoundPlaying()) << c.name;
        screen.PlaySound("BELL", false);
        EXPECT_TRUE(screen.IsSoundPlaying()) << c.name;
        Pull(SoundFrames / 2);
        screen.PlaySound("bell", c.force);
        // Without force the sound has now been asked for 500 + 510 = 1010 of its 1000 frames and
        // is over. A restart at 500 leaves it at 510, still playing. The 10 extra frames take the
        // first case clearly past the end.
        Pull(SoundFrames / 2 + 10);
        EXPECT_EQ(screen.IsSoundPlaying(), c.playingAtTheEnd) << c.name;
        screen.StopSounds();
        EXPECT_FALSE(screen.IsSoundPlaying()) << c.name;
    }
}

TEST_F(ActiveScreenPlayTest, UnknownSoundsAndStoppingSilenceEverySound)
{
    WriteScene("scene", "sound: bell\nsound: door1\n");
    ActiveScreen screen;
    screen.Load("scene");
    // An unknown name is ignored without an exception, even with force.
    screen.PlaySound("whistle", true);
    EXPECT_FALSE(screen.IsSoundPlaying()) << "a sound the scene does not have";
    screen.PlaySound("door1", false);
    EXPECT_TRUE(screen.IsSoundPlaying()) << "the second sound counts too";
    screen.PlaySound("bell", false);
    // Both sounds are playing at this point, so stopping only the first one found would leave the
    // next check true.
    screen.StopSounds();
    EXPECT_FALSE(screen.IsSoundPlaying());
    // Pulling more samples must not bring a stopped sound back.
    Pull(100);
    EXPECT_FALSE(screen.IsSoundPlaying());
}

TEST_F(ActiveScreenPlayTest, TheVoiceLineNamesWhatTheSceneSaysApartFromItsSounds)
{
    struct Case {
        const char* name;
        std::string scene;
        std::string voice;
        bool speaks;
    };
    // The voice is a single value, not a list: each line replaces the one before, and a name that
    // is too short clears it. A name the sounds lack is still reported by VoiceLine but never
    // speaks. The key works inside an open record too, where it goes to the scene and not to the
    // object.
    const Case cases[] = {
        { "a voice", "sound: bell\nvoice: speech\\hello\n", "speech\\hello", true },
        { "no voice line: the scene is as it always was", "sound: bell\n", "", false },
        { "the last voice line counts", "voice: bell\nvoice: speech\\hello\n", "speech\\hello", true },
        { "a short name is no voice", "voice: speech\\hello\nvoice: ab\n", "", false },
        { "a voice the sounds lack stays silent", "voice: speech\\goodbye\n", "speech\\goodbye", false },
        { "a scene line like sound: even inside a record", ":ActiveArea\nvoice: speech\\hello\n:End\n", "speech\\hello", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteScene("scene", c.scene);
        ActiveScreen screen;
        screen.Load("scene");
        EXPECT_EQ(screen.VoiceLine(), c.voice);
        EXPECT_FALSE(screen.IsVoiceSpeaking()) << "nothing speaks before it is asked to";
        screen.SpeakVoice();
        EXPECT_EQ(screen.IsVoiceSpeaking(), c.speaks);
        // Voice and scene sounds are stopped apart from each other: this call leaves the voice as
        // it was, and IsSoundPlaying does not count it even while it speaks.
        screen.StopSounds();
        EXPECT_EQ(screen.IsVoiceSpeaking(), c.speaks) << "stopping the sounds leaves the words";
        EXPECT_FALSE(screen.IsSoundPlaying()) << "the voice is no scene sound";
        // Also runs in the cases where nothing speaks, so stopping a silent voice has to be
        // harmless.
        screen.StopVoice();
        EXPECT_FALSE(screen.IsVoiceSpeaking());
    }
}

TEST_F(ActiveScreenPlayTest, ASecondSceneDropsTheVoiceOfTheFirst)
{
    WriteScene("speaking", "voice: speech\\hello\n");
    WriteScene("quiet", "sound: bell\n");
    ActiveScreen screen;
    screen.Load("speaking");
    screen.SpeakVoice();
    // Unlike the background, the voice does not carry over: Load both silences it and forgets its
    // name, though the new scene has no voice line to replace it.
    screen.Load("quiet");
    EXPECT_FALSE(screen.IsVoiceSpeaking());
    EXPECT_EQ(screen.VoiceLine(), "");
}

TEST_F(ActiveScreenPlayTest, OnlyAStartedOneShotCannerCountsAsPlaying)
{
    struct Case {
        const char* name;
        std::string scene;
        const char* start;
        bool playing;
    };
    // The hub waits for a playing canner before each command: a looping one must never count.
    const Case cases[] = {
        { "a looping canner runs from the start", "bmpBackground: room\ncannerLoop: wave\n", nullptr, false },
        { "a looping canner started again", "bmpBackground: room\ncannerLoop: wave\n", "wave", false },
        { "a one-shot canner waits to be started", "bmpBackground: room\ncanner: wave\n", nullptr, false },
        { "a one-shot canner started by name", "bmpBackground: room\ncanner: wave\n", "WAVE", true },
        { "another name starts nothing", "bmpBackground: room\ncanner: wave\n", "clock", false },
    };
    for (const Case& c : cases) {
        WriteScene("scene", c.scene);
        ActiveScreen screen;
        screen.Load("scene");
        // A null start means PlayCanner is not called at all, which leaves the canner in the state
        // Load gave it.
        if (c.start) screen.PlayCanner(c.start);
        EXPECT_EQ(screen.IsCannerPlaying(), c.playing) << c.name;
        // At one frame a tick, two ticks would cover both frames; the third makes sure the end has
        // been passed. The looping cases must stay false here as well.
        for (int tick = 0; tick < 3; ++tick) screen.Update();
        EXPECT_FALSE(screen.IsCannerPlaying()) << c.name << ": over after its two frames";
    }
}

TEST_F(ActiveScreenPlayTest, ObjectsAreUpdatedBeforeTheCanners)
{
    // Static for the lambda below, which has to be a plain function pointer and so cannot capture.
    static ActiveScreen* running = nullptr;
    static std::vector<int> framesSeen;
    framesSeen.clear();
    WriteScene("scene", "bmpBackground: room\ncanner: wave\n"
                        ":ActiveArea\nstrName: watcher\nstrProc: WatchProc\nbForceUpdate: 1\n:End\n");
    ActiveScreen screen;
    running = &screen;
    screen.RegisterProc("WatchProc", [](SceneObject*, int event, const char*) {
        // Event 0 is the one sent on each update, the Tick. The area has no points, so the mouse
        // cannot cause others, and each pass adds one number.
        if (event == 0) framesSeen.push_back(running->CannerAt(0).CurrentFrame());
        return true;
    });
    screen.Load("scene");
    screen.PlayCanner("wave");
    // Were the canners moved first, the handler would see 1 in the first tick instead of 0. The 2
    // at the end is one past the last frame, where a finished one-shot canner stands.
    for (int tick = 0; tick < 3; ++tick) screen.Update();
    // Each tick's handler sees the frame the canner showed before that tick.
    EXPECT_EQ(framesSeen, (std::vector<int> { 0, 1, 2 }));
    running = nullptr;
}

} // namespace
