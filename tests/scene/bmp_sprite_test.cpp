// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "resources/parser.h"
#include "scene/bmp_sprite.h"
#include "base/exception.h"
#include "shell/input.h"
#include "tests/scene/scene_fixture.h"

namespace {

// The modes of an animation in one line: each with its chunks up to the first unused one.
std::string DescribeModes(const AnimSet& anim)
{
    std::string text;
    for (int i = 0; i < anim.ModeCount(); ++i) {
        const AnimMode& mode = anim.Mode(i);
        text += (text.empty() ? "" : " ") + mode.name;
        for (const AnimChunk& c : mode.chunks) {
            // A negative first frame marks the end of the chunks in use, so a loop that itself
            // starts at -1 reads as an empty list.
            if (c.first < 0) break;
            text += "(" + std::to_string(c.first) + "," + std::to_string(c.last) + "," + std::to_string(c.speed) + ","
                    + std::to_string(c.repeat) + ")";
        }
    }
    return text;
}

std::string DescribeFrames(const AnimSet& anim)
{
    std::string text;
    for (int i = 0; i < anim.FrameCount(); ++i) text += (text.empty() ? "" : " ") + anim.Frame(i)->Name();
    return text;
}

// Each test writes an animation file as text, loads it through BmpSprite::Init and compares what
// the sprite then holds, shows or throws. DescribeModes and DescribeFrames turn the loaded data
// into one line, so a case needs just the file's text and the expected strings.
class BmpSpriteTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        for (const char* name : { "f0", "f1", "f2", "f3", "w01", "w02", "w03" }) {
            WriteSquare(name, 4, TgaPixel { 200, 100, 0 });
        }
    }

    // Gives the message of the exception that loading throws, or an empty string when the file
    // loads. It overwrites the same file on each call.
    std::string LoadError(const std::string& text)
    {
        WriteAnim("test", text);
        BmpSprite sprite;
        try {
            sprite.Init("s", "test", 0, 0, 0);
        } catch (const Exception& e) {
            return e.Text();
        }
        return "";
    }
};

TEST_F(BmpSpriteTest, AnimationFilesGiveFramesAndModes)
{
    struct Case {
        const char* name;
        std::string text;
        std::string frames;
        std::string modes;
    };
    // A mode prints as name(first,last,speed,repeat). If the file has no mode called default, one
    // is added at the end that runs from 0 to the frame count less 1: two frames at 12.9 give
    // (0,1,12,0), no frames give a last of -1. The sign of a loop's speed is worked out from its
    // frames: 5 to 2 at 10 becomes -10, and 2 to 5 at -10 becomes 10. Redefining a mode overwrites
    // chunks from the first on, so the old second chunk survives.
    const Case cases[] = {
        { "no modes: default loops over every frame at the speed, truncated", "(speed 12.9) (bmp \"f0\") (bmp \"f1\")",
          "f0 f1", "default(0,1,12,0)" },
        { "no speed: default stands still", "(bmp \"f0\")", "f0", "default(0,0,0,0)" },
        { "bmp_mask numbers its frames", "(bmp_mask 1 3 \"W%02d\") (bmp \"f0\")", "W01 W02 W03 f0",
          "default(0,3,0,0)" },
        { "bmp_mask with first above last adds nothing", "(bmp_mask 3 1 \"f%d\")", "", "default(0,-1,0,0)" },
        { "the speed's sign follows the frames", "(anim \"down\" (loop 5 2 10 0)) (anim \"up\" (loop 2 5 -10 3))",
          "", "down(5,2,-10,0) up(2,5,10,3) default(0,-1,0,0)" },
        { "a mode called default, in any case, is the default", "(bmp \"f0\") (anim \"DEFAULT\" (loop 0 0 0 0))", "f0",
          "DEFAULT(0,0,0,0)" },
        { "a redefined mode keeps its later chunks",
          "(anim \"a\" (loop 0 1 5 1) (loop 2 3 5 1)) (anim \"A\" (loop 4 5 5 0))", "", "a(4,5,5,0)(2,3,5,1) default(0,-1,0,0)" },
        { "unknown entries and nested entries are skipped",
          "(title \"x\" (nested 1)) (bmp \"f0\" (size 3) (ckey 1 2 3)) (anim \"a\" (frames 1) (loop 0 0 1 1) (note))",
          "f0", "a(0,0,1,1) default(0,0,0,0)" },
        { "six modes and the default",
          "(anim \"a\") (anim \"b\") (anim \"c\") (anim \"d\") (anim \"e\") (anim \"f\")", "",
          "a b c d e f default(0,-1,0,0)" },
        { "seven modes when one is the default",
          "(anim \"a\") (anim \"b\") (anim \"c\") (anim \"d\") (anim \"e\") (anim \"f\") (anim \"default\" (loop 0 0 0 0))",
          "", "a b c d e f default(0,0,0,0)" },
        { "eight loops fit in one mode", "(anim \"a\" (loop 0 0 1 1) (loop 1 1 1 1) (loop 2 2 1 1) (loop 3 3 1 1) "
          "(loop 4 4 1 1) (loop 5 5 1 1) (loop 6 6 1 1) (loop 7 7 1 1))", "",
          "a(0,0,1,1)(1,1,1,1)(2,2,1,1)(3,3,1,1)(4,4,1,1)(5,5,1,1)(6,6,1,1)(7,7,1,1) default(0,-1,0,0)" },
        { "numbers beyond 16 bits saturate", "(anim \"a\" (loop 0 99999 -99999 1))", "", "a(0,32767,32767,1) default(0,-1,0,0)" },
        { "a speed beyond 16 bits saturates", "(speed -1e30)", "", "default(0,-1,-32768,0)" },
    };
    for (const Case& c : cases) {
        // Runs each text a second time between Windows line ends, which must not change the
        // result.
        for (bool crlf : { false, true }) {
            std::string text = c.text;
            if (crlf) text = "\r\n" + text + "\r\n";
            WriteAnim("test", text);
            // A fresh sprite for every round, because modes survive loading another file into the
            // same sprite.
            BmpSprite sprite;
            sprite.Init("s", "test", 0, 0, 0);
            EXPECT_EQ(DescribeFrames(sprite.Anim()), c.frames) << c.name;
            EXPECT_EQ(DescribeModes(sprite.Anim()), c.modes) << c.name;
            // Compares the length of "default" because one case spells it in capitals; no other
            // mode name in the table has seven letters.
            EXPECT_EQ(sprite.Anim().Mode(sprite.CurrentMode()).name.size(), 7u) << "starts in the default mode";
        }
    }
}

TEST_F(BmpSpriteTest, EveryMessageOfTheAnimationReader)
{
    const std::string path = "data_demo/bitmaps/test.anm";
    // Seven is the limit with the default included. None of these is called default, so the one
    // the reader adds would be the eighth.
    const std::string sevenModes = "(anim \"a\") (anim \"b\") (anim \"c\") (anim \"d\") (anim \"e\") (anim \"f\") (anim \"g\")";
    // Nine loops, one more than a mode can hold.
    const std::string nineLoops = "(anim \"a\"" + [] {
        std::string loops;
        for (int i = 0; i < 9; ++i) loops += " (loop 0 0 1 1)";
        return loops;
    }() + ")";
    const std::string badPattern = "Bad bmp_mask name pattern \"%s\" in Anim File: " + path + " (it needs one number such as %02d)";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The entries cut off in the middle show that the parser reports the type it wanted next. The
    // last case asks for 100001 frames, though just f0 to f3 are written here: since the message
    // is about the number and not about a bitmap that cannot be loaded, the count is checked
    // before the pictures are.
    const Case cases[] = {
        { "an eighth mode", sevenModes + " (anim \"h\")", "Too many animations in Anim File: \n" + path },
        { "seven modes leave no room for the default", sevenModes, "Too many animations in Anim File: \n" + path },
        { "seven modes, then one of them again", sevenModes + " (anim \"A\") (anim \"default\")",
          "Too many animations in Anim File: \n" + path },
        { "a ninth loop", nineLoops, "Too many anim_chunk in Anim File: \n" + path },
        { "speed without its number", "(speed", "Parser: Float expected!" },
        { "bmp_mask without its last frame", "(bmp_mask 1", "Parser: Int expected!" },
        { "bmp_mask without its pattern", "(bmp_mask 1 2", "Parser: String expected!" },
        { "ckey without blue", "(bmp \"f0\" (ckey 1 2", "Parser: Int expected!" },
        { "loop without repeat", "(anim \"a\" (loop 1 2 3", "Parser: Int expected!" },
        { "bmp without its name", "(bmp", "Parser: String expected!" },
        { "anim without its name", "(anim", "Parser: String expected!" },
        { "a picture that is not there", "(bmp \"nothere\")", "Cannot Load Bitmap: nothere" },
        { "far too many frames", "(bmp_mask 0 100000 \"f%d\")", "Too many frames in Anim File (at most 4096): \n" + path },
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError(c.text), c.error) << c.name;

    // The name pattern is a printf format from a data file: only one plain integer conversion.
    for (const char* pattern : { "f%s", "f%n", "f%d%d", "f", "f%5.2f", "f%ld", "f%*d", "f%", "f%99d", "%1$d" }) {
        // The pattern is formatted with a single int, so no conversion, a second one, another
        // type, a length modifier, a star or a position would not fit that argument. A width of 99
        // is turned down as well.
        std::string expected = badPattern;
        // Replaces the first %s, the message's own placeholder; the %02d in its closing hint has
        // to stay as it is.
        expected.replace(expected.find("%s"), 2, pattern);
        EXPECT_EQ(LoadError(std::string("(bmp_mask 0 0 \"") + pattern + "\")"), expected) << pattern;
    }
    // Flags, a small width or precision, and the conversions i, x and u are accepted. For 1,
    // "%-+02i" gives "+1", since the minus flag overrides the zero padding, and %% comes out as
    // one percent sign.
    for (auto [pattern, frame] : { std::pair { "w%02d", "w01" }, { "w%-+02i", "w+1" }, { "w0%x", "w01" },
                                   { "%%w%.2u", "%w01" } }) {
        EXPECT_EQ(FormatFramePattern(pattern, 1, path), frame) << pattern;
    }

    // A first frame of -1 is accepted when loading, but marks the chunk as unused. The mode
    // therefore has nothing to play, which shows up when Update runs.
    EXPECT_EQ(LoadError("(bmp \"f0\") (anim \"a\" (loop -1 3 30 1))") , "");
    WriteAnim("test", "(bmp \"f0\") (anim \"a\" (loop -1 3 30 1))");
    BmpSprite sprite;
    sprite.Init("s", "test", 0, 0, 0);
    try {
        sprite.SetMode("jump");
        ADD_FAILURE() << "an unknown mode was set";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.Text(), "Anim mode not found: jump");
    }
    // Mode names match in any case, and the sprite can still be used after the failed SetMode
    // above.
    sprite.SetMode("A");
    try {
        // The limit of ten ticks ends the loop, so a missing exception is reported instead of
        // hanging the test.
        for (int tick = 0; tick < 10; ++tick) sprite.Update();
        ADD_FAILURE() << "the empty chunk list went unnoticed";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.Text(), "Animations chunks are empty!");
    }

    BmpSprite missing;
    try {
        missing.Init("s", "none", 0, 0, 0);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.Text(), "Cannot Load Anim File: data_demo/bitmaps/none.anm");
    }
}

TEST_F(BmpSpriteTest, ChunksPlayRepeatAndSwitch)
{
    struct Case {
        const char* name;
        std::string text;
        const char* mode;
        std::vector<int> positions; // the truncated frame position after each tick
        std::vector<int> chunks;    // the chunk playing after each tick
    };
    // Speed is in frames a second and a tick is a thirtieth, so 30 moves one frame and 15 half a
    // frame. In the first case 0 to 1 plays twice (1, 0, 1), then chunk 1 shows frame 5 for one
    // tick and chunk 0 starts again. Backwards from 5 at 15 the position runs 4.5, 4.0 and so on
    // to 2.0; 1.5 is below the last frame, so it returns to 5. A repeat of 0 never hands over to
    // the next chunk.
    const Case cases[] = {
        { "repeat 2, then the next chunk, then chunk 0 again", "(anim \"m\" (loop 0 1 30 2) (loop 5 5 30 1))", "M",
          { 1, 0, 1, 5, 0, 1 }, { 0, 0, 0, 1, 0, 0 } },
        { "backwards until below the last frame", "(anim \"m\" (loop 5 2 15 0))", "m", { 4, 4, 3, 3, 2, 2, 5 },
          { 0, 0, 0, 0, 0, 0, 0 } },
        { "the file's sign of the speed does not matter", "(anim \"m\" (loop 5 2 -15 0))", "m", { 4, 4, 3, 3, 2, 2, 5 },
          { 0, 0, 0, 0, 0, 0, 0 } },
        { "repeat 0 in the middle holds for ever", "(anim \"m\" (loop 0 0 30 1) (loop 3 4 30 0) (loop 9 9 30 1))", "m",
          { 3, 4, 3, 4, 3 }, { 1, 1, 1, 1, 1 } },
        { "speed 0 never finishes", "(anim \"m\" (loop 2 3 0 1) (loop 9 9 30 1))", "m", { 2, 2, 2 }, { 0, 0, 0 } },
        { "the default mode loops at the file's speed", "(speed 30) (bmp \"f0\") (bmp \"f1\") (bmp \"f2\")", "default",
          { 1, 2, 0, 1 }, { 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        WriteAnim("test", c.text);
        BmpSprite sprite;
        sprite.Init("s", "test", 0, 0, 0);
        // Set after Init, which starts the sprite in its default mode.
        sprite.SetMode(c.mode);
        std::vector<int> positions;
        std::vector<int> chunks;
        for (size_t tick = 0; tick < c.positions.size(); ++tick) {
            sprite.Update();
            positions.push_back(static_cast<int>(sprite.FramePosition()));
            chunks.push_back(sprite.CurrentChunk());
        }
        EXPECT_EQ(positions, c.positions) << c.name;
        EXPECT_EQ(chunks, c.chunks) << c.name;
    }
}

TEST_F(BmpSpriteTest, ClicksNeedAHandlerAPressAndTheFrameEdgesCountIn)
{
    struct Case {
        const char* name;
        bool bound;
        int x, y;
        bool pressed;
        const char* mode;
        const char* events;
    };
    // The sprite stands at 10,10 with a frame of 4 by 4 pixels, and both edges count in: 14,14
    // hits, 15 misses. Mode "far" plays frame 7 of a file with one frame, so there is no picture
    // whose size could be hit.
    const Case cases[] = {
        { "inside", true, 11, 11, true, "default", "s Click" },
        { "on the far corner, edges inclusive", true, 14, 14, true, "default", "s Click" },
        { "just outside", true, 15, 14, true, "default", "" },
        { "held, not pressed", true, 11, 11, false, "default", "" },
        { "without a handler", false, 11, 11, true, "default", "" },
        { "a mode beyond the loaded frames", true, 11, 11, true, "far", "" },
    };
    WriteAnim("test", "(bmp \"f0\") (anim \"far\" (loop 7 7 0 0))");
    for (const Case& c : cases) {
        BmpSprite sprite;
        sprite.Init("s", "test", 10, 10, 1);
        if (c.bound) sprite.BindProc(HandlerLog::RecordProc);
        sprite.SetMode(c.mode);
        // The log is shared, so lines from the case before must go first.
        HandlerLog::Lines().clear();
        mouseState.x = c.x;
        mouseState.y = c.y;
        mouseState.leftPressed = c.pressed;
        sprite.Update();
        EXPECT_EQ(HandlerLog::Joined(), c.events) << c.name;
    }
    // The last case leaves the button pressed in the global input state, which would reach the
    // next test.
    ResetInput();
}

TEST_F(BmpSpriteTest, DrawsTheCurrentFrameKeyedOrPlainAndNothingOutsideTheFrames)
{
    WriteAnim("test", "(bmp \"f0\") (anim \"far\" (loop 7 7 0 0))");
    const uint16_t orange = display.PackColor(200, 100, 0);
    const uint16_t green = display.PackColor(0, 255, 0);
    struct Case {
        int colorKey;
        const char* mode;
        uint16_t corner; // the picture's key-coloured top-left pixel
        uint16_t inside;
    };
    // With the key off the green corner is copied; with it on the corner keeps the empty surface's
    // 0. Frame 7 does not exist, so "far" leaves both pixels at 0.
    for (Case c : { Case { 0, "default", green, orange }, Case { 1, "default", 0, orange }, Case { 0, "far", 0, 0 } }) {
        BmpSprite sprite;
        sprite.Init("s", "test", 20, 30, c.colorKey);
        sprite.SetMode(c.mode);
        // A new surface for every case, so a picture drawn earlier cannot pass for the current
        // one.
        Surface frame(Display::Width, Display::Height);
        DrawTargetScope intoFrame(&frame);
        sprite.Draw();
        EXPECT_EQ(frame.At(20, 30), c.corner) << "key " << c.colorKey << " mode " << c.mode;
        EXPECT_EQ(frame.At(22, 32), c.inside) << "key " << c.colorKey << " mode " << c.mode;
    }
}

TEST_F(BmpSpriteTest, KeyColoursApplyPerEntryAndDoNotOutliveTheFile)
{
    TgaImage ghost(2, 1, TgaPixel { 50, 60, 70 });
    // A fully transparent pixel, which loading replaces by the key colour in force. The files are
    // written with 32 bits so that the alpha value is kept.
    ghost.At(1, 0).alpha = 0;
    WritePicture(folder, "ghost", ghost, 32);
    WritePicture(folder, "ghost2", ghost, 32);
    // The same picture lies under two names, so the second entry is loaded anew instead of coming
    // from the cache with the first one's magenta. The mask from 2 to 2 yields just "ghost2".
    WriteAnim("test", "(bmp \"ghost\" (ckey 255 0 255)) (bmp_mask 2 2 \"ghost%d\")");
    BmpSprite sprite;
    sprite.Init("s", "test", 0, 0, 0);
    EXPECT_EQ(sprite.Anim().Frame(0)->GetSurface()->At(1, 0), display.PackColor(255, 0, 255));
    EXPECT_EQ(sprite.Anim().Frame(1)->GetSurface()->At(1, 0), display.PackColor(0, 255, 0)) << "back to green";
    // The key colour is a global, so it must be green again once the file is read, or pictures
    // loaded later would take on magenta.
    EXPECT_EQ(TgaKeyColor.red, 0);
    EXPECT_EQ(TgaKeyColor.green, 255);
}

TEST_F(BmpSpriteTest, ReloadingGivesTheOldFramesBackAndKeepsTheModes)
{
    WriteAnim("first", "(bmp \"f0\") (bmp \"f1\") (anim \"walk\" (loop 0 1 5 0) (loop 1 0 5 2))");
    WriteAnim("second", "(bmp \"f2\") (anim \"walk\" (loop 0 0 3 0))");
    BmpSprite sprite;
    sprite.Init("s", "first", 0, 0, 0);
    EXPECT_EQ(bitmapCache.Size(), 2u);
    sprite.LoadAnim("second");
    EXPECT_EQ(DescribeFrames(sprite.Anim()), "f2");
    // The two frames of the first file have left the cache; just f2 is held.
    EXPECT_EQ(bitmapCache.Size(), 1u);
    // The new walk has one chunk, so it replaces chunk 0 and the old chunk 1 remains. The default
    // still ends at frame 1 although one frame is loaded, so a mode can point beyond the frames.
    EXPECT_EQ(DescribeModes(sprite.Anim()), "walk(0,0,3,0)(1,0,-5,2) default(0,1,0,0)")
        << "modes stay, the default from the first file too";
    EXPECT_EQ(sprite.AnimName(), "second");
}

TEST_F(BmpSpriteTest, AnUnloadedSpriteNeitherUpdatesNorDraws)
{
    BmpSprite sprite;
    sprite.BindProc(HandlerLog::RecordProc);
    // With a handler bound and updates forced, an Update that went ahead would leave a line in the
    // log.
    sprite.bForceUpdate = 1;
    HandlerLog::Lines().clear();
    sprite.Update();
    sprite.Draw();
    EXPECT_TRUE(HandlerLog::Lines().empty());
    EXPECT_EQ(sprite.Name(), "no name");
}

} // namespace
