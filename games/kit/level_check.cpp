// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "games/kit/level_check.h"

#include <filesystem>

#include "base/exception.h"
#include "resources/resource_path.h"

// Resolves a picture's name to its path and throws unless a regular file lies there, so a folder
// of that name counts as missing too.
std::string RequireLevelPicture(const std::string& name, int level)
{
    std::string path = ResolveResource(ResourceKind::Picture, name);
    if (!std::filesystem::is_regular_file(path)) {
        throw Exception("level %d asks for the picture '%s', which is missing", level, name.c_str());
    }
    return path;
}
