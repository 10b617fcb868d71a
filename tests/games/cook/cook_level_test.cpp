// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "games/cook/cook_level.h"
#include "resources/parser.h"
#include "base/exception.h"
#include "support/temp_dir.h"

using namespace cook;

namespace {

// Feeds short level texts to the cook game's level reader and checks the values that come back or
// the error thrown. Most cases go through Read, which writes the text to a file in a temporary
// directory, opens it with a fresh Parser and passes it to ReadCookLevel with the values to start
// from: the defaults, unless a case hands in an earlier level. Exceptions pass through Read to the
// test. The last test goes by level number instead, so it enters its own directory first.
CookLevel Read(const std::string& text, const CookLevel& before = {})
{
    TempDir dir;
    const std::string path = dir.Write("level.txt", text).string();
    Parser parser;
    if (!parser.Open(path)) throw Exception("cannot open the test file");
    return ReadCookLevel(parser, before);
}

} // namespace

TEST(CookLevelTest, ReadsEveryKeyInAnyCaseAndSkipsOthers)
{
    const CookLevel level = Read(
        "Free text before the first entry.\n"
        "(plateFullSpeed 6.5) (PLATEEMPTYSPEED 2.25)\r\n"
        "(pigHungrySpeed 0.75) (pigeatingspeed 1.5)\n"
        "(colour (red 1)) (pigEatingTime 90.9) (pigsToFeed 7) (pigsOnScreen -2.7)\n");
    EXPECT_FLOAT_EQ(level.plateFullSpeed, 6.5f);
    EXPECT_FLOAT_EQ(level.plateEmptySpeed, 2.25f);
    EXPECT_FLOAT_EQ(level.pigHungrySpeed, 0.75f);
    EXPECT_FLOAT_EQ(level.pigEatingSpeed, 1.5f);
    EXPECT_EQ(level.pigEatingTime, 90) << "counts drop their fraction";
    EXPECT_EQ(level.pigsToFeed, 7);
    // Rounding down would give -3 here, as would rounding to nearest; only cutting the fraction
    // off gives -2.
    EXPECT_EQ(level.pigsOnScreen, -2) << "towards zero";
}

// A level keeps what the level before gave for every key it leaves out; the first level
// starts from the defaults.
TEST(CookLevelTest, KeysLeftOutKeepTheLevelBeforesValues)
{
    const CookLevel defaults;
    const CookLevel first = Read("(pigsToFeed 30) (plateFullSpeed 9)");
    ASSERT_EQ(first.pigsToFeed, 30);
    EXPECT_EQ(first.pigsOnScreen, defaults.pigsOnScreen);
    // The first level goes in as the start, so 30 and 9 can only come from it, while 3 comes from
    // this text.
    const CookLevel second = Read("(pigsOnScreen 3)", first);
    EXPECT_EQ(second.pigsToFeed, 30);
    EXPECT_FLOAT_EQ(second.plateFullSpeed, 9.0f);
    EXPECT_EQ(second.pigsOnScreen, 3);
    const CookLevel empty = Read("");
    EXPECT_EQ(empty.pigEatingTime, defaults.pigEatingTime);
    // Were these defaults 0, a count that kept its default would look the same as one whose value
    // was left out, which reads 0.
    EXPECT_GT(defaults.pigsToFeed, 0);
    EXPECT_GT(defaults.pigsOnScreen, 0);
}

// "(key)" and "(key )" read 0 and leave the next entry whole; so does a word for a number.
TEST(CookLevelTest, AValueLeftOutOrNotANumberReadsAsZero)
{
    // The counts are cast to float so that one function type can read all the fields.
    const struct {
        const char* key;
        float (*value)(const CookLevel&);
    } keys[] = {
        { "plateFullSpeed", [](const CookLevel& l) { return l.plateFullSpeed; } },
        { "plateEmptySpeed", [](const CookLevel& l) { return l.plateEmptySpeed; } },
        { "pigHungrySpeed", [](const CookLevel& l) { return l.pigHungrySpeed; } },
        { "pigEatingSpeed", [](const CookLevel& l) { return l.pigEatingSpeed; } },
        { "pigEatingTime", [](const CookLevel& l) { return static_cast<float>(l.pigEatingTime); } },
        { "pigsToFeed", [](const CookLevel& l) { return static_cast<float>(l.pigsToFeed); } },
        { "pigsOnScreen", [](const CookLevel& l) { return static_cast<float>(l.pigsOnScreen); } },
    };
    const size_t count = std::size(keys);
    for (size_t i = 0; i < count; ++i) {
        const auto& key = keys[i];
        // The last key wraps round to the first, so each key is also tried as the whole entry
        // after a broken one.
        const auto& next = keys[(i + 1) % count];
        for (const char* value : { "", " ", " many" }) {
            const std::string text = "(" + std::string(key.key) + value + ") (" + next.key + " 9)";
            const CookLevel level = Read(text);
            EXPECT_EQ(key.value(level), 0.0f) << text;
            EXPECT_EQ(next.value(level), 9.0f) << text;
        }
    }
}

TEST(CookLevelTest, ErrorsOfBrokenFiles)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // An empty error means the text must load: the last row shows that both ends of the range, 0
    // and 640, are allowed. A file that ends inside an entry is an error, whereas a closed entry
    // without a value reads 0. 3e38 still fits in a float, so it gets as far as the range check.
    const Case cases[] = {
        { "(pigsToFeed", "Parser: Float expected!" },
        { "(plateEmptySpeed\n\n", "Parser: Float expected!" },
        { "(pigsToFeed 3", "Parser: Cannot find closing branch!" },
        { "(pigsToFeed 3) (", "Parser: File corrupted!" },
        { "(pigHungrySpeed -0.5)", "Bad cook level - pigHungrySpeed -0.5 is not 0 to 640 pixels a tick" },
        { "(pigEatingSpeed 3e38)", "Bad cook level - pigEatingSpeed 3e+38 is not 0 to 640 pixels a tick" },
        { "(plateFullSpeed 640.5)", "Bad cook level - plateFullSpeed 640.5 is not 0 to 640 pixels a tick" },
        { "(plateEmptySpeed -1e30)", "Bad cook level - plateEmptySpeed -1e+30 is not 0 to 640 pixels a tick" },
        { "(plateFullSpeed 640) (plateEmptySpeed 0) (pigHungrySpeed 0) (pigEatingSpeed 640)", "" },
    };
    for (const Case& c : cases) {
        // Starts empty for each case, so a text that loads cannot pass or fail on the error of the
        // case before.
        std::string error;
        try {
            Read(c.text);
        } catch (const Exception& e) {
            error = e.Text();
        }
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(CookLevelTest, AMissingFileNamesItsPath)
{
    TempDir dir;
    dir.Enter();
    EXPECT_FALSE(CookLevelExists(4));
    std::string error;
    try {
        LoadCookLevel(4);
    } catch (const Exception& e) {
        error = e.Text();
    }
    EXPECT_EQ(error, "Cannot read script file: " + CookLevelPath(4));
    EXPECT_NE(CookLevelPath(4).find("level04"), std::string::npos);

    // Written only after the checks for the missing file, under the same path the loader named in
    // its error.
    dir.Write(CookLevelPath(4), "(pigsToFeed 2)");
    EXPECT_TRUE(CookLevelExists(4));
    EXPECT_EQ(LoadCookLevel(4).pigsToFeed, 2);
}
