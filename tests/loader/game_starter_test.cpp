// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "loader/game_starter.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A descriptor the launcher holds without close-on-exec, as a library might leave one.
constexpr int LeakyDescriptor = 42;
constexpr auto ReportWait = std::chrono::seconds(10);

// A stand-in game that reports its arguments, its folder and whether it got the descriptor.
constexpr const char* StandInGame = R"SH(#!/bin/sh
{
  echo "arguments=$#"
  echo "folder=$(pwd)"
  if [ -e /proc/$$/fd/42 ]; then echo "descriptor=inherited"; else echo "descriptor=closed"; fi
} > report.tmp
mv report.tmp report
)SH";

std::string WaitForFile(const fs::path& path)
{
    auto deadline = std::chrono::steady_clock::now() + ReportWait;
    while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The launcher waits for nothing and leaves no child of its own behind.
bool HasChildren()
{
    return !(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

TEST(GameStarter, StartsTheGameInTheCurrentFolderWithNothingButTheStandardStreams)
{
    TempDir folder;
    folder.Enter();
    fs::path game = folder.Write("main", StandInGame);
    fs::permissions(game, fs::perms::owner_all);
    int file = open(game.c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(dup2(file, LeakyDescriptor), LeakyDescriptor);

    StartGame();
    close(LeakyDescriptor);
    close(file);

    EXPECT_FALSE(HasChildren());
    std::string expected = "arguments=0\nfolder=" + fs::canonical(folder.Path()).string() +
                           "\ndescriptor=closed\n";
    EXPECT_EQ(WaitForFile(folder / "report"), expected);
}

TEST(GameStarter, AMissingGameIsQuietlyNotStarted)
{
    TempDir folder;
    folder.Enter();
    StartGame();
    EXPECT_FALSE(HasChildren());
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

} // namespace
