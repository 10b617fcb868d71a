#include <gtest/gtest.h>

#include <vector>

#include "shell/settings.h"
#include "support/settings_home.h"

namespace {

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
        settings.highQualityEnabled = 77;
        for (int& piece : settings.mapPieces) piece = 1;
    }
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
    std::vector<int> all(Settings::MapPieceCount);
    for (int i = 0; i < Settings::MapPieceCount; ++i) all[i] = i;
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
        settings.language = "left over";
        home.Write(c.text);
        LoadRegistrySettings();
        EXPECT_EQ(settings.language, c.language) << c.text;
    }
}

TEST_F(RegistrySettingsTest, AnUnusableStoreGivesTheDefaults)
{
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
    for (int& piece : settings.mapPieces) piece = 0;
    settings.mapPieces[1] = 1;
    settings.mapPieces[15] = 1;

    StoreMapPieces();
    EXPECT_EQ(home.Text(), "musicEnabled=0\nmapPieces=32770\nvolume=3\n");
    LoadRegistrySettings();
    EXPECT_EQ(SetMapPieces(), (std::vector<int>{1, 15}));
}

} // namespace
