// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

TEST(BrickMapTest, ReadsTheMapInGroupsOfSeventeenCharactersAfterTheHeader)
{
    struct Case {
        const char* name;
        std::string text;
        std::string bricks;
    } cases[] = {
        // The layout of the game's own maps: the first row on the header's line.
        { "first row on the header's line", "(maxVel 6 8)0..............4\n..2.............\n", "1,1:0 16,1:4 3,2:2 " },
        { "windows line ends", "(maxVel 6 8)0..............4\r\n..2.............\r\n", "1,1:0 16,1:4 3,2:2 " },
        { "header over two lines", "(maxVel 6\n 8 )0..............4\n..2.............\n", "1,1:0 16,1:4 3,2:2 " },
        { "no line end at the end", "(maxVel 6 8)0..............4\n..2", "1,1:0 16,1:4 3,2:2 " },
        { "no parenthesis: the space after the numbers goes with the header",
          "(maxVel 6 8\n0..............4\n..2.............\n", "1,1:0 16,1:4 3,2:2 " },
        // The seventeenth character is skipped whatever it is; no line is needed at all.
        { "one long line", "(maxVel 6 8)0..............49..2.............x", "1,1:0 16,1:4 3,2:2 " },
        // A line end after the header is the first cell of row 1, so a map laid out in lines of
        // 16 under the header shows each row one cell to the right and loses its last one.
        { "line end after the header", "(maxVel 6 8)\n0..............4\n..2.............\n", "2,1:0 4,2:2 " },
        { "windows line end after the header", "(maxVel 6 8)\r\n0..............4\r\n..2.............\r\n", "2,1:0 4,2:2 " },
        { "a lone carriage return is a cell", "(maxVel 6 8)\r0..............4\n", "2,1:0 " },
    };
    for (const Case& c : cases) {
        const BrickMap map = ParseBrickMap(c.text, "map01");
        EXPECT_EQ(Bricks(map), c.bricks) << c.name;
        EXPECT_EQ(map.maxVx, 6) << c.name;
        EXPECT_EQ(map.maxVy, 8) << c.name;
    }
}

TEST(BrickMapTest, AMapOfEighteenRowsFillsEveryInnerCell)
{
    // Row r holds the colour r % 5 in column r - 2 (wrapping), so a slip of one cell shows.
    std::string text = "(maxVel 3 4)";
    std::string expected;
    for (int row = 1; row <= InnerRows; ++row) {
        std::string line(InnerColumns, '.');
        const int column = (row + InnerColumns - 3) % InnerColumns + 1;
        line[column - 1] = static_cast<char>('0' + row % BrickColours);
        text += line + "\r\n";
        expected += std::to_string(column) + "," + std::to_string(row) + ":" + std::to_string(row % BrickColours) + " ";
    }
    EXPECT_EQ(Bricks(ParseBrickMap(text, "map01")), expected);
}

TEST(BrickMapTest, KeepsTheFrameAndIgnoresRowsPastTheMap)
{
    std::string text = "(maxVel 3 4)";
    for (int row = 0; row < 20; ++row) text += "1111111111111111\n";
    const BrickMap map = ParseBrickMap(text, "map01");
    EXPECT_EQ(map.At(0, 5).kind, Wall);
    EXPECT_EQ(map.At(17, 19).kind, Wall);
    EXPECT_EQ(map.At(8, 0).kind, Wall);
    EXPECT_EQ(map.At(8, 19).kind, Floor);
    EXPECT_EQ(map.At(8, 18).kind, Brick);
    EXPECT_EQ(map.At(1, 18).kind, Brick);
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
        { "colour 9", "(maxVel 6 8)...............9\n", "Script file broken: map01" },
        { "empty map is fine", "(maxVel 6 8)", "" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
}

TEST(BrickMapTest, LoadsLevelFilesFromTheDataFolder)
{
    TempDir dir;
    dir.Enter();
    dir.Write("data_demo/bitmaps/alchemist/map01.txt", "(maxVel 6 8)0\n");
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
