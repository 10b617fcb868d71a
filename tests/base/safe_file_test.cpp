// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "base/safe_file.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// A file system without hard links (FAT, exFAT on a memory stick), and one whose kernel cannot
// rename without replacing either: the test program's own link() and renameat2() stand in for
// the C library's while these are set.
namespace {
int failLinksWith = 0;
int failNoReplaceRenamesWith = 0;

template <typename Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int link(const char* from, const char* to)
{
    if (failLinksWith) {
        errno = failLinksWith;
        return -1;
    }
    static auto real = Real<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (failNoReplaceRenamesWith) {
        errno = failNoReplaceRenamesWith;
        return -1;
    }
    static auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

namespace {

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A new name is taken only while it is free, on every kind of file system; a file already there
// is never written over, and no temporary stays behind either way.
TEST(PendingFileTest, ANewNameNeverReplacesAFileThatIsThere)
{
    struct FileSystem {
        const char* name;
        int linkError, renameError;
    } fileSystems[] = {
        { "hard links", 0, 0 },
        { "no hard links (FAT)", EPERM, 0 },
        { "no hard links, no rename without replacing", EPERM, EINVAL },
    };
    for (const FileSystem& fsCase : fileSystems) {
        TempDir dir;
        dir.Write("taken.bmp", "the child's earlier picture");
        failLinksWith = fsCase.linkError;
        failNoReplaceRenamesWith = fsCase.renameError;
        PendingFile::Naming onTaken, onFree;
        {
            PendingFile pending(dir.Path(), ".p_", "new picture");
            ASSERT_TRUE(pending.Written()) << fsCase.name;
            onTaken = pending.TakeNewName(dir / "taken.bmp");
            onFree = pending.TakeNewName(dir / "free.bmp");
        }
        failLinksWith = failNoReplaceRenamesWith = 0;
        EXPECT_EQ(onTaken, PendingFile::Naming::Taken) << fsCase.name;
        EXPECT_EQ(onFree, PendingFile::Naming::Named) << fsCase.name;
        EXPECT_EQ(Read(dir / "taken.bmp"), "the child's earlier picture") << fsCase.name;
        EXPECT_EQ(Read(dir / "free.bmp"), "new picture") << fsCase.name;
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string> { "free.bmp", "taken.bmp" })) << fsCase.name;
    }
}

TEST(PendingFileTest, ReplaceTakesTheNameAndTheModeOfTheOldFile)
{
    TempDir dir;
    const fs::path target = dir.Write("settings.ini", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    {
        PendingFile pending(dir.Path(), ".settings.ini.", "new", target);
        ASSERT_TRUE(pending.Written());
        EXPECT_TRUE(pending.Replace(target));
    }
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string> { "settings.ini" });
}

// A writer's temporary whose process is gone is cleared away by the next writer of the same
// kind; a live writer's, another kind's and names that only look alike stay.
TEST(PendingFileTest, TheTemporariesOfWritersThatDiedAreClearedAway)
{
    TempDir dir;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = ".p_" + std::to_string(gone) + ".0.tmp";
    const std::vector<std::string> kept { ".p_" + std::to_string(getppid()) + ".3.tmp", ".p_x.1.tmp", ".p_12.tmp",
                                          ".q_" + std::to_string(gone) + ".0.tmp" };
    dir.Write(dead, "x");
    for (const std::string& name : kept) dir.Write(name, "x");
    { PendingFile pending(dir.Path(), ".p_", "data"); }
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.Path()), expected);
}

TEST(PendingFileTest, AFolderThatIsNotThereWritesNothingAndSaysWhy)
{
    TempDir dir;
    PendingFile pending(dir / "missing", ".p_", "data");
    EXPECT_FALSE(pending.Written());
    EXPECT_EQ(pending.Error(), ENOENT);
    EXPECT_EQ(pending.TakeNewName(dir / "missing" / "a.bmp"), PendingFile::Naming::Failed);
}

} // namespace
