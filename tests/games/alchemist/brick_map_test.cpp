#include <gtest/gtest.h>

#include <string>

#include "games/alchemist/brick_map.h"
#include "base/exception.h"
#include "support/temp_dir.h"

using namespace alchemist;

namespace {

// Where the bricks of a map are, as "column,row:colour" in reading order.
std::string Bricks(const BrickMap& map)
{
    std::string out;
    for (int row = 1; row <= InnerRows; ++row) {
        for (int column = 1; column <= InnerColumns; ++column) {
            const Cell& cell = map.At(column, row);
            if (cell.kind != Brick) continue;
            out += std::to_string(column) + "," + std::to_string(row) + ":" + std::to_string(cell.colour) + " ";
        }
    }
    return out;
}

std::string ErrorOf(const std::string& text)
{
    try {
        ParseBrickMap(text, "map01");
    } catch (const Exception& error) {
        return error.Text();
    }
    return "";
}

} // namespace

TEST(BrickMapTest, ReadsTheSameMapWhateverTheLineEnds)
{
    const std::string expected = "1,1:0 16,1:4 3,2:2 ";
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        { "unix line ends", "(maxVel 6 8)\n0..............4\n..2.............\n" },
        { "windows line ends", "(maxVel 6 8)\r\n0..............4\r\n..2.............\r\n" },
        { "map on the header's line", "(maxVel 6 8)0..............4\n..2.............\n" },
        { "spaces after the header", "(maxVel 6 8)   \n0..............4\n..2.............\n" },
        { "header over two lines", "(maxVel 6\n 8 )\n0..............4\n..2.............\n" },
        { "long lines cut at 16", "(maxVel 6 8)\n0..............4999\n..2.............\n" },
        { "no line end at the end", "(maxVel 6 8)\n0..............4\n..2" },
    };
    for (const Case& c : cases) {
        const BrickMap map = ParseBrickMap(c.text, "map01");
        EXPECT_EQ(Bricks(map), expected) << c.name;
        EXPECT_EQ(map.maxVx, 6) << c.name;
        EXPECT_EQ(map.maxVy, 8) << c.name;
    }
}

TEST(BrickMapTest, KeepsTheFrameAndIgnoresRowsPastTheMap)
{
    std::string text = "(maxVel 3 4)\n";
    for (int row = 0; row < 20; ++row) text += "1111111111111111\n";
    const BrickMap map = ParseBrickMap(text, "map01");
    EXPECT_EQ(map.At(0, 5).kind, Wall);
    EXPECT_EQ(map.At(17, 19).kind, Wall);
    EXPECT_EQ(map.At(8, 0).kind, Wall);
    EXPECT_EQ(map.At(8, 19).kind, Floor);
    EXPECT_EQ(map.At(8, 18).kind, Brick);
}

TEST(BrickMapTest, RefusesBrokenMaps)
{
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        { "no header", "0000\n", "Script file broken: map01" },
        { "one number", "(maxVel 6)\n0000\n", "Script file broken: map01" },
        { "other word", "(speed 6 8)\n0000\n", "Script file broken: map01" },
        { "colour without pictures", "(maxVel 6 8)\n....5...........\n", "Script file broken: map01" },
        { "colour 9", "(maxVel 6 8)\n...............9\n", "Script file broken: map01" },
        { "empty map is fine", "(maxVel 6 8)", "" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
}

TEST(BrickMapTest, LoadsLevelFilesFromTheDataFolder)
{
    TempDir dir;
    dir.Enter();
    dir.Write("data_demo/bitmaps/alchemist/map01.txt", "(maxVel 6 8)\n0\n");
    EXPECT_TRUE(BrickMapExists(1));
    EXPECT_FALSE(BrickMapExists(2));
    EXPECT_EQ(Bricks(LoadBrickMap(1)), "1,1:0 ");
    try {
        LoadBrickMap(2);
        FAIL() << "a missing level loaded";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Cannot read script file: data_demo/bitmaps/alchemist/map02.txt");
    }
}
