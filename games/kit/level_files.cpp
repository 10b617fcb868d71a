// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/level_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/exception.h"
#include "resources/parser.h"

namespace {

// Turns level numbers into resource names and paths, and opens, counts or reads the files there.
// Opening and reading throw the game's own message on failure, while Exists() just answers false.
constexpr size_t MaxLevelName = 128;
// No game has more levels than this; counting stops there whatever the folder holds.
constexpr int MaxLevels = 999;

} // namespace

std::string LevelFiles::Name(int number) const
{
    char name[MaxLevelName];
    // The pattern must take exactly one int. A name longer than 127 characters is cut short.
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

std::string LevelFiles::Path(int number) const { return ResolveResource(kind, Name(number)); }

bool LevelFiles::Exists(int number) const
{
    std::ifstream file(Path(number), std::ios::binary);
    return file.is_open();
}

int LevelFiles::CountFrom(int first) const
{
    // Counting stops at the first gap: with levels 1, 2 and 4, CountFrom(1) gives 2.
    int count = 0;
    while (count < MaxLevels && Exists(first + count)) ++count;
    return count;
}

// The message serves as the format, so it must take one string.
void LevelFiles::ThrowMissing(const std::string& path) const { throw Exception(missingMessage, path.c_str()); }

void LevelFiles::Open(int number, Parser& parser) const
{
    const std::string path = Path(number);
    if (!parser.Open(path)) ThrowMissing(path);
}

std::string LevelFiles::ReadText(int number) const
{
    const std::string path = Path(number);
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowMissing(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
