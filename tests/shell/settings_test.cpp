// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "shell/settings.h"
#include "support/settings_home.h"

namespace {

// Gives the indexes of the pieces that are set, in rising order, so that a test can compare them
// with a short list instead of sixteen numbers.
std::vector<int> SetMapPieces()
{
    std::vector<int> set;
    for (int i = 0; i < Settings::MapPieceCount; ++i)
        if (settings.mapPieces[i]) set.push_back(i);
    return set;
}

struct RegistrySettingsTest : ::testing::Test {
    void SetUp() override
    {
        // Whatever an earlier load left behind must not leak into the next one.
        settings.musicEnabled = 77;
        // 77 is neither a default nor a value stored by these tests, so a field that loading
        // forgets to set shows up. The pieces start as set for the same reason, since their
        // default is not set.
        settings.highQualityEnabled = 77;
        for (int& piece : settings.mapPieces) piece = 1;
    }
    // LoadRegistrySettings takes no path, so the home has to exist before the call for the test's
    // own files to be found.
    SettingsHome home;
};

TEST_F(RegistrySettingsTest, FirstRunCreatesTheStoreWithTheDefaults)
{
    LoadRegistrySettings();
    EXPECT_EQ(home.Text(), DefaultSettingsText);
    EXPECT_EQ(settings.musicEnabled, 1u);
    EXPECT_EQ(settings.highQualityEnabled, 1u);
    EXPECT_EQ(SetMapPieces(), std::vector<int>{});
}

TEST_F(RegistrySettingsTest, ReadsTheStoredValues)
{
    // The list 0, 1, 2 and so on up to the last piece, as expected when each piece is set.
    std::vector<int> all(Settings::MapPieceCount);
    for (int i = 0; i < Settings::MapPieceCount; ++i) all[i] = i;
    // The pieces are stored as one number in which bit n stands for piece n: 5 is binary 101, so
    // pieces 0 and 2 are set, and 65535 has all sixteen low bits set. 4294901765 is 65535 in the
    // upper half plus 5 in the lower, and only the 5 counts. A line that is missing or not a
    // number gives the default: 1 for the two switches, no piece for the map.
    struct Case {
        const char* name;
        const char* text;
        uint32_t music, quality;
        std::vector<int> pieces;
    } cases[] = {
        {"pieces 0 and 2", "musicEnabled=0\nhighQualityEnabled=0\nmapPieces=5\n", 0, 0, {0, 2}},
        {"every piece", "mapPieces=65535\n", 1, 1, all},
        {"bits above the sixteenth are ignored", "mapPieces=4294901765\n", 1, 1, {0, 2}},
        {"non-zero is on, as stored", "musicEnabled=2\n", 2, 1, {}},
        {"junk keeps the defaults", "musicEnabled=on\nhighQualityEnabled=\nmapPieces=-1\n", 1, 1, {}},
        {"nothing stored", "", 1, 1, {}},
    };
    for (const Case& c : cases) {
        home.Write(c.text);
        // The cases follow each other without a new SetUp, so loading must also clear what the
        // case before left. The pieces set by "every piece" have to be gone when a later text has
        // no valid mapPieces line.
        LoadRegistrySettings();
        EXPECT_EQ(settings.musicEnabled, c.music) << c.name;
        EXPECT_EQ(settings.highQualityEnabled, c.quality) << c.name;
        EXPECT_EQ(SetMapPieces(), c.pieces) << c.name;
        EXPECT_EQ(home.Text(), c.text) << c.name << ": reading writes nothing";
    }
}

TEST_F(RegistrySettingsTest, TheChosenLanguageIsReadAsTextAndIsEmptyWithoutALine)
{
    const struct {
        const char* text;
        const char* language;
    } cases[] = {
        {"language=de\n", "de"},
        {"language=  pl_PL \nlanguage=de\n", "pl_PL"},
        {"language=\n", ""},
        {"musicEnabled=1\n", ""},
    };
    for (const auto& c : cases) {
        // Without this, a load that skips a missing line would pass on the empty text left by the
        // case before.
        settings.language = "left over";
        home.Write(c.text);
        LoadRegistrySettings();
        EXPECT_EQ(settings.language, c.language) << c.text;
    }
}

// The parents' settings come from the user's file over the system-wide one; a value locked there
// holds whatever the user's file says.
TEST_F(RegistrySettingsTest, ParentsSettingsFollowTheSystemFileAndItsLocks)
{
    // A value is looked for in the user's file first and then in the system's; a lock turns that
    // order round. The limits apply after this choice, so 3 becomes 10 and even a locked 9999
    // becomes 120. A missing playMinutes stays 0, meaning off, and is not raised to 10. The last
    // number shows that musicEnabled follows the same rule, with 1 as its default.
    struct Case {
        const char* name;
        const char* system;
        const char* user;
        uint32_t childLock, playMinutes, keptPictures, music;
    } cases[] = {
        {"nothing anywhere: all off", "", "", 0, 0, 0, 1},
        {"the user's own", "", "childLock=1\nplayMinutes=45\nkeptPictures=30\n", 1, 45, 30, 1},
        {"system defaults", "childLock=1\nplayMinutes=20\nmusicEnabled=0\n", "keptPictures=5\n", 1, 20, 5, 0},
        {"the user's over unlocked defaults", "childLock=1\nplayMinutes=20\n", "childLock=0\nplayMinutes=60\n", 0, 60, 0, 1},
        {"locked values hold", "childLock=1 locked\nplayMinutes=20 locked\nmusicEnabled=0 locked\n",
         "childLock=0\nplayMinutes=60\nmusicEnabled=1\n", 1, 20, 0, 0},
        {"limits are kept within 10 to 120", "", "playMinutes=3\n", 0, 10, 0, 1},
        {"and above", "playMinutes=9999 locked\n", "", 0, 120, 0, 1},
    };
    for (const Case& c : cases) {
        // Both files are written in each round, even when empty, so no line of the case before
        // stays in force.
        home.WriteSystem(c.system);
        home.Write(c.user);
        LoadRegistrySettings();
        EXPECT_EQ(settings.childLock, c.childLock) << c.name;
        EXPECT_EQ(settings.playMinutes, c.playMinutes) << c.name;
        EXPECT_EQ(settings.keptPictures, c.keptPictures) << c.name;
        EXPECT_EQ(settings.musicEnabled, c.music) << c.name;
    }
}

TEST_F(RegistrySettingsTest, AnUnusableStoreGivesTheDefaults)
{
    // A plain file takes the name of the settings folder, so the store can neither open its file
    // nor create it.
    home.folder.Write("zandoriel", "a file where the folder should be");
    LoadRegistrySettings();
    EXPECT_EQ(settings.musicEnabled, 1u);
    EXPECT_EQ(settings.highQualityEnabled, 1u);
    EXPECT_EQ(SetMapPieces(), std::vector<int>{});
}

TEST_F(RegistrySettingsTest, StoredMapPiecesComeBackAndOtherLinesStay)
{
    home.Write("musicEnabled=0\nmapPieces=65535\nvolume=3\n");
    LoadRegistrySettings();
    // The load has just set all the pieces, so they are cleared first and only 1 and 15 go into
    // the store.
    for (int& piece : settings.mapPieces) piece = 0;
    settings.mapPieces[1] = 1;
    settings.mapPieces[15] = 1;

    StoreMapPieces();
    // Pieces 1 and 15 give 2 + 32768 = 32770. The line is replaced where it stood, and the lines
    // before and after it stay.
    EXPECT_EQ(home.Text(), "musicEnabled=0\nmapPieces=32770\nvolume=3\n");
    // Loading must turn the number back into the same two indexes, which ties the bit order used
    // for reading to the one used for storing.
    LoadRegistrySettings();
    EXPECT_EQ(SetMapPieces(), (std::vector<int>{1, 15}));
}

} // namespace
