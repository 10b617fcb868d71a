// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "loader/launcher_flow.h"
#include "shell/settings_store.h"
#include "support/settings_home.h"

namespace {

// The dialog, played by the test: it notes what it was shown and what the file held then,
// and answers as the row says.
struct FakeDialog {
    std::optional<LaunchOptions> choose; // nothing: leave the boxes as they are
    // The dialog's answer: true stands for Start, false for cancel.
    bool pressStart = false;

    int shown = 0;
    LaunchOptions seen{};
    // Stays empty if the dialog never shows, so the comparison with the expected text fails
    // instead of passing by chance.
    std::optional<std::string> textWhenShown{};
};

// Runs the launcher and counts how often it started the game.
int RunWith(SettingsStore& store, FakeDialog& dialog, const SettingsHome& home)
{
    int gameStarts = 0;
    // Built anew for each run, so a test has to write its system-wide file before it calls
    // RunWith.
    const SystemSettings system(SystemSettings::SystemFile());
    RunLauncher(
        store, system,
        [&](LaunchOptions& options) {
            ++dialog.shown;
            // Copied before the answer overwrites the options, or the test would see its own
            // choice instead of what the launcher offered.
            dialog.seen = options;
            dialog.textWhenShown = home.Text();
            // Replaces the whole structure, so fields a row does not name go back to their
            // defaults, and so do the lock flags the launcher had filled in.
            if (dialog.choose) options = *dialog.choose;
            return dialog.pressStart;
        },
        [&] { ++gameStarts; });
    return gameStarts;
}

TEST(LauncherFlow, StoresTheChoiceOnStartOnly)
{
    // Mixed line ends, a blank line and no line end after the last value: any rewriting that
    // tidies the file would show in the comparison.
    const char* oddFile = "# kept\r\nmusicEnabled=7\n\nhighQualityEnabled=0\nmapPieces=12";
    struct Case {
        const char* name;
        // Nothing means there is no file yet, which makes the row a first run.
        std::optional<std::string> before;
        std::optional<LaunchOptions> choose;
        bool pressStart;
        // Values as the dialog gets them from the file; the 7 in oddFile arrives as 7 and is not
        // turned into 1.
        LaunchOptions expectSeen;
        // Start changes a value on the line where it stands and appends one the file lacks. In the
        // row with unknown lines, musicEnabled becomes 0 in place and highQualityEnabled follows
        // at the end, while mapPieces and volume stay untouched. On a first run the defaults are
        // in the file even after cancel, since they are written before the dialog shows.
        std::string expectAfter;
    } cases[] = {
        {"first run, start", std::nullopt, std::nullopt, true, {1, 1}, DefaultSettingsText},
        {"first run, both unticked, cancel", std::nullopt, LaunchOptions{0, 0}, false, {1, 1},
         DefaultSettingsText},
        {"first run, both unticked, start", std::nullopt, LaunchOptions{0, 0}, true, {1, 1},
         "musicEnabled=0\nhighQualityEnabled=0\nmapPieces=0\n"},
        {"music off stays off", "musicEnabled=0\nhighQualityEnabled=1\nmapPieces=6\n", std::nullopt,
         true, {0, 1}, "musicEnabled=0\nhighQualityEnabled=1\nmapPieces=6\n"},
        {"cancel leaves the file byte for byte", oddFile, LaunchOptions{0, 1}, false, {7, 0}, oddFile},
        {"start keeps the map pieces and unknown lines",
         "# mine\nmapPieces=123\nvolume=5\nmusicEnabled=1\n", LaunchOptions{0, 0}, true, {1, 1},
         "# mine\nmapPieces=123\nvolume=5\nmusicEnabled=0\nhighQualityEnabled=0\n"},
        {"missing values are the defaults", "mapPieces=3\n", std::nullopt, true, {1, 1},
         "mapPieces=3\nmusicEnabled=1\nhighQualityEnabled=1\n"},
    };
    for (const Case& c : cases) {
        // Each row gets its own home, so no file is left over from the row before and a first run
        // stays one.
        SettingsHome home;
        if (c.before) home.Write(*c.before);
        SettingsStore store(home.File());
        FakeDialog dialog{.choose = c.choose, .pressStart = c.pressStart};

        int gameStarts = RunWith(store, dialog, home);

        EXPECT_EQ(dialog.shown, 1) << c.name;
        EXPECT_EQ(dialog.seen.musicEnabled, c.expectSeen.musicEnabled) << c.name;
        EXPECT_EQ(dialog.seen.highQualityEnabled, c.expectSeen.highQualityEnabled) << c.name;
        EXPECT_EQ(dialog.textWhenShown, c.before.value_or(DefaultSettingsText))
            << c.name << ": the store is ready before the dialog shows";
        EXPECT_EQ(home.Text(), c.expectAfter) << c.name;
        EXPECT_EQ(gameStarts, c.pressStart ? 1 : 0) << c.name;
    }
}

TEST(LauncherFlow, TheLanguageLineIsWrittenOnlyWhenTheChoiceChangesIt)
{
    struct Case {
        const char* name;
        const char* before;
        const char* choose; // nothing: the dialog leaves the choice as it was
        bool pressStart;
        const char* expectSeen;
        const char* expectAfter;
    } cases[] = {
        {"no languages offered: the file stays as it was", DefaultSettingsText, nullptr, true, "", DefaultSettingsText},
        {"a language chosen", DefaultSettingsText, "pl", true, "", "musicEnabled=1\nhighQualityEnabled=1\nmapPieces=0\nlanguage=pl\n"},
        {"back to the desktop's", "language=de\n", "", true, "de", "language=\nmusicEnabled=1\nhighQualityEnabled=1\n"},
        {"cancel keeps the old one", "language=de\n", "pl", false, "de", "language=de\n"},
    };
    for (const Case& c : cases) {
        SettingsHome home;
        home.Write(c.before);
        SettingsStore store(home.File());
        std::optional<LaunchOptions> choose;
        // Only a null pointer means that the dialog leaves everything alone. Both switches are set
        // to 1, their default, so the rows differ in the language alone.
        if (c.choose) choose = LaunchOptions{.musicEnabled = 1, .highQualityEnabled = 1, .language = c.choose};
        FakeDialog dialog{.choose = choose, .pressStart = c.pressStart};

        RunWith(store, dialog, home);

        EXPECT_EQ(dialog.seen.language, c.expectSeen) << c.name;
        EXPECT_EQ(home.Text(), c.expectAfter) << c.name;
    }
}

TEST(LauncherFlow, AnUnwritableStoreStillStartsTheGameWithTheChoice)
{
    TempDir folder;
    // The path leads through a regular file, so settings.ini can be neither read nor created,
    // whatever rights the user running the test has.
    std::filesystem::path blocked = folder.Write("blocked", "not a folder") / "settings.ini";
    SettingsStore store(blocked);
    // Needed by RunWith, which notes its text when the dialog shows; the store under test points
    // to the blocked path instead.
    SettingsHome home;
    FakeDialog dialog{.choose = LaunchOptions{0, 0}, .pressStart = true};

    int gameStarts = RunWith(store, dialog, home);

    // With no file to read, the dialog still gets the defaults, both switches on.
    EXPECT_EQ(dialog.seen.musicEnabled, 1u);
    EXPECT_EQ(dialog.seen.highQualityEnabled, 1u);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_FALSE(std::filesystem::exists(blocked));
}

// The system-wide file of a school: what it locks holds whatever the dialog answers and never
// reaches the user's file; what it only suggests is the starting point the user may change.
TEST(LauncherFlow, LockedSystemValuesCannotBeChangedUnlockedOnesCan)
{
    // The lock word counts in either case, and playMinutes without it is only a suggestion. The x
    // is not a number, so that line gives neither a value nor a lock, and keptPictures is offered
    // as 0.
    const char* system = "childLock=1 locked\nplayMinutes=30\nmusicEnabled=0 LOCKED\nkeptPictures=x locked\n";
    // Goes against the system-wide file on purpose: music on, child lock off and 45 minutes
    // instead of 30. Whatever is locked must withstand it, even though the answer carries no lock
    // flags.
    LaunchOptions answer{1, 0};
    answer.childLock = 0;
    answer.playMinutes = 45;
    answer.keptPictures = 20;
    struct Case {
        const char* name;
        std::string before;
        bool pressStart;
        // A lock beats the user's file: the first row holds musicEnabled=1 and childLock=0, yet
        // the dialog gets 0 and 1. Without a lock the user's 90 minutes beat the suggested 30, and
        // 500 is shown as 120.
        LaunchOptions expectSeen;
        OptionLocks expectLocks;
        // Start stores 0 for the quality, 45 minutes and 20 pictures, and leaves the user's lines
        // for the two locked values as they were. After cancel even the 500 stays in the file, as
        // the limit applies only to the value shown.
        std::string expectAfter;
    } cases[] = {
        {"start: only the unlocked choices are stored", "musicEnabled=1\nhighQualityEnabled=1\nchildLock=0\n", true,
         LaunchOptions{0, 1, 1, 30, 0}, OptionLocks{true, false, true, false, false},
         "musicEnabled=1\nhighQualityEnabled=0\nchildLock=0\nplayMinutes=45\nkeptPictures=20\n"},
        {"the user's own value wins over an unlocked default", "playMinutes=90\n", false,
         LaunchOptions{0, 1, 1, 90, 0}, OptionLocks{true, false, true, false, false}, "playMinutes=90\n"},
        {"a limit out of range is brought into it", "playMinutes=500\n", false, LaunchOptions{0, 1, 1, 120, 0},
         OptionLocks{true, false, true, false, false}, "playMinutes=500\n"},
    };
    for (const Case& c : cases) {
        SettingsHome home;
        home.WriteSystem(system);
        home.Write(c.before);
        SettingsStore store(home.File());
        FakeDialog dialog{.choose = answer, .pressStart = c.pressStart};

        RunWith(store, dialog, home);

        EXPECT_EQ(dialog.seen.musicEnabled, c.expectSeen.musicEnabled) << c.name;
        EXPECT_EQ(dialog.seen.highQualityEnabled, c.expectSeen.highQualityEnabled) << c.name;
        EXPECT_EQ(dialog.seen.childLock, c.expectSeen.childLock) << c.name;
        EXPECT_EQ(dialog.seen.playMinutes, c.expectSeen.playMinutes) << c.name;
        EXPECT_EQ(dialog.seen.keptPictures, c.expectSeen.keptPictures) << c.name;
        EXPECT_EQ(dialog.seen.locked.musicEnabled, c.expectLocks.musicEnabled) << c.name;
        EXPECT_EQ(dialog.seen.locked.highQualityEnabled, c.expectLocks.highQualityEnabled) << c.name;
        EXPECT_EQ(dialog.seen.locked.childLock, c.expectLocks.childLock) << c.name;
        EXPECT_EQ(dialog.seen.locked.playMinutes, c.expectLocks.playMinutes) << c.name;
        EXPECT_EQ(dialog.seen.locked.keptPictures, c.expectLocks.keptPictures) << c.name << ": no number, no lock";
        EXPECT_EQ(home.Text(), c.expectAfter) << c.name;
    }
}

// On a first run the new file starts from the system-wide defaults, so the game started without
// the launcher plays as the school set it up.
TEST(LauncherFlow, AFirstRunStartsFromTheSystemDefaults)
{
    SettingsHome home;
    // Both switches differ from the built-in defaults of 1, so a new file filled from those would
    // be noticed. The locked value goes into the new file as well, while mapPieces starts at 0 and
    // not at 65535.
    home.WriteSystem("musicEnabled=0\nhighQualityEnabled=0 locked\nmapPieces=65535\n");
    SettingsStore store(home.File());
    // The dialog is cancelled, so the text checked below can only come from preparing the file,
    // not from storing an answer.
    FakeDialog dialog{.pressStart = false};
    RunWith(store, dialog, home);
    EXPECT_EQ(dialog.seen.musicEnabled, 0u);
    EXPECT_EQ(dialog.seen.highQualityEnabled, 0u);
    EXPECT_EQ(home.Text(), "musicEnabled=0\nhighQualityEnabled=0\nmapPieces=0\n") << "map pieces are never the system's";
}

} // namespace
