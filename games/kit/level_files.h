// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "resources/resource_path.h"

class Parser;

// The numbered files of a game's levels: "bitmaps\\train\\level%02d" as text scripts gives
// level 3 in data_demo/bitmaps/train/level03.txt. Whether a further level exists is asked
// the way the games always did: the file is opened and closed again.
class LevelFiles {
public:
    // The message when a level that must exist cannot be read; "%s" is the file's path.
    static constexpr const char* DefaultMissingMessage = "Cannot read script file: %s";

    LevelFiles(ResourceKind kind, const char* pattern, const char* missingMessage = DefaultMissingMessage)
        : kind(kind), pattern(pattern), missingMessage(missingMessage)
    {
    }

    // The resource name of level `number` ("bitmaps\\train\\level03").
    std::string Name(int number) const;
    // The file on disk.
    std::string Path(int number) const;
    bool Exists(int number) const;
    // The levels from `first` on that exist without a gap.
    int CountFrom(int first) const;
    // Opens level `number` for `parser`; throws the missing message with the path.
    void Open(int number, Parser& parser) const;
    // The whole file, bytes as they are; throws the missing message with the path.
    std::string ReadText(int number) const;

    ResourceKind Kind() const { return kind; }
    const char* Pattern() const { return pattern; }

private:
    [[noreturn]] void ThrowMissing(const std::string& path) const;

    ResourceKind kind;
    const char* pattern;
    const char* missingMessage;
};
