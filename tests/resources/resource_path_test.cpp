// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_path.h"
#include "base/exception.h"
#include "support/temp_dir.h"

namespace {

// Resolves the name and keeps just the text of the Exception this throws; the resolved path is
// dropped. An accepted name gives an empty string, so a comparison with an expected message fails
// when nothing was thrown.
std::string ErrorOf(ResourceKind kind, const std::string& name)
{
    try {
        ResolveResource(kind, name);
    } catch (const Exception& error) {
        return error.Text();
    }
    return "";
}

TEST(ResourcePath, FormatsEveryKind)
{
    struct Case {
        // A plain int lets the table hold 13 and -1 as well, for which an empty path is expected
        // rather than an exception.
        int kind;
        const char* name;
        const char* path;
    };
    const std::vector<Case> cases = {
        {0, "sounds", "data_demo\\sounds.vol"},
        {1, "fire", "data_demo\\can\\fire.can"},
        {2, "theme", "data_demo\\music\\theme.mp3"},
        {3, "theme", "theme.mp3"},
        {4, "mouse", "data_demo\\bitmaps\\mouse.tga"},
        {5, "click1", "data_demo\\sounds\\click1.wav"},
        {6, "click1", "click1.wav"},
        {7, "house", "data_demo\\ascreen\\house.as"},
        {8, "sw1", "data_demo\\bitmaps\\train\\sw1.swt"},
        {9, "song", "data_demo\\music\\song.mel"},
        {10, "intro", "data_demo\\avi\\intro.avi"},
        {11, "Comets\\net", "data_demo\\bitmaps\\Comets\\net.anm"},
        {12, "bitmaps\\alchemist\\map01", "data_demo\\bitmaps\\alchemist\\map01.txt"},
        {13, "mouse", ""},
        {-1, "mouse", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcePath(static_cast<ResourceKind>(c.kind), c.name), c.path) << "kind " << c.kind;
    }
}

TEST(ResourcePath, RefusesNamesThatLeaveTheDataFolder)
{
    // Both separators, a leading separator and a drive letter with and without a separator after
    // it are covered. No folder is set up here, so the refusal has to come from the name alone.
    const std::vector<std::string> refused = {
        "..\\..\\secret", "bitmaps\\..\\..\\x", "a/../../b", "..", "/etc/passwd", "\\root",
        "c:\\windows\\x", "C:relative",
    };
    for (const std::string& name : refused) {
        EXPECT_EQ(ErrorOf(ResourceKind::Picture, name), "Resource name leaves the data folder: '" + name + "'")
            << name;
    }
    // The length 7 is given because the constructor would otherwise stop at the zero byte and pass
    // a plain "ok". The message quotes the name up to that byte.
    EXPECT_EQ(ErrorOf(ResourceKind::Picture, std::string("ok\0..\\x", 7)),
              "Resource name holds a zero byte: 'ok'");
    // Dots inside a name are no way out.
    EXPECT_EQ(ResourcePath(ResourceKind::Picture, "v1..2\\...\\a.b"), "data_demo\\bitmaps\\v1..2\\...\\a.b.tga");
}

TEST(ResourcePath, RefusesOverLongNamesInsteadOfCuttingThem)
{
    std::string prefix = "data_demo\\bitmaps\\";
    // The prefix has 18 characters and ".tga" has 4, so the path comes out at exactly
    // MaxResourcePathLength, which is still accepted; one more "a" must throw.
    std::string fits(MaxResourcePathLength - prefix.size() - 4, 'a');
    EXPECT_EQ(ResourcePath(ResourceKind::Picture, fits).size(), MaxResourcePathLength);
    std::string message = ErrorOf(ResourceKind::Picture, fits + "a");
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // message begins and leaves its end open.
    EXPECT_EQ(message.rfind("Resource name too long (1978 characters)", 0), 0u) << message;
}

TEST(ResolveResource, MatchesEachFolderAndFileIgnoringCase)
{
    TempDir dir;
    dir.Write("data_demo/Bitmaps/Alchemist/Map01.txt", "x");
    // These two names differ in case alone, so the test needs a file system that keeps them apart;
    // elsewhere the second write would land in the first file.
    dir.Write("data_demo/Bitmaps/exact.tga", "x");
    dir.Write("data_demo/Bitmaps/EXACT.tga", "x");
    dir.Enter();

    struct Case {
        ResourceKind kind;
        const char* name;
        const char* path;
    };
    const std::vector<Case> cases = {
        {ResourceKind::TextScript, "bitmaps\\alchemist\\map01", "data_demo/Bitmaps/Alchemist/Map01.txt"},
        {ResourceKind::TextScript, "BITMAPS\\ALCHEMIST\\MAP01", "data_demo/Bitmaps/Alchemist/Map01.txt"},
        // A name spelled exactly wins over another spelling of it.
        {ResourceKind::Picture, "exact", "data_demo/Bitmaps/exact.tga"},
        {ResourceKind::Picture, "EXACT", "data_demo/Bitmaps/EXACT.tga"},
        // Nothing matches: the rest of the path stays as written, for the caller's message.
        {ResourceKind::Picture, "missing", "data_demo/Bitmaps/missing.tga"},
        {ResourceKind::TextScript, "nowhere\\Map01", "data_demo/nowhere/Map01.txt"},
        {ResourceKind::Melody, "song", "data_demo/music/song.mel"},
        {static_cast<ResourceKind>(13), "mouse", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveResource(c.kind, c.name), c.path) << c.name;
}

TEST(ResolveResource, FindsFilesAddedAfterTheFolderWasListed)
{
    TempDir dir;
    dir.Write("data_demo/bitmaps/First.tga", "x");
    dir.Enter();
    EXPECT_EQ(ResolveResource(ResourceKind::Picture, "first"), "data_demo/bitmaps/First.tga");
    // Written after the first lookup has been through the folder. "second" differs in case from
    // the file name, so it is found just when the lookup sees the folder as it is now.
    dir.Write("data_demo/bitmaps/Second.tga", "x");
    EXPECT_EQ(ResolveResource(ResourceKind::Picture, "second"), "data_demo/bitmaps/Second.tga");
}

TEST(ResolveResource, RefusesVolumeEntries)
{
    EXPECT_EQ(ErrorOf(ResourceKind::SoundEntry, "click1"),
              "Resource kind 6 names an entry of a volume, not a file: 'click1'");
}

} // namespace
