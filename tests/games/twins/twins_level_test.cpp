// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/twins/twins_level.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "scene/target_size.h"
#include "support/built_game.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace twins;

namespace {

// Feeds small level scripts to the twins level reader and checks the values it returns or the
// exact error text it throws. Read parses a text on top of a previous level; ErrorOf wraps it and
// turns a thrown error into a string, "" standing for success. The tests that load level files by
// number enter a temporary directory first, since the paths are relative. Layout gives names, card
// size and gaps but no map, so tests append their own; its cards lie 80 + 10 = 90 apart across and
// 70 + 12 = 82 down.
const char* const Layout = "(cards faces) (lid lid) (card_width 80) (card_height 70) (card_xspace 10) (card_yspace 12)\n";

// The name "level01" passed here is the one that ends the level reader's messages expected below.
// Without a previous level a fresh TwinsLevel is used, so nothing carries over from an earlier
// read.
TwinsLevel Read(const std::string& text, const TwinsLevel& previous = TwinsLevel {})
{
    return ReadScriptText(text, [&](Parser& p) { return ReadTwinsLevel(p, "level01", previous); });
}

std::string ErrorOf(const std::string& text)
{
    // The level itself is dropped, as only a thrown error matters here. No previous level is
    // passed, so a text given to ErrorOf must be complete on its own.
    return GameErrorOf([&] { Read(text); });
}

} // namespace

TEST(TwinsLevelTest, ReadsEveryKey)
{
    // Mixes forms the reader must accept: an upper-case key, quoted names, both line endings and a
    // pos with no y. The pos inside the unknown entry must be skipped with it; if it were counted,
    // face 3 would be (1, 1) instead of (240, 70).
    const TwinsLevel level = Read(
        "(CARDS \"faces80\") (lid \"lid80\")\r\n"
        "(card_width 80) (card_height 70) (card_xspace 10) (card_yspace 12)\n"
        "(map_startx 96) (map_starty 60) (map_width 4) (map_height 3)\n"
        "(pos 0 0) (pos 80 0) (pos 160) (unknown (pos 1 1)) (pos 240 70)\n");
    EXPECT_EQ(level.cards, "faces80");
    EXPECT_EQ(level.lid, "lid80");
    // Comparing vectors shows all four values when one is wrong. The outer parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::vector<int> { level.cardWidth, level.cardHeight, level.cardXSpace, level.cardYSpace }), (std::vector<int> { 80, 70, 10, 12 }));
    EXPECT_EQ((std::vector<int> { level.mapStartX, level.mapStartY, level.mapWidth, level.mapHeight }), (std::vector<int> { 96, 60, 4, 3 }));
    EXPECT_EQ(level.faces[1].x, 80);
    EXPECT_EQ(level.faces[2].x, 160);
    EXPECT_EQ(level.faces[2].y, 0) << "a missing y reads as 0";
    EXPECT_EQ(level.faces[3].x, 240);
    EXPECT_EQ(level.faces[3].y, 70);
}

// The map values and faces a level leaves out stay as the level before had them; the card
// measures do not.
TEST(TwinsLevelTest, KeepsTheMapAndFacesOfTheLevelBefore)
{
    TwinsLevel before = Read(std::string(Layout) + "(map_startx 5) (map_starty 6) (map_width 4) (map_height 2) (pos 1 2) (pos 3 4)");
    // The single pos goes to slot 0 and replaces (1, 2), while slot 1 keeps (3, 4). Each read
    // therefore fills the faces from the first slot again instead of appending to those carried
    // over.
    const TwinsLevel level = Read("(cards other) (lid l) (card_width 50) (card_height 40) (pos 9 9)", before);
    EXPECT_EQ((std::vector<int> { level.mapStartX, level.mapStartY, level.mapWidth, level.mapHeight }), (std::vector<int> { 5, 6, 4, 2 }));
    EXPECT_EQ(level.faces[0].x, 9);
    EXPECT_EQ(level.faces[1].x, 3);
    EXPECT_EQ(level.faces[1].y, 4);
    EXPECT_EQ(level.cardXSpace, -1) << "a gap left out is -1 again";
    EXPECT_EQ(level.cards, "other");

    try {
        // The level before has 80x70 cards, so this read would succeed if card sizes were carried
        // over. The error proves that they start afresh.
        Read("(cards a) (lid b) (map_width 2) (map_height 2)", before);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Bad card script - card_width and card_height must be above 0: level01");
    }
}

TEST(TwinsLevelTest, RefusesLayoutsNoGameCanBePlayedOn)
{
    // 4 x 4 = 16 cards is an even count within the limits, so the cases that add this map fail for
    // another reason.
    const std::string map = "(map_width 4) (map_height 4)";
    // The edge cases miss by one pixel: 111 + 5 * 90 + 80 = 641 across and 83 + 4 * 82 + 70 = 481
    // down. A card's size plus its gap must be positive, so 10 - 10 = 0 and 5 - 7 = -2 are both
    // refused. 2147483647 + 15 does not fit a 32-bit int; a sum wrapped to a negative would bring
    // the gap error instead of the expected screen error. The last three texts fail in the parser,
    // so their messages carry no level name.
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        { "no map at all", Layout, "Bad card script - map_width and map_height must be 1 to 16: level01" },
        { "17 columns", std::string(Layout) + "(map_width 17) (map_height 2)", "Bad card script - map_width and map_height must be 1 to 16: level01" },
        { "negative rows", std::string(Layout) + "(map_width 2) (map_height -2)", "Bad card script - map_width and map_height must be 1 to 16: level01" },
        { "odd grid", std::string(Layout) + "(map_width 3) (map_height 3)", "Bad card script - an odd number of cards leaves one without a twin: level01" },
        { "no card width", "(cards a) (lid b) (card_height 5)" + map, "Bad card script - card_width and card_height must be above 0: level01" },
        { "stride 0 across", "(cards a) (lid b) (card_width 10) (card_xspace -10) (card_height 5) (card_yspace 0)" + map, "Bad card script - a card and its gap must be wider and higher than 0: level01" },
        { "stride 0 down", "(cards a) (lid b) (card_width 10) (card_xspace 0) (card_height 5) (card_yspace -7)" + map, "Bad card script - a card and its gap must be wider and higher than 0: level01" },
        { "no lid", "(cards a) (card_width 10) (card_height 5)" + map, "Bad card script - cards and lid must be given: level01" },
        { "65 faces", std::string(Layout) + map + [] { std::string s; for (int i = 0; i < 65; ++i) s += "(pos 0 0)"; return s; }(), "Bad card script - more than 64 face positions: level01" },
        { "cards past the right edge", std::string(Layout) + "(map_startx 111) (map_starty 82) (map_width 6) (map_height 5)",
          "Bad card script - every card must lie on the 640x480 screen: level01" },
        { "cards past the bottom edge", std::string(Layout) + "(map_startx 110) (map_starty 83) (map_width 6) (map_height 5)",
          "Bad card script - every card must lie on the 640x480 screen: level01" },
        { "cards above the screen", std::string(Layout) + "(map_starty -1)" + "(map_width 2) (map_height 2)",
          "Bad card script - every card must lie on the 640x480 screen: level01" },
        { "cards as high as the int", "(cards a) (lid b) (card_width 10) (card_height 2147483647) (card_yspace 15) (map_width 2) (map_height 2)",
          "Bad card script - every card must lie on the 640x480 screen: level01" },
        { "a start past the int's end", std::string(Layout) + "(map_startx 2147483647) (map_width 2) (map_height 2)",
          "Bad card script - every card must lie on the 640x480 screen: level01" },
        { "a face past any picture", std::string(Layout) + "(map_width 2) (map_height 2) (pos 0 0) (pos 65536 0)",
          "Bad card script - a face position must be 0 to 65535: level01" },
        { "a face above its picture", std::string(Layout) + "(map_width 2) (map_height 2) (pos 0 -2147483648)",
          "Bad card script - a face position must be 0 to 65535: level01" },
        { "file ends in a number", std::string(Layout) + "(map_width", "Parser: Int expected!" },
        { "file ends in a name", "(cards", "Parser: String expected!" },
        { "unclosed entry", std::string(Layout) + "(map_width 2", "Parser: Cannot find closing branch!" },
    };
    // A text that is wrongly accepted gives "", which differs from the expected error, so a lost
    // check fails here too.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
    // The cards span 15 * 38 + 30 = 600 pixels across. The row gap left out is -1, so they span 3
    // * 69 + 70 = 277 down.
    EXPECT_EQ(ErrorOf("(cards a) (lid b) (card_width 30) (card_xspace 8) (card_height 70) (map_width 16) (map_height 4)"), "")
        << "64 cards are fine";
    EXPECT_EQ(ErrorOf("(cards a) (lid b) (card_width 30) (card_xspace 8) (card_height 20) (card_yspace 5) (map_width 16) (map_height 16)"), "")
        << "so are 256: the 32 pictures are dealt more than twice";
    // One pixel less than the refused edge cases: 110 + 5 * 90 + 80 = 640 and 82 + 4 * 82 + 70 =
    // 480, so touching the edge is allowed.
    EXPECT_EQ(ErrorOf(std::string(Layout) + "(map_startx 110) (map_starty 82) (map_width 6) (map_height 5) (pos 65535 65535)"), "")
        << "cards reaching the screen's right and bottom edges, a face at the largest picture's corner";
    // Gaps of -1 leave steps of 9 and 4 pixels, still above 0, so neighbouring cards overlap by
    // one pixel and the layout passes.
    EXPECT_EQ(ErrorOf("(cards a) (lid b) (card_width 10) (card_height 5) (map_width 2) (map_height 1)"), "") << "gaps may be left out";
    EXPECT_EQ(ErrorOf("(cards) (lid b) (card_width 10) (card_height 5) (map_width 2) (map_height 1)"),
              "Bad card script - cards and lid must be given: level01") << "a name left out is no name";
}

// "(key)" and "(key )": a number reads as 0 and a name as none; the entry after is still read.
TEST(TwinsLevelTest, AValueLeftOutReadsAsZeroOrNoName)
{
    const std::string cardsGone = "Bad card script - cards and lid must be given: level01";
    const std::string noCard = "Bad card script - card_width and card_height must be above 0: level01";
    const std::string noMap = "Bad card script - map_width and map_height must be 1 to 16: level01";
    const struct {
        // The entry's error is "" when leaving its value out is allowed; value then fetches the
        // number that must have become 0. Where an error is expected there is no level to look at,
        // so value is null.
        const char* key;
        std::string error;
        int (*value)(const TwinsLevel&);
    } keys[] = {
        { "cards", cardsGone, nullptr },
        { "lid", cardsGone, nullptr },
        { "card_width", noCard, nullptr },
        { "card_height", noCard, nullptr },
        { "map_width", noMap, nullptr },
        { "map_height", noMap, nullptr },
        { "card_xspace", "", [](const TwinsLevel& l) { return l.cardXSpace; } },
        { "card_yspace", "", [](const TwinsLevel& l) { return l.cardYSpace; } },
        { "map_startx", "", [](const TwinsLevel& l) { return l.mapStartX; } },
        { "map_starty", "", [](const TwinsLevel& l) { return l.mapStartY; } },
        { "pos", "", [](const TwinsLevel& l) { return l.faces[0].x + l.faces[0].y; } },
    };
    // The empty entry follows good values and must replace them: "(card_width)" after "(card_width
    // 80)" leaves 0 and brings the card size error. The map starts are set to 3 and 4 beforehand,
    // so a 0 there can come only from the empty entry.
    for (const auto& key : keys) {
        for (const char* gap : { "", " " }) {
            // The face after the entry is the first face, or the second after "(pos)".
            const std::string text = std::string(Layout) + "(map_width 2) (map_height 2) (map_startx 3) (map_starty 4) (" + key.key + gap + ") (pos 7 8)";
            EXPECT_EQ(ErrorOf(text), key.error) << text;
            // Skips the keys whose value is null, which must not be called.
            if (!key.error.empty()) continue;
            const TwinsLevel level = Read(text);
            EXPECT_EQ(key.value(level), 0) << text;
            const FacePosition& after = level.faces[std::string(key.key) == "pos" ? 1 : 0];
            // 7 + 8 = 15 shows that the empty entry did not swallow the one behind it.
            EXPECT_EQ(after.x + after.y, 15) << text;
        }
    }
}

TEST(TwinsLevelTest, MissingLevelFileNamesItsPath)
{
    TempDir dir;
    // The temporary directory holds no level files, so level 1 cannot be found from there.
    dir.Enter();
    EXPECT_FALSE(TwinsLevelExists(1));
    try {
        LoadTwinsLevel(1, TwinsLevel {});
        FAIL() << "no error";
    } catch (const Exception& error) {
        const std::string text = error.Text();
        // rfind with position 0 matches only at the very start, so this is a prefix test. The path
        // after it is checked just for the level's name.
        EXPECT_EQ(text.rfind("Cannot read card position script file: ", 0), 0u) << text;
        EXPECT_NE(text.find("level01"), std::string::npos) << text;
    }
}

namespace {

// Compares field by field with non-fatal checks, so one run reports each difference along with its
// level number.
void ExpectSameLevel(const TwinsLevel& alone, const TwinsLevel& carried, int level)
{
    EXPECT_EQ(alone.cards, carried.cards) << "level " << level;
    EXPECT_EQ(alone.lid, carried.lid) << "level " << level;
    EXPECT_EQ(alone.cardWidth, carried.cardWidth) << "level " << level;
    EXPECT_EQ(alone.cardHeight, carried.cardHeight) << "level " << level;
    EXPECT_EQ(alone.cardXSpace, carried.cardXSpace) << "level " << level;
    EXPECT_EQ(alone.cardYSpace, carried.cardYSpace) << "level " << level;
    EXPECT_EQ(alone.mapStartX, carried.mapStartX) << "level " << level;
    EXPECT_EQ(alone.mapStartY, carried.mapStartY) << "level " << level;
    EXPECT_EQ(alone.mapWidth, carried.mapWidth) << "level " << level;
    EXPECT_EQ(alone.mapHeight, carried.mapHeight) << "level " << level;
    // Goes through the whole array, including slots the level does not set. That is where a face
    // left over from a longer level before would show up.
    for (size_t face = 0; face < alone.faces.size(); ++face) {
        EXPECT_EQ(alone.faces[face].x, carried.faces[face].x) << "level " << level << ", face " << face;
        EXPECT_EQ(alone.faces[face].y, carried.faces[face].y) << "level " << level << ", face " << face;
    }
}

} // namespace

// Each demo level says everything itself: read alone it is the level it is after the one before,
// so reordering or dropping a level changes no other. Its cards suit a small hand.
TEST(TwinsLevelTest, EveryDemoLevelIsCompleteOnItsOwnAndItsCardsAreBigEnough)
{
    TempDir dir;
    dir.Enter();
    // The levels are looked up relative to the working directory, so the built data must appear in
    // it under this name.
    std::filesystem::create_directory_symlink(BuiltGameDir() / "data_demo", dir / "data_demo");
    TwinsLevel previous;
    int levels = 0;
    // Counts up from 1 and stops at the first missing number, so levels after a gap in the
    // numbering are not checked.
    for (int level = 1; TwinsLevelExists(level); ++level, ++levels) {
        const TwinsLevel alone = LoadTwinsLevel(level, TwinsLevel {});
        const TwinsLevel carried = LoadTwinsLevel(level, previous);
        ExpectSameLevel(alone, carried, level);
        EXPECT_GE(alone.cardWidth, MinTargetSide) << "level " << level;
        EXPECT_GE(alone.cardHeight, MinTargetSide) << "level " << level;
        // Passing on the carried level lets leftovers build up over several levels, as they would
        // in a game played in order.
        previous = carried;
    }
    // Level 1 has no level before it, so at least two are needed for the comparison to mean
    // anything. This also fails when no level file is found at all.
    EXPECT_GE(levels, 2);
}
