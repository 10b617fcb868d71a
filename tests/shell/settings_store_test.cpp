// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "saves/disk_faults.h"
#include "shell/settings.h"
#include "shell/settings_store.h"
#include "support/settings_home.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using OpenResult = SettingsStore::OpenResult;

// Restores one environment variable when the test ends.
class ScopedVariable {
public:
    // The old value is saved before the change. A null value removes the variable, while an empty
    // string sets it to empty; the tests need both, as "unset" and "empty" are separate cases.
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that did not exist before is removed again instead of being left empty.
    ~ScopedVariable()
    {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name;
    // Without a value the variable was not set at all, which is not the same as set to an empty
    // string.
    std::optional<std::string> previous;
};

TEST(SettingsStoreFile, FollowsTheConfigHomeElseTheHomeFolder)
{
    // A null configHome means the variable is unset. Only an absolute path is taken as the config
    // home; in the other cases ".config" under the home folder is used.
    struct Case {
        const char* name;
        const char* configHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"config home set", "/cfg", "/home/ann", "/cfg/zandoriel/settings.ini"},
        {"config home unset", nullptr, "/home/ann", "/home/ann/.config/zandoriel/settings.ini"},
        {"config home empty", "", "/home/ann", "/home/ann/.config/zandoriel/settings.ini"},
        {"config home relative is ignored", "cfg", "/home/ann",
         "/home/ann/.config/zandoriel/settings.ini"},
    };
    for (const Case& c : cases) {
        // Both variables are put back at the end of each round, so no case sees the values of
        // another.
        ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(SettingsStore::UserFile(), fs::path(c.expected)) << c.name;
    }
}

// The system-wide file is looked for in each folder of $XDG_CONFIG_DIRS in turn, "/etc/xdg"
// when it is unset or empty; relative folders are ignored.
TEST(SystemSettingsFile, IsTheFirstOneFoundInTheConfigFolders)
{
    TempDir root;
    // The two files differ, so the checks at the end can tell which one was read. The folder
    // "none" gets no file and must be passed over.
    root.Write("second/zandoriel/settings.ini", "childLock=1 locked\n");
    root.Write("third/zandoriel/settings.ini", "childLock=0\n");
    const std::string second = (root / "second").string(), third = (root / "third").string();
    const std::string none = (root / "none").string();
    struct Case {
        const char* name;
        std::string folders;
        std::string expected;
    } cases[] = {
        {"the first that has one", none + ":" + second + ":" + third, second + "/zandoriel/settings.ini"},
        {"relative folders are passed over", "second:" + third, third + "/zandoriel/settings.ini"},
        {"none anywhere", none, ""},
    };
    // The relative "second" would name a folder that has a file if it were taken from the root,
    // yet the search must go on to the third.
    for (const Case& c : cases) {
        ScopedVariable folders("XDG_CONFIG_DIRS", c.folders.c_str());
        EXPECT_EQ(SystemSettings::SystemFile(), fs::path(c.expected)) << c.name;
    }
    // The word after the number only sets the lock: "childLock=1 locked" gives the value 1 and
    // locked true. Names match in any letter case, and a name without a line has no value.
    const SystemSettings system(root / "second/zandoriel/settings.ini");
    EXPECT_TRUE(system.Find("CHILDLOCK").locked);
    EXPECT_EQ(system.Find("childLock").value, 1u);
    EXPECT_FALSE(system.Find("playMinutes").value);
}

// The home must be declared before the store, because members are built in that order and the
// store takes its path from the home. Building the store does not create the file; that is left to
// Open.
struct SettingsStoreTest : ::testing::Test {
    SettingsHome home;
    SettingsStore store{home.File()};
};

TEST_F(SettingsStoreTest, FirstOpenCreatesTheFolderAndTheDefaults)
{
    EXPECT_EQ(store.Open(), OpenResult::Created);
    EXPECT_EQ(home.Text(), DefaultSettingsText);

    // A second store on the same path stands for the next run of the game: it must find the file
    // and leave the text as it is.
    SettingsStore again(home.File());
    EXPECT_EQ(again.Open(), OpenResult::Existing);
    EXPECT_EQ(home.Text(), DefaultSettingsText);
}

TEST_F(SettingsStoreTest, ReadsTheFirstLineOfANameWhenItHoldsANumber)
{
    // The text after the equals sign, once trimmed, must be a whole unsigned number of 32 bits.
    // 4294967295 is the largest that fits; 4294967296 gives no value instead of wrapping to 0.
    // "1x" is refused as a whole and not read as 1.
    struct Case {
        const char* name;
        const char* text;
        std::optional<uint32_t> expected;
    } cases[] = {
        {"plain", "musicEnabled=0\n", 0},
        {"blanks and a Windows line end", "  musicEnabled = 7 \r\n", 7},
        {"any letter case", "MUSICENABLED=3\n", 3},
        {"after other lines, no final line end", "# mine\nmapPieces=1\nmusicEnabled=5", 5},
        {"the first of two lines wins", "musicEnabled=2\nmusicEnabled=3\n", 2},
        {"largest value", "musicEnabled=4294967295\n", 4294967295u},
        {"missing", "mapPieces=1\n", std::nullopt},
        {"a longer name is another name", "musicEnabledX=1\n", std::nullopt},
        {"not a number", "musicEnabled=yes\n", std::nullopt},
        {"trailing junk", "musicEnabled=1x\n", std::nullopt},
        {"negative", "musicEnabled=-1\n", std::nullopt},
        {"too large for 32 bits", "musicEnabled=4294967296\n", std::nullopt},
        {"empty", "musicEnabled=\n", std::nullopt},
        {"no equals sign", "musicEnabled 1\n", std::nullopt},
    };
    for (const Case& c : cases) {
        home.Write(c.text);
        // The same store is opened again for each case, so Open has to read the file afresh and
        // drop the text it held before.
        ASSERT_EQ(store.Open(), OpenResult::Existing) << c.name;
        EXPECT_EQ(store.Read(setting::MusicEnabled), c.expected) << c.name;
    }
}

TEST_F(SettingsStoreTest, WritingKeepsEveryOtherLineAsItWas)
{
    // A replaced line is written anew as name, equals sign, value and a plain line feed, so it
    // loses its carriage return while the comment line above keeps its own. Names without a line
    // are added at the end in the order given to Write. If the last line lacks a line end, it gets
    // one first, or the added text would run on from it: "mapPieces=5" becomes "mapPieces=5\n"
    // before "musicEnabled=0\n" follows.
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"replaced in place", "# mine\r\nmusicEnabled=1\r\n\nvolume = loud\nhighQualityEnabled=1\n",
         "# mine\r\nmusicEnabled=0\n\nvolume = loud\nhighQualityEnabled=9\n"},
        {"missing values are added at the end", "mapPieces=5\n",
         "mapPieces=5\nmusicEnabled=0\nhighQualityEnabled=9\n"},
        {"no final line end", "mapPieces=5", "mapPieces=5\nmusicEnabled=0\nhighQualityEnabled=9\n"},
        {"last line replaced without its line end", "mapPieces=5\nhighQualityEnabled=1",
         "mapPieces=5\nhighQualityEnabled=9\nmusicEnabled=0\n"},
        {"only the first of two lines", "musicEnabled=1\nmusicEnabled=1\nhighQualityEnabled=1\n",
         "musicEnabled=0\nmusicEnabled=1\nhighQualityEnabled=9\n"},
        {"empty file", "", "musicEnabled=0\nhighQualityEnabled=9\n"},
    };
    for (const Case& c : cases) {
        home.Write(c.before);
        ASSERT_EQ(store.Open(), OpenResult::Existing) << c.name;
        // Both values go into one call, which lets a case mix a replaced line with an added one.
        EXPECT_TRUE(store.Write({{setting::MusicEnabled, 0}, {setting::HighQualityEnabled, 9}}))
            << c.name;
        EXPECT_EQ(home.Text(), c.after) << c.name;
    }
}

TEST_F(SettingsStoreTest, TextValuesReadAndWriteLikeNumbersAndRefuseALineBreak)
{
    // With the value "de\nmapPieces=65535" the file would gain a line that sets another value, so
    // the whole write is refused and the old text stays. An empty value is allowed and leaves
    // "language=" in place.
    struct Case {
        const char* name;
        const char* before;
        const char* value;
        bool written;
        const char* after;
    } cases[] = {
        {"replaced in place", "musicEnabled=1\nlanguage=pl\nmapPieces=3\n", "de", true,
         "musicEnabled=1\nlanguage=de\nmapPieces=3\n"},
        {"added at the end", "mapPieces=3\n", "pl_PL", true, "mapPieces=3\nlanguage=pl_PL\n"},
        {"emptied", "language=de\n", "", true, "language=\n"},
        {"blanks around it go", "", "  de ", true, "language=de\n"},
        {"a line break would make a second line", "language=de\n", "de\nmapPieces=65535", false, "language=de\n"},
    };
    for (const Case& c : cases) {
        home.Write(c.before);
        ASSERT_EQ(store.Open(), OpenResult::Existing) << c.name;
        EXPECT_EQ(store.WriteText(setting::Language, c.value), c.written) << c.name;
        EXPECT_EQ(home.Text(), c.after) << c.name;
    }
    home.Write("language = de \nlanguage=pl\n");
    ASSERT_EQ(store.Open(), OpenResult::Existing);
    EXPECT_EQ(store.ReadText(setting::Language), "de") << "the first line, trimmed";
    EXPECT_EQ(store.ReadText("missing"), std::nullopt);
}

TEST_F(SettingsStoreTest, WriteReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    home.Write("mapPieces=1\n");
    // The mode is set by hand, so that a new file which does not take over the mode of the old one
    // can be told apart.
    chmod(home.File().c_str(), 0640);
    struct stat before {};
    stat(home.File().c_str(), &before);

    ASSERT_EQ(store.Open(), OpenResult::Existing);
    ASSERT_TRUE(store.Write({{setting::MapPieces, 2}}));

    struct stat after {};
    stat(home.File().c_str(), &after);
    // Another inode number means another file has taken the name. A reader thus finds either the
    // old text or the new, not a half-written one.
    EXPECT_NE(after.st_ino, before.st_ino) << "the file is replaced, never rewritten in place";
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(home.File().parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsStoreTest, WritesThroughALinkToTheFile)
{
    fs::path real = home.folder.Write("elsewhere/settings.ini", "mapPieces=1\n");
    // The link needs its folder to exist, and the store has not been opened yet to create it.
    fs::create_directories(home.File().parent_path());
    fs::create_symlink(real, home.File());

    ASSERT_EQ(store.Open(), OpenResult::Existing);
    ASSERT_TRUE(store.Write({{setting::MapPieces, 2}}));
    // Replacing the file by name alone would put a plain file where the link was and leave the
    // linked file old. The link has to be followed first, and its target replaced.
    EXPECT_TRUE(fs::is_symlink(home.File()));
    EXPECT_EQ(home.Text(), "mapPieces=2\n");
}

// Sorted, because a directory iterator gives the names in no fixed order and the tests compare
// whole lists.
std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A full disk or a read-only folder, on a first run or when the file is there: the store says it
// failed, the old file stays whole with no temporary beside it, and the game's own loading and
// storing of the map pieces go on quietly with the defaults.
TEST_F(SettingsStoreTest, AFullDiskOrAReadOnlyFolderKeepsTheOldFileWhole)
{
    const fs::path folder = home.File().parent_path();
    for (bool firstRun : {false, true}) {
        for (DiskFault fault : {DiskFault::Full, DiskFault::ReadOnlyFolder}) {
            const std::string name = std::string(DiskFaultName(fault)) + (firstRun ? ", first run" : "");
            fs::remove_all(folder);
            // The folder is made even for a first run, so the failure tested is that of creating
            // the file in it.
            fs::create_directories(folder);
            if (!firstRun) home.Write(DefaultSettingsText);
            // Everything inside the lambda runs under the fault, and what it returns is checked
            // below as save.saved.
            const FaultedSave save = SaveWithDiskFault(fault, home.folder.Path(), folder, [&] {
                // A store of its own hides the fixture's, so opening it also happens under the
                // fault.
                SettingsStore store(home.File());
                const OpenResult opened = store.Open();
                // On a first run Open itself has to write the defaults, so its result tells
                // whether storing worked. Otherwise the file is there already and Write is what
                // must fail.
                const bool stored = firstRun ? opened == OpenResult::Created
                                             : store.Write({{setting::MapPieces, 65535}, {setting::MusicEnabled, 0}});
                // These two calls return nothing that is checked here. What matters is that they
                // do not crash and that the file checked afterwards is unchanged.
                LoadRegistrySettings();
                settings.mapPieces[3] = 1;
                StoreMapPieces();
                return stored;
            });
            // Not every machine lets the fault be set up. Only that case is passed over, with its
            // reason printed, because skipping in the usual way would end the test and lose the
            // others.
            if (!save.ran) {
                std::cout << "[ SKIPPED  ] " << name << ": " << save.why << "\n";
                continue;
            }
            EXPECT_FALSE(save.crashed) << name << ": " << save.why;
            EXPECT_FALSE(save.saved) << name;
            if (firstRun) {
                // An empty folder shows that neither a partly written file nor a temporary was
                // left.
                EXPECT_EQ(FilesIn(folder), std::vector<std::string>{}) << name;
            } else {
                EXPECT_EQ(home.Text(), DefaultSettingsText) << name;
                EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"settings.ini"}) << name;
            }
        }
    }
}

// Temporaries of writers that were killed are cleared away by the next write; one of a writer
// that still runs (here: named after a running process) is left alone, and so is anything not
// named like ours.
TEST_F(SettingsStoreTest, AWriteClearsAwayTheTemporariesOfWritersThatDied)
{
    home.Write(DefaultSettingsText);
    // The child ends at once, which gives a process number that was really in use. It leaves by
    // _exit so that it does not flush output buffers copied from the parent or run its exit
    // handlers. The wait is needed because an ended child keeps its number until it is waited for,
    // and would still look like a running process.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = ".settings.ini." + std::to_string(gone) + ".0.tmp";
    // Each name misses the pattern for removal in one way: the first belongs to the parent
    // process, which still runs; the second has no process number; the third has a letter where
    // the counter should be; the fourth belongs to another file.
    std::vector<std::string> kept = {
        ".settings.ini." + std::to_string(getppid()) + ".2.tmp",
        ".settings.ini.tmp",
        ".settings.ini." + std::to_string(gone) + ".x.tmp",
        ".other.ini." + std::to_string(gone) + ".0.tmp",
        "settings.ini",
    };
    // The settings file was written at the start and must keep its text, so it is only listed, not
    // made again.
    for (const std::string& name : kept)
        if (name != "settings.ini") home.folder.Write("zandoriel/" + name, "x");
    home.folder.Write("zandoriel/" + dead, "musicEnabled=");

    ASSERT_EQ(store.Open(), OpenResult::Existing);
    ASSERT_TRUE(store.Write({{setting::MapPieces, 2}}));
    std::sort(kept.begin(), kept.end());
    // The list must match exactly, so this also shows that the write left no temporary of its own.
    EXPECT_EQ(FilesIn(home.File().parent_path()), kept);
}

// Four paths that cannot be used must fail at Open, and after that reading gives no value and
// writing is refused. The game can go on with its defaults without asking why.
TEST(SettingsStoreUnusable, FailsQuietlyAndWritesNothing)
{
    TempDir folder;
    fs::path aFile = folder.Write("file", "x");
    fs::path aFolder = folder / "folder";
    // This makes a folder that bears the name of the settings file.
    fs::create_directories(aFolder / "settings.ini");
    // One line of 102400 characters, more than the store agrees to read.
    fs::path large = folder.Write("large.ini", std::string(100 * 1024, '#'));
    struct Case {
        const char* name;
        fs::path path;
    } cases[] = {
        {"no path", {}},
        {"a folder on the way is a file", aFile / "zandoriel" / "settings.ini"},
        {"the file is a folder", aFolder / "settings.ini"},
        {"far too large to be ours", large},
    };
    for (const Case& c : cases) {
        SettingsStore store(c.path);
        EXPECT_EQ(store.Open(), OpenResult::Failed) << c.name;
        EXPECT_FALSE(store.IsOpen()) << c.name;
        EXPECT_EQ(store.Read(setting::MusicEnabled), std::nullopt) << c.name;
        EXPECT_FALSE(store.Write({{setting::MusicEnabled, 0}})) << c.name;
    }
    // The refused write must not have cut or replaced the large file.
    EXPECT_EQ(fs::file_size(large), 100u * 1024);
}

} // namespace
