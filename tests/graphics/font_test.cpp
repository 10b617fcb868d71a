// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "graphics/bitmap_cache.h"
#include "graphics/font.h"
#include "games/kit/level_info.h"
#include "graphics/pixel_art.h"
#include "base/exception.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace {

using Rows = std::vector<std::string>;

constexpr TgaPixel Key { 0, 255, 0 };
constexpr TgaPixel White { 255, 255, 255 };  // 'W'
constexpr TgaPixel Magenta { 255, 0, 255 }; // 'S'
// Packed as 5-6-5 this is 1 << 11 | 16 << 5 | 10 = 0x0A0A, the value pixel_art names 'A'. A colour
// whose packed value is not in that palette would read back as '?'.
constexpr TgaPixel ColorA { 8, 64, 80 };     // 'A'

// A strip of three cells of 2 x 3 pixels: white, magenta and 'A'; its top-left pixel (in the
// white cell) is the key.
TgaImage Strip()
{
    TgaImage strip(6, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) strip.At(x, y) = x < 2 ? White : x < 4 ? Magenta : ColorA;
    }
    strip.At(0, 0) = Key;
    return strip;
}

// The order in gfxdata picks the cell, so W, S, 0xE9 and D take cells 0 to 3, and the number after
// each is its advance before spacing. The height of 2 is one less than the strip's three rows, so
// the last row must never show up in a drawing. The hex escape ends at the backslash that follows
// it, which keeps the byte at 0xE9.
const char* const StdFont = "(gfxfile \"strip\") (height 2) (gridx 2) (spacing 1) (spacelen 3)\n"
                            "(gfxdata (char \"W\" 2) (char \"S\" 1) (char \"\xE9\" 2) (char \"D\" 2))\n";

class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fonts are looked up by paths relative to the current folder, such as
        // data_demo/bitmaps, so the test has to stand in its own folder before anything is loaded.
        folder.Enter();
        WritePicture(folder, "strip", Strip());
        WritePicture(folder, "strip2", Strip());
        folder.Write("data_demo/bitmaps/std_font.txt", StdFont);
    }
    // The cache is shared by the whole program. Emptying it keeps a strip of one test from being
    // found by the next; the fonts of the test body are already destroyed by then.
    void TearDown() override { bitmapCache.Clear(); }

    Rows Drawn(const Font& font, int x, const char* text, int width = 14)
    {
        // Three rows are one more than the height of std_font, so a glyph drawn too tall shows in
        // the last row. The zero background also differs from every colour of the strip.
        Surface target = pixel_art::Make(Rows(3, std::string(static_cast<size_t>(width), '0')));
        // DrawText takes no surface and draws into the current target, so this guard has to exist
        // before the call and live until it is done.
        DrawInto into(target);
        font.DrawText(x, 0, text);
        return pixel_art::Read(target);
    }

    TempDir folder;
};

TEST_F(FontTest, DrawsGlyphsFromTheirCellsWithTheirAdvances)
{
    Font font;
    font.Load("std_font");
    EXPECT_EQ(font.Height(), 2);
    // W: cell 0 (its key corner stays out), advance 2 + 1; S: cell 1 (a whole cell wide),
    // advance 1 + 1; the blank
    // advances 3 + 1 and draws nothing; byte 0xE9: cell 2; Z is not in the font: cell 0, spacing only.
    EXPECT_EQ(Drawn(font, 0, "WS \xE9Z"), Rows({ "0W0SS0000AA00W", "WW0SS0000AA0WW", "00000000000000" }));
    // The width counts each advance with its spacing and takes the last spacing off again: 3 + 2 +
    // 4 + 3 - 1 = 11. The sum here writes the last glyph as 2 for that reason.
    EXPECT_EQ(font.TextWidth("WS \xE9"), 3 + 2 + 4 + 2);
    EXPECT_EQ(font.TextWidth("W"), 2);
    EXPECT_EQ(font.TextWidth(""), -1);
    // D's cell lies past the end of the strip: it shows nothing but still advances.
    EXPECT_EQ(Drawn(font, 0, "DS"), Rows({ "000SS000000000", "000SS000000000", "00000000000000" }));

    Surface target(14, 3);
    DrawInto into(target);
    font.DrawNumber(0, 0, -12); // '-', '1', '2' are not in the font: cell 0 each, spacing apart
    // The pixel at (1, 1) is white in cell 0 and not the key corner, so it shows that a character
    // the font lacks is still drawn.
    EXPECT_EQ(target.At(1, 1), 0xFFFF);
}

TEST_F(FontTest, ScriptOrderAndSizesCannotReachOutsideTheStrip)
{
    struct Case {
        const char* name;
        const char* script;
        int height;
        int stripReferences;
    };
    // A height above the strip's three rows is cut to 3, whether it is read before or after the
    // strip; a height of 2 fits and stays. With no strip there is nothing to cut it to, so 5 is
    // kept.
    const Case cases[] = {
        { "height before the strip", "(height 50) (gridx 2) (gfxfile \"strip\")", 3, 1 },
        { "height after the strip", "(gfxfile \"strip\") (height 50)", 3, 1 },
        { "a second strip gives the first back", "(gfxfile \"strip\") (gfxfile \"strip2\") (height 2)", 2, 0 },
        { "no strip", "(height 5) (gridx 2)", 5, 0 },
    };
    for (const Case& c : cases) {
        folder.Write("data_demo/bitmaps/test_font.txt", c.script);
        {
            Font font;
            font.Load("test_font");
            EXPECT_EQ(font.Height(), c.height) << c.name;
            // Acquire takes a reference of its own, which is why one is added to the expected
            // count. Where the font holds no such strip, this is the only reference.
            Bitmap* strip = bitmapCache.Acquire("strip");
            EXPECT_EQ(bitmapCache.References(strip), c.stripReferences + 1) << c.name;
            // Gives back the reference taken for counting; otherwise the cache could not be empty
            // after the scope.
            bitmapCache.Release(strip);
            Drawn(font, 0, "A"); // nothing outside the strip is read (the sanitizers watch)
            // Loads a second script over the first, so the font must give back the strip it held
            // and not merely overwrite it. Its destructor then releases the strip of std_font, and
            // the size check after the scope finds any reference lost on the way.
            font.Load("std_font");
        }
        EXPECT_EQ(bitmapCache.Size(), 0u) << c.name;
    }
}

TEST_F(FontTest, ReportsMissingAndShortScripts)
{
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        { nullptr, "Cannot read font script file: data_demo/bitmaps/test_font.txt" },
        { "(gfxfile", "Parser: String expected!" },
        { "(gridx", "Parser: Int expected!" },
        { "(gfxdata (char \"A\"", "Parser: Int expected!" },
        { "(gfxfile \"missing\")", "Cannot Load Bitmap: missing" },
    };
    for (const Case& c : cases) {
        // Takes away the script of the previous row, so that the row with a null script really
        // meets a missing file. Removing a file that does not exist is no error here, which
        // matters for the first row.
        std::filesystem::remove(folder / "data_demo/bitmaps/test_font.txt");
        if (c.script) folder.Write("data_demo/bitmaps/test_font.txt", c.script);
        Font font;
        try {
            font.Load("test_font");
            // Reached only if Load returned without throwing; the expected text alone would not
            // notice that.
            ADD_FAILURE() << "no error for " << (c.script ? c.script : "no file");
        } catch (const Exception& e) {
            EXPECT_STREQ(e.Text(), c.expected);
        }
    }
}

class LevelInfoTest : public FontTest {
protected:
    // The texts are read while a LevelInfo is constructed, so a test has to call this before it
    // creates the banner.
    void WriteTexts(const std::string& texts) { folder.Write("data_demo/bitmaps/texts.txt", texts); }
};

TEST_F(LevelInfoTest, TypesHoldsBlinksAndGoes)
{
    WriteTexts("(liLevel \"Level %d\") (liDone \"Well done!!!\") (liPause \"100% %s\")");
    LevelInfo banner;
    int sounds = 0;
    // The callback counts by reference, so the counter has to outlive the ticking. The blank in
    // "Well done!!!" counts too: twelve characters give twelve sounds.
    banner.SetTypingSound([&sounds] { ++sounds; });
    banner.ShowDone();
    EXPECT_EQ(banner.CurrentPhase(), LevelInfo::Typing);

    // Twelve characters: the first in the sixth tick, one every four ticks after it, so the
    // typing ends in tick 50; then 31 ticks of holding and 31 of blinking.
    struct Step {
        int tick, phase, sounds;
    };
    // The rows sit on both sides of each change. Character n comes in tick 6 + 4 * (n - 1), so the
    // eleventh comes in tick 46 and the twelfth in tick 50, which is why tick 49 still has 11
    // sounds.
    const Step steps[] = {
        { 5, LevelInfo::Typing, 0 },    { 6, LevelInfo::Typing, 1 },    { 10, LevelInfo::Typing, 2 },
        { 49, LevelInfo::Typing, 11 },  { 50, LevelInfo::Holding, 12 }, { 80, LevelInfo::Holding, 12 },
        { 81, LevelInfo::Blinking, 12 }, { 111, LevelInfo::Blinking, 12 }, { 112, LevelInfo::Hidden, 12 },
    };
    int tick = 0;
    for (const Step& step : steps) {
        // The tick count runs on from row to row with the same banner, so the rows must stay in
        // rising order of ticks.
        while (tick < step.tick) {
            banner.Tick();
            ++tick;
        }
        EXPECT_EQ(banner.CurrentPhase(), step.phase) << "tick " << tick;
        EXPECT_EQ(sounds, step.sounds) << "tick " << tick;
    }
}

TEST_F(LevelInfoTest, DrawsWhatIsTypedCentredAndBlinksThreeTicksOnThreeOff)
{
    WriteTexts("(liLevel \"WS%d\")");
    LevelInfo banner;
    banner.ShowLevel(7);
    EXPECT_STREQ(banner.Message(), "WS7");
    EXPECT_EQ(banner.Level(), 7);
    // "WS7" is 3 + 2 + 2 - 1 = 6 wide: x = (640 - 6) / 2 = 317, y = (480 - 2) / 2 = 239.
    auto shown = [&banner]() {
        // A new surface for each look, so that pixels of an earlier frame cannot pass for a
        // message that is hidden now.
        Surface target(640, 480);
        DrawInto into(target);
        banner.Draw();
        // The message starts at x 317, but that corner of the W is the key and stays unpainted, so
        // 318 stands for the W. The S starts three pixels on, at 320.
        return std::pair { target.At(318, 239) != 0, target.At(320, 239) != 0 };
    };
    for (int i = 0; i < 6; ++i) banner.Tick();
    EXPECT_EQ(shown(), std::pair(true, false)) << "only the first character is typed";
    // The other two characters come in ticks 10 and 14, eight ticks after the first; 31 ticks of
    // holding then lead to the first tick of blinking.
    for (int i = 0; i < 8 + 31; ++i) banner.Tick();
    ASSERT_EQ(banner.CurrentPhase(), LevelInfo::Blinking);
    std::string blink;
    for (int i = 0; i < 12; ++i) {
        // Looks before it ticks, so the first letter belongs to the timer value blinking starts
        // with. Twelve looks cover the values 30 down to 19; ticking first would shift the pattern
        // by one.
        blink += shown().first ? '#' : '.';
        banner.Tick();
    }
    EXPECT_EQ(blink, "#...###...##") << "timer 30: shown, 29 to 27 hidden, 26 to 24 shown, ...";

    banner.ShowLevel(8); // a new message replaces the blinking one and types from the start
    EXPECT_EQ(banner.CurrentPhase(), LevelInfo::Typing);
    // Nothing is typed until the banner ticks, so even the W is missing right after the call.
    EXPECT_EQ(shown(), std::pair(false, false));
    banner.Hide();
    EXPECT_EQ(banner.CurrentPhase(), LevelInfo::Hidden);
}

TEST_F(LevelInfoTest, TextsFromTheDataAreNeverTakenAsFormatsUnlessTheyHoldOneNumber)
{
    // The number texts go through formatting, where %03d turns 7 into 007 and %% becomes a single
    // percent sign. The pause text takes no number and has to come out letter for letter, %s and
    // %n included.
    WriteTexts("(liLevel \"Level %03d of 100%%\") (liTime \"Time: %d\") (liPause \"Pause %s %n\")"
               "(liSaved \"\") (liDone \"" + std::string(80, 'x') + "\")");
    LevelInfo banner;
    banner.ShowLevel(7);
    EXPECT_STREQ(banner.Message(), "Level 007 of 100%");
    banner.ShowTime(-5);
    EXPECT_STREQ(banner.Message(), "Time: -5");
    banner.ShowPause();
    EXPECT_STREQ(banner.Message(), "Pause %s %n");
    banner.ShowDone();
    // The 80 letters are cut to 63, which leaves room for the terminating zero in 64 characters.
    EXPECT_EQ(std::string(banner.Message()), std::string(63, 'x'));

    int sounds = 0;
    banner.SetTypingSound([&sounds] { ++sounds; });
    banner.ShowSaved(); // nothing to type: the banner holds at once instead of typing for ever
    EXPECT_EQ(banner.CurrentPhase(), LevelInfo::Holding);
    // These are the 31 ticks of holding and the 31 of blinking, with none for typing.
    for (int i = 0; i < 62; ++i) banner.Tick();
    EXPECT_EQ(banner.CurrentPhase(), LevelInfo::Hidden);
    EXPECT_EQ(sounds, 0);
}

TEST_F(LevelInfoTest, RefusesNumberTextsThatAreNotOneNumber)
{
    struct Case {
        std::string texts;
        const char* expected;
    };
    // The rows cover a wrong conversion, two numbers, a width taken from a further argument, a
    // length modifier, no number at all, and a width and a precision that are too large. The
    // precision of 64 is the first one refused, as 63 is accepted below. The last row breaks off
    // the script, so the parser reports it before any text is checked.
    const Case cases[] = {
        { "(liLevel \"Level %s\")", "TEXTS: \"liLevel\" must hold one number, written as %d: \"Level %s\"" },
        { "(liTime \"%d of %d\")", "TEXTS: \"liTime\" must hold one number, written as %d: \"%d of %d\"" },
        { "(liTime \"%*d\")", "TEXTS: \"liTime\" must hold one number, written as %d: \"%*d\"" },
        { "(liLevel \"%ld\")", "TEXTS: \"liLevel\" must hold one number, written as %d: \"%ld\"" },
        { "(liLevel \"Level\")", "TEXTS: \"liLevel\" must hold one number, written as %d: \"Level\"" },
        { "(liLevel \"%999999999d\")", "TEXTS: \"liLevel\" must hold one number, written as %d: \"%999999999d\"" },
        { "(liTime \"%.64d\")", "TEXTS: \"liTime\" must hold one number, written as %d: \"%.64d\"" },
        { "(liDone", "Parser: String expected!" },
    };
    for (const Case& c : cases) {
        WriteTexts(c.texts);
        try {
            // The constructor alone has to throw; no message needs to be shown for a bad text to
            // be found.
            LevelInfo banner;
            ADD_FAILURE() << "accepted " << c.texts;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.Text(), c.expected);
        }
    }
    WriteTexts("(liLevel \"%-63d\") (liTime \"%.63d\")");
    EXPECT_NO_THROW(LevelInfo()) << "a width or precision up to the message's size";
    std::filesystem::remove(folder / "data_demo/bitmaps/texts.txt");
    EXPECT_THROW(LevelInfo(), Exception);
}

} // namespace
