// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "games/train/switches.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/script_text.h"
#include "support/temp_dir.h"

using namespace train;

namespace {

// Checks how the text of a train level becomes switches and cargo, which texts are refused and
// with what message, and how a level is found on disk by its number. Most tests write their text
// inline and pass it through Read, which gives ReadTrainLevel a parser over it and the name
// "level01"; that name comes back at the end of the messages about limits. ErrorOf takes the same
// path but keeps just the message. The last test works on a real file in a temporary directory
// instead.
TrainLevel Read(const std::string& text)
{
    return ReadScriptText(text, [&](Parser& p) { return ReadTrainLevel(p, "level01"); });
}

std::string ErrorOf(const std::string& text)
{
    // The level that Read returns is dropped. A text that is accepted gives an empty string, which
    // the "near the screen" case below relies on.
    return GameErrorOf([&] { Read(text); });
}

} // namespace

TEST(TrainSwitchesTest, ReadsSwitchesModesRedirectionsAndCargo)
{
    // One text mixes the forms the reader has to take: a group name in capitals, from and to in
    // either order, groups it does not know, and a line that ends in a carriage return.
    const TrainLevel level = Read(
        "(switch 300 200\n"
        "  (mode \"switch_a\" (redir (from 1 4 5) (to 2 0 1)) (redir (to 0 0 0) (from 1 6 5)))\n"
        "  (MODE none (unknown (redir (from 9 9 9))))\n"
        "  (colour red))\n"
        "(cargo 320 120)\r\n"
        "(cargo 10)\n");
    ASSERT_EQ(level.switches.size(), 1u);
    const TrainSwitch& s = level.switches[0];
    // A switch is stored 25 pixels left of and above the numbers in the text: 300 200 becomes 275
    // 175. Cargo is not shifted, so 320 120 stays as written.
    EXPECT_EQ(s.x, 275);
    EXPECT_EQ(s.y, 175);
    ASSERT_EQ(s.modes.size(), 2u);
    EXPECT_EQ(s.modes[0].picture, "switch_a");
    ASSERT_EQ(s.modes[0].redirections.size(), 2u);
    const Redirection& r = s.modes[0].redirections[0];
    EXPECT_EQ((std::vector<int>{ r.fromArea, r.fromPreviousPoint, r.fromPoint, r.toArea, r.toPoint, r.toHeadingPoint }),
              (std::vector<int>{ 1, 4, 5, 2, 0, 1 }));
    // Here to is written before from. The 6 of (from 1 6 5) still lands in fromPreviousPoint, so
    // values go by the group's name, not by its place.
    EXPECT_EQ(s.modes[0].redirections[1].fromPreviousPoint, 6);
    EXPECT_EQ(s.modes[1].picture, "") << "\"none\" has no picture";
    EXPECT_TRUE(s.modes[1].redirections.empty()) << "groups inside unknown ones are skipped";
    ASSERT_EQ(level.cargo.size(), 2u);
    EXPECT_EQ(level.cargo[0].x, 320);
    EXPECT_EQ(level.cargo[0].y, 120);
    EXPECT_EQ(level.cargo[1].x, 10);
    EXPECT_EQ(level.cargo[1].y, 0) << "a missing value reads 0";
}

TEST(TrainSwitchesTest, RefusesFilesBeyondTheGamesLimits)
{
    std::string manyCargo;
    // Counting up to and including the limit makes one too many: 25 cargo here, 6 modes and 11
    // redirections below. The messages spell out 24, 5 and 10, so a changed limit needs changed
    // texts too.
    for (int i = 0; i <= MaxCargo; ++i) manyCargo += "(cargo 1 1)";
    std::string manyModes = "(switch 1 1";
    for (int i = 0; i <= MaxModes; ++i) manyModes += "(mode a)";
    manyModes += ")";
    std::string manyRedirections = "(switch 1 1 (mode a";
    for (int i = 0; i <= MaxRedirections; ++i) manyRedirections += "(redir (from 1 1 1))";
    manyRedirections += "))";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        { "switch without modes", "(switch 10 10)", "Bad switch description - a switch without modes: level01" },
        { "too much cargo", manyCargo, "Bad switch description - more than 24 cargo: level01" },
        { "too many modes", manyModes, "Bad switch description - more than 5 modes in a switch: level01" },
        { "too many redirections", manyRedirections, "Bad switch description - more than 10 redirections in a mode: level01" },
        { "a switch at the int's lowest", "(switch -2147483648 10 (mode a))",
          "Bad switch description - a switch at -2147483648 10 is far off the screen: level01" },
        { "a switch a screen below", "(switch 10 960 (mode a))", "Bad switch description - a switch at 10 960 is far off the screen: level01" },
        { "cargo at the int's highest", "(cargo 5 2147483647)", "Bad switch description - cargo at 5 2147483647 is far off the screen: level01" },
        { "cargo a screen left", "(cargo -641 0)", "Bad switch description - cargo at -641 0 is far off the screen: level01" },
        { "near the screen", "(switch -640 -480 (mode a)) (switch 1279 959 (mode b)) (cargo -640 959) (cargo 1279 -480)", "" },
        { "file ends inside a number list", "(cargo 10", "Parser: Int expected!" },
        { "file ends before the mode name", "(switch 1 1 (mode", "Parser: String expected!" },
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
}

// "(key)" and "(key )": numbers read as 0 and a name as none; what follows is still read, the
// modes of a switch whose numbers are left out included.
TEST(TrainSwitchesTest, AValueLeftOutReadsAsZeroOrNoName)
{
    for (const char* gap : { "", " " }) {
        const std::string g = gap;
        // Values are left out at each depth: both numbers of a cargo, the second of another, a
        // switch's y, a mode's name, all of from and the end of to. The closing (cargo 7 8) shows
        // that reading is still in step after them.
        const TrainLevel level = Read("(cargo" + g + ") (cargo 5" + g + ")\n"
                                      "(switch 30 (mode" + g + ") (mode b (redir (from" + g + ") (to 1" + g + "))))\n"
                                      "(cargo 7 8)");
        ASSERT_EQ(level.cargo.size(), 3u) << gap;
        EXPECT_EQ(level.cargo[0].x + level.cargo[0].y, 0) << gap;
        EXPECT_EQ(level.cargo[1].x, 5) << gap;
        EXPECT_EQ(level.cargo[1].y, 0) << gap;
        EXPECT_EQ(level.cargo[2].x, 7) << gap;
        ASSERT_EQ(level.switches.size(), 1u) << gap;
        const TrainSwitch& s = level.switches[0];
        ASSERT_EQ(s.modes.size(), 2u) << gap;
        EXPECT_EQ(s.modes[0].picture, "") << gap;
        ASSERT_EQ(s.modes[1].redirections.size(), 1u) << gap;
        const Redirection& r = s.modes[1].redirections[0];
        // The empty from gives three zeros, and (to 1) fills just the area, leaving point and
        // heading point at 0.
        EXPECT_EQ((std::vector<int>{ r.fromArea, r.fromPreviousPoint, r.fromPoint, r.toArea, r.toPoint, r.toHeadingPoint }),
                  (std::vector<int>{ 0, 0, 0, 1, 0, 0 })) << gap;
    }
    // The missing numbers are not the error here: they read as 0, and the switch is refused for
    // having no mode.
    EXPECT_EQ(ErrorOf("(switch)"), "Bad switch description - a switch without modes: level01");
    // A switch whose numbers stop at its first mode still has that mode.
    const TrainLevel early = Read("(switch 30 (mode a))");
    ASSERT_EQ(early.switches.size(), 1u);
    EXPECT_EQ(early.switches[0].modes.size(), 1u);
}

TEST(TrainSwitchesTest, MissingFileNamesItsPath)
{
    TempDir dir;
    // The level path is relative, so the temporary directory has to be entered before any level is
    // looked up.
    dir.Enter();
    dir.Write("data_demo/bitmaps/train/level01.txt", "(cargo 1 2)");
    EXPECT_TRUE(TrainLevelExists(1));
    EXPECT_FALSE(TrainLevelExists(2));
    EXPECT_EQ(LoadTrainLevel(1).cargo.size(), 1u);
    try {
        LoadTrainLevel(2);
        // FAIL records the failure and returns from the test, so a load that wrongly succeeds does
        // not end up in the catch below.
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.Text()), "Cannot Load Switches File: data_demo/bitmaps/train/level02.txt");
    }
}
