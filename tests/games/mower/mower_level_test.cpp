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
    ASSERT_EQ(level.blocks.size(), 2u);
    EXPECT_EQ(level.blocks[1], (std::pair<int, int> { 19, 15 }));
    EXPECT_TRUE(level.hasStart);
    EXPECT_EQ(level.startX, 60);
    EXPECT_EQ(level.startY, 70);
}

// Cell size, counts and cutting area carry over from the level before unless a file sets them.
TEST(MowerLevelTest, TheGridCarriesOver)
{
    const LawnGrid carried { 20, 25, 30, 18, 5, 6, 605, 455 };
    const MowerLevel level = Read(std::string(Pictures) + "(voxXcnt 10)", carried);
    EXPECT_EQ(level.grid.cellWidth, 20);
    EXPECT_EQ(level.grid.cellHeight, 25);
    EXPECT_EQ(level.grid.columns, 10);
    EXPECT_EQ(level.grid.rows, 18);
    EXPECT_EQ(level.grid.x1, 5);
    EXPECT_EQ(level.grid.y2, 455);
    EXPECT_FALSE(level.hasStart);
}

TEST(MowerLevelTest, ErrorsOfBrokenFiles)
{
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string p = Pictures;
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
        { p + "(voxWidth 10) (mapX1 0) (mapX2 640)", "Script file broken: map01 (cutting area beyond 64 cells)" },
        { p + "(voxHeight 1) (mapY1 100) (mapY2 164)", "Script file broken: map01 (cutting area beyond 64 cells)" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;

    // The edges of what fits.
    const Case fine[] = {
        { p + "(voxXcnt 64) (voxYcnt 0) (block 63 63)", "" },
        { p + "(voxWidth 10) (mapX1 0) (mapX2 639)", "" },
        { p + "(voxHeight 1) (mapY1 100) (mapY2 163)", "" },
    };
    for (const Case& c : fine) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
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
    picture.At(10, 0) = TgaPixel { 129, 0, 0 };
    picture.At(11, 0) = TgaPixel { 128, 255, 255 };
    picture.At(639, 479) = TgaPixel { 255, 255, 255 };
    WritePicture(dir, "mower\\hit", picture);
    const std::vector<unsigned char> mask = LoadCollisionMask("hit");
    ASSERT_EQ(mask.size(), static_cast<size_t>(MaskWidth * MaskHeight));
    EXPECT_EQ(mask[10], 1);
    EXPECT_EQ(mask[11], 0);
    EXPECT_EQ(mask[479 * MaskWidth + 639], 1);
    EXPECT_EQ(mask[0], 0);
}
