// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>

// Makes a uniquely named folder with mkdtemp, which fills in the X's within the string itself, and
// deletes it with its contents on destruction. Enter saves only the first working directory, so
// repeated calls still lead back to where the test began.
TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zandoriel-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path = made ? std::filesystem::path(made) : std::filesystem::path();
}

TempDir::~TempDir()
{
    // Leave the folder before removing it. The error code below keeps a failed removal from
    // throwing.
    if (!previous.empty()) std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempDir::Enter()
{
    if (previous.empty()) previous = std::filesystem::current_path();
    std::filesystem::current_path(path);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& text) const
{
    std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
