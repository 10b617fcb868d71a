// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/mower/mower_level.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/picture_files.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace mower;

namespace {

// Hands script text to ReadMowerLevel through Read, and picture files to LoadCollisionMask, and
// checks the values that come back or the error text. ErrorOf turns a refusal into its text and
// gives an empty string when the reading succeeds, so a case with an empty error asserts that the
// text is accepted. Pictures goes in front where another value is on trial, as a level without its
// three picture names is refused for that alone.
const char* const Pictures = "(background cut) (foreground uncut) (collision hit)\n";

MowerLevel Read(const std::string& text, const LawnGrid& carried = LawnGrid {})
{
    return ReadScriptText(text, [&](Parser& p) { return ReadMowerLevel(p, "map01", carried); });
}

std::string ErrorOf(const std::string& text, const LawnGrid& carried = LawnGrid {})
{
    return GameErrorOf([&] { Read(text, carried); });
}

} // namespace

TEST(MowerLevelTest, ReadsEveryKey)
{
    // Keys are matched whatever their case, and a line may end in CR LF. The driving values only
    // have to be read without an error; no check below looks at them.
    const MowerLevel level = Read(std::string(Pictures)
                                  + "(VOXWIDTH 32) (voxHeight 30) (voxXcnt 20) (voxYcnt 16)\r\n"
                                    "(mapX1 0) (mapY1 0) (mapX2 639) (mapY2 479)\n"
                                    "(block 3 4) (block 19 15) (unknown (block 1 1))\n"
                                    "(mControlSensitivity 9.5) (mVelocityMax 8) (mVelocityDamp 0.5) (mAcceleration 2) (mFullSpeed 1)\n"
                                    "(mStartPos 60 70)\n");
    EXPECT_EQ(level.background, "cut");
    EXPECT_EQ(level.foreground, "uncut");
    EXPECT_EQ(level.collision, "hit");
    EXPECT_EQ(level.grid.cellWidth, 32);
    EXPECT_EQ(level.grid.cellHeight, 30);
    EXPECT_EQ(level.grid.columns, 20);
    EXPECT_EQ(level.grid.rows, 16);
    EXPECT_EQ(level.grid.x2, 639);
    EXPECT_EQ(level.grid.y2, 479);
    // Two, not three: the block inside the unknown entry is skipped along with it. The count is
    // asserted because blocks[1] is read next.
    ASSERT_EQ(level.blocks.size(), 2u);
    EXPECT_EQ(level.blocks[1], (std::pair<int, int> { 19, 15 }));
    EXPECT_TRUE(level.hasStart);
    EXPECT_EQ(level.startX, 60);
    EXPECT_EQ(level.startY, 70);
}

// Cell size, counts and cutting area carry over from the level before unless a file sets them.
TEST(MowerLevelTest, TheGridCarriesOver)
{
    // The eight numbers all differ, so a mix-up between the fields checked below would show.
    const LawnGrid carried { 20, 25, 30, 18, 5, 6, 605, 455 };
    const MowerLevel level = Read(std::string(Pictures) + "(voxXcnt 10)", carried);
    EXPECT_EQ(level.grid.cellWidth, 20);
    EXPECT_EQ(level.grid.cellHeight, 25);
    EXPECT_EQ(level.grid.columns, 10);
    EXPECT_EQ(level.grid.rows, 18);
    EXPECT_EQ(level.grid.x1, 5);
    EXPECT_EQ(level.grid.y2, 455);
    // The start is not part of LawnGrid and does not carry over here; MowerGame itself remembers
    // the last one.
    EXPECT_FALSE(level.hasStart);
}

TEST(MowerLevelTest, ErrorsOfBrokenFiles)
{
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string p = Pictures;
    // Text that ends where a value is due fails in the parser, without the map's name; a value
    // that is read but does not fit fails in the level's own checks. The cutting area must fit
    // into 64 cells: 639 / 9 is 71, too many, and with cells of 1 the span 164 - 100 = 64 would
    // need a cell of index 64, one past the last.
    const Case cases[] = {
        { p + "(block 3", "Parser: Int expected!" },
        { p + "(voxWidth", "Parser: Int expected!" },
        { p + "(mapY2", "Parser: Int expected!" },
        { p + "(mFullSpeed", "Parser: Int expected!" },
        { p + "(mStartPos 3", "Parser: Int expected!" },
        { p + "(background", "Parser: String expected!" },
        { "(collision", "Parser: String expected!" },
        { p + "(mVelocityDamp", "Parser: Float expected!" },
        { "(foreground a) (collision c)", "Script file broken: map01 (no background)" },
        { "(background a) (collision c)", "Script file broken: map01 (no foreground)" },
        { "(background a) (foreground b)", "Script file broken: map01 (no collision)" },
        { p + "(voxWidth 0)", "Script file broken: map01 (cell size below 1)" },
        { p + "(voxHeight -4)", "Script file broken: map01 (cell size below 1)" },
        { p + "(voxXcnt 65)", "Script file broken: map01 (cell count outside 0 to 64)" },
        { p + "(voxYcnt -1)", "Script file broken: map01 (cell count outside 0 to 64)" },
        { p + "(block 64 0)", "Script file broken: map01 (block outside the lawn)" },
        { p + "(block 0 -1)", "Script file broken: map01 (block outside the lawn)" },
        { p + "(voxWidth 9) (mapX1 0) (mapX2 639)", "Script file broken: map01 (cutting area beyond 64 cells)" },
        { p + "(voxHeight 1) (mapY1 100) (mapY2 164)", "Script file broken: map01 (cutting area beyond 64 cells)" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;

    // The edges of what fits.
    const Case fine[] = {
        { p + "(voxWidth 640) (voxHeight 480) (mStartPos 639 479)", "" },
        { p + "(mapX1 639) (mapY1 479) (mapX2 0) (mapY2 0) (mStartPos 0 0)", "" },
        { p + "(voxXcnt 64) (voxYcnt 0) (block 63 63)", "" },
        { p + "(voxWidth 10) (mapX1 0) (mapX2 639)", "" },
        { p + "(voxHeight 1) (mapY1 100) (mapY2 163)", "" },
    };
    // The same divisions just inside the limit: 639 / 10 and 163 - 100 both give 63, the last
    // index. An area whose corners are swapped is accepted, and a block is held against the 64
    // cells, not the counts: (63, 63) passes with no rows at all.
    for (const Case& c : fine) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

// Numbers the mower's arithmetic could not hold: the probes are measured from the cutting
// area's corner in cells, and the mower starts where the file says.
TEST(MowerLevelTest, RefusesCellsAreasAndStartsOffTheLawn)
{
    const std::string p = Pictures;
    // The corners have to be tested before the span between them is worked out: from -2147483648
    // to 2147483647 the difference does not fit an int, and the error wanted is the one about the
    // lawn, not the one about 64 cells. As positions, 640 and 480 are one past the last pixel, so
    // they are refused where 639 and 479 pass.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        { p + "(voxWidth 641)", "Script file broken: map01 (cell larger than the 640x480 lawn)" },
        { p + "(voxHeight 2147483647)", "Script file broken: map01 (cell larger than the 640x480 lawn)" },
        { p + "(voxWidth 640) (mapX1 -2147483648) (mapX2 2147483647)", "Script file broken: map01 (cutting area beyond the 640x480 lawn)" },
        { p + "(mapX1 -1)", "Script file broken: map01 (cutting area beyond the 640x480 lawn)" },
        { p + "(mapX2 640)", "Script file broken: map01 (cutting area beyond the 640x480 lawn)" },
        { p + "(mapY1 480)", "Script file broken: map01 (cutting area beyond the 640x480 lawn)" },
        { p + "(mapY2 -5)", "Script file broken: map01 (cutting area beyond the 640x480 lawn)" },
        { p + "(mStartPos 2147483647 10)", "Script file broken: map01 (start position beyond the 640x480 lawn)" },
        { p + "(mStartPos 10 -1)", "Script file broken: map01 (start position beyond the 640x480 lawn)" },
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

// "(key)" and "(key )": a number reads as 0 and a name as none; the entry after is still read.
TEST(MowerLevelTest, AValueLeftOutReadsAsZeroOrNoName)
{
    // A null value means there is no field to look at: either the text is refused, or only the
    // reading itself is tested. The lambdas capture nothing, so they fit a plain function pointer.
    const struct {
        const char* key;
        const char* error;
        int (*value)(const MowerLevel&);
    } keys[] = {
        { "background", "Script file broken: map01 (no background)", nullptr },
        { "foreground", "Script file broken: map01 (no foreground)", nullptr },
        { "collision", "Script file broken: map01 (no collision)", nullptr },
        { "voxWidth", "Script file broken: map01 (cell size below 1)", nullptr },
        { "voxHeight", "Script file broken: map01 (cell size below 1)", nullptr },
        { "voxXcnt", "", [](const MowerLevel& l) { return l.grid.columns; } },
        { "voxYcnt", "", [](const MowerLevel& l) { return l.grid.rows; } },
        { "mapX1", "", [](const MowerLevel& l) { return l.grid.x1; } },
        { "mapY1", "", [](const MowerLevel& l) { return l.grid.y1; } },
        { "mapX2", "", [](const MowerLevel& l) { return l.grid.x2; } },
        { "mapY2", "", [](const MowerLevel& l) { return l.grid.y2; } },
        { "mStartPos", "", [](const MowerLevel& l) { return l.startX + l.startY; } },
        { "block", "", [](const MowerLevel& l) { return l.blocks.front().first + l.blocks.front().second; } },
        { "mVelocityMax", "", nullptr },
        { "mFullSpeed", "", nullptr },
    };
    // None of the carried numbers is 0, so a 0 read below comes from the empty entry and not from
    // the level before.
    const LawnGrid carried { 20, 25, 30, 18, 5, 6, 605, 455 };
    for (const auto& key : keys) {
        for (const char* gap : { "", " " }) {
            const std::string text = std::string(Pictures) + "(" + key.key + gap + ") (block 5 6)";
            EXPECT_EQ(ErrorOf(text, carried), key.error) << text;
            if (*key.error) continue;
            const MowerLevel level = Read(text, carried);
            if (key.value) { EXPECT_EQ(key.value(level), 0) << text; }
            // The last block, since with the key block itself the empty entry adds (0, 0) in
            // front; that (5, 6) is there shows the parser did not take the next entry for the
            // missing value.
            EXPECT_EQ(level.blocks.back(), (std::pair<int, int> { 5, 6 })) << text;
        }
    }
}

TEST(MowerLevelTest, MissingFilesAndCollisionPictures)
{
    TempDir dir;
    dir.Enter();
    EXPECT_FALSE(MowerLevelExists(2));
    std::string error;
    try {
        LoadMowerLevel(2, LawnGrid {});
    } catch (const Exception& e) {
        error = e.Text();
    }
    EXPECT_EQ(error, "Cannot read script file: " + MowerLevelPath(2));

    error.clear();
    try {
        LoadCollisionMask("nothing");
    } catch (const Exception& e) {
        error = e.Text();
    }
    EXPECT_NE(error.find("nothing"), std::string::npos) << error;
}

// The mask is read as 640 by 480 bytes: a picture of another size is refused, one of the right
// size reads red above 128 as an obstacle, with the top row first.
TEST(MowerLevelTest, CollisionPicturesMustFitTheScreen)
{
    TempDir dir;
    dir.Enter();
    WritePicture(dir, "mower\\small", TgaImage(320, 240, TgaPixel { 255, 0, 0 }));
    std::string error;
    try {
        LoadCollisionMask("small");
    } catch (const Exception& e) {
        error = e.Text();
    }
    EXPECT_NE(error.find("320x240, not 640x480"), std::string::npos) << error;

    TgaImage picture(MaskWidth, MaskHeight, TgaPixel { 0, 0, 0 });
    // Only red counts, and only above 128: 129 is an obstacle, while 128 with full green and blue
    // is free.
    picture.At(10, 0) = TgaPixel { 129, 0, 0 };
    picture.At(11, 0) = TgaPixel { 128, 255, 255 };
    picture.At(639, 479) = TgaPixel { 255, 255, 255 };
    WritePicture(dir, "mower\\hit", picture);
    const std::vector<unsigned char> mask = LoadCollisionMask("hit");
    ASSERT_EQ(mask.size(), static_cast<size_t>(MaskWidth * MaskHeight));
    // Read bottom row first, the pixel at (10, 0) would land at 479 * 640 + 10 = 306570 instead of
    // 10. The corner pixel checked below is at 307199, the last of the 307200 bytes.
    EXPECT_EQ(mask[10], 1);
    EXPECT_EQ(mask[11], 0);
    EXPECT_EQ(mask[479 * MaskWidth + 639], 1);
    EXPECT_EQ(mask[0], 0);
}
