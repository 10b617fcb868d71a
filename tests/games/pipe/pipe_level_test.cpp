// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "games/pipe/pipe_level.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace plumber;

namespace {

// Turns short pipe scripts into a PipeLevel and checks the values read or the exact error text.
// Read hands the text to ReadPipeLevel under the name level01, which is why the range errors end
// with that name. ErrorOf goes the same way but keeps only the message. The last test goes through
// LoadPipeLevel and real files in a temporary directory instead.
PipeLevel Read(const std::string& text)
{
    return ReadScriptText(text, [&](Parser& p) { return ReadPipeLevel(p, "level01"); });
}

// An accepted script gives an empty string, so tables can list good and bad scripts side by side
// with "" for the good ones.
std::string ErrorOf(const std::string& text)
{
    return GameErrorOf([&] { Read(text); });
}

} // namespace

TEST(PipeLevelTest, ReadsEveryKeyIgnoringCaseAndSkipsOthers)
{
    // Mixes upper and lower case, both kinds of line end and several entries on a line. The
    // unknown colour entry holds a nested one, so skipping it must go to its own closing bracket,
    // or minspeed after it would be lost.
    const PipeLevel level = Read(
        "(ASCREEN \"whatever\")\r\n"
        "(SegmentWidth 120) (length 30)\n"
        "(randmin 2) (randmax 5)\n"
        "(colour (red 1)) (minspeed 4) (maxSpeed 9)\n");
    EXPECT_TRUE(level.hasScene);
    EXPECT_EQ(level.segmentWidth, 120);
    EXPECT_EQ(level.length, 30);
    EXPECT_EQ(level.randMin, 2);
    EXPECT_EQ(level.randMax, 5);
    EXPECT_EQ(level.minSpeed, 4);
    EXPECT_EQ(level.maxSpeed, 9);
}

TEST(PipeLevelTest, AnEmptyFileGivesTheDefaultsWithoutAScene)
{
    const PipeLevel level = Read("");
    // A missing scene is no error here; hasScene is the only sign of it.
    EXPECT_FALSE(level.hasScene);
    EXPECT_EQ(level.segmentWidth, 140);
    EXPECT_EQ(level.length, 40);
    // With randMin equal to randMax, the default pipe has a hole in each segment after the spared
    // ones.
    EXPECT_EQ(level.randMin, 1);
    EXPECT_EQ(level.randMax, 1);
    EXPECT_EQ(level.minSpeed, 3);
    EXPECT_EQ(level.maxSpeed, 8);
    EXPECT_EQ(Read("(length 1024)").length, 1024) << "the longest pipe the game holds";
}

TEST(PipeLevelTest, RefusesMissingValuesAndPipesThatCannotWork)
{
    // Each short script sets one key and leaves the others at their defaults, so the error can
    // only come from that key. The first three fail in the parser, whose messages don't name the
    // level. The limits also keep the pipe's length small: the widest accepted one is 640 * 1024 =
    // 655360, whereas a width of 2147483647 times 1024 wouldn't fit a 32-bit int.
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        { "screen name at the end", "(ascreen", "Parser: String expected!" },
        { "number at the end", "(length", "Parser: Int expected!" },
        { "no closing", "(length 4", "Parser: Cannot find closing branch!" },
        { "segment width 0", "(segmentwidth 0)", "Bad pipe level - segmentwidth must be 1 to 640: level01" },
        { "segment wider than the screen", "(segmentwidth 641)", "Bad pipe level - segmentwidth must be 1 to 640: level01" },
        { "segment width near the int's end", "(segmentwidth 2147483647) (length 1024)", "Bad pipe level - segmentwidth must be 1 to 640: level01" },
        { "faster than the screen", "(maxspeed 641)", "Bad pipe level - minspeed and maxspeed must be 1 to 640: level01" },
        { "speed at the int's end", "(minspeed 2147483647)", "Bad pipe level - minspeed and maxspeed must be 1 to 640: level01" },
        { "length 0", "(length 0)", "Bad pipe level - length must be 1 to 1024: level01" },
        { "length negative", "(length -3)", "Bad pipe level - length must be 1 to 1024: level01" },
        { "length too long", "(length 1025)", "Bad pipe level - length must be 1 to 1024: level01" },
        { "randmax 0", "(randmax 0)", "Bad pipe level - randmax must be 1 or more: level01" },
        { "still pipe", "(minspeed 0)", "Bad pipe level - minspeed and maxspeed must be 1 to 640: level01" },
        { "pipe that stops", "(maxspeed -4)", "Bad pipe level - minspeed and maxspeed must be 1 to 640: level01" },
        { "the widest and fastest pipe", "(segmentwidth 640) (length 1024) (minspeed 640) (maxspeed 640)", "" },
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
}

// "(key)" and "(key )": the value reads as 0, which only randmin may be, and the entry after is
// still read; "(ascreen)" still asks for the scene, whose name is never used.
TEST(PipeLevelTest, AValueLeftOutReadsAsZero)
{
    // Zero is refused for the other keys but is a real setting for randmin: a pipe without holes.
    const struct {
        const char* key;
        const char* error;
    } keys[] = {
        { "segmentwidth", "Bad pipe level - segmentwidth must be 1 to 640: level01" },
        { "length", "Bad pipe level - length must be 1 to 1024: level01" },
        { "randmin", "" },
        { "randmax", "Bad pipe level - randmax must be 1 or more: level01" },
        { "minspeed", "Bad pipe level - minspeed and maxspeed must be 1 to 640: level01" },
        { "maxspeed", "Bad pipe level - minspeed and maxspeed must be 1 to 640: level01" },
    };
    for (const auto& key : keys) {
        // Tries the closing bracket both straight after the key and after a space, as in
        // "(length)" and "(length )".
        for (const char* gap : { "", " " }) {
            const std::string text = "(" + std::string(key.key) + gap + ") (ascreen pipe)";
            EXPECT_EQ(ErrorOf(text), key.error) << text;
        }
    }
    // An empty error alone wouldn't show that the parser stopped at the right bracket; the scene
    // entry behind it does.
    const PipeLevel level = Read("(randmin) (ascreen pipe)");
    EXPECT_EQ(level.randMin, 0);
    EXPECT_TRUE(level.hasScene) << "the entry after it is read";
    for (const char* text : { "(ascreen) (length 7)", "(ascreen ) (length 7)" }) {
        const PipeLevel named = Read(text);
        EXPECT_TRUE(named.hasScene) << text;
        EXPECT_EQ(named.length, 7) << text;
    }
}

TEST(PipeLevelTest, AMissingLevelFileNamesItsPath)
{
    TempDir dir;
    // The level paths are relative, so the test enters its empty directory before it looks for any
    // level.
    dir.Enter();
    // Asking whether a level exists answers false for a missing file, while loading it throws.
    EXPECT_FALSE(PipeLevelExists(1));
    try {
        LoadPipeLevel(1);
        // Reached only if nothing was thrown; FAIL also leaves the test, so the second half
        // doesn't run.
        FAIL() << "no exception";
    } catch (const Exception& error) {
        // The number 1 becomes level01 in the path, with two digits.
        EXPECT_EQ(std::string(error.Text()), "Cannot read script file: data_demo/bitmaps/pipe/level01.txt");
    }
    // Written only after the failed load, and under another number, so the later checks show that
    // the number picks the file. The length of 9 differs from the default 40, which proves that
    // the value came from it.
    dir.Write("data_demo/bitmaps/pipe/level02.txt", "(ascreen \"pipe\") (length 9)");
    ASSERT_TRUE(PipeLevelExists(2));
    EXPECT_EQ(LoadPipeLevel(2).length, 9);
}
