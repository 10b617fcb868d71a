// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "resources/parser.h"
#include "resources/resource_path.h"
#include "base/exception.h"
#include "shell/settings.h"

namespace {

constexpr const char* ConfigFileName = "config.cfg";
// The save folder has always been limited to this length; cutting a longer one would send
// the pictures to some other folder, so it is refused instead.
constexpr size_t MaxSavePathLength = 63;
constexpr const char* SaveFolderName = "Zandoriel";
constexpr const char* PicturesKey = "XDG_PICTURES_DIR=";
constexpr const char* HomePrefix = "$HOME";

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir) return user->pw_dir;
    return ".";
}

std::string ConfigFolder(const std::string& home)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts; anything else falls back to the usual place.
    if (config && config[0] == '/') return config;
    return home + "/.config";
}

// The pictures folder from the user's folder list ("user-dirs.dirs"): a line such as
// XDG_PICTURES_DIR="$HOME/Pictures". "" when there is none or it is the home folder itself,
// which is how a user switches the folder off.
std::string PicturesFolderFromUserDirs(const std::string& home)
{
    std::ifstream dirs(ConfigFolder(home) + "/user-dirs.dirs");
    std::string picturesFolder;
    for (std::string text; std::getline(dirs, text);) {
        size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text.compare(start, std::strlen(PicturesKey), PicturesKey) != 0) {
            continue;
        }
        std::string value = text.substr(start + std::strlen(PicturesKey));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.rfind(HomePrefix, 0) == 0) {
            value = home + value.substr(std::strlen(HomePrefix));
        }
        if (value.empty() || value[0] != '/') continue;
        picturesFolder = value;
    }
    while (picturesFolder.size() > 1 && picturesFolder.back() == '/') picturesFolder.pop_back();
    std::string homeFolder = home;
    while (homeFolder.size() > 1 && homeFolder.back() == '/') homeFolder.pop_back();
    if (picturesFolder == homeFolder) return {};
    return picturesFolder;
}

std::string DefaultSavePath()
{
    std::string home = HomeFolder();
    std::string pictures = PicturesFolderFromUserDirs(home);
    if (pictures.empty()) pictures = home + "/Pictures";
    return pictures + "/" + SaveFolderName;
}

std::string ReadSavePath(Parser& parser)
{
    std::string value = parser.NextString();
    // "(savepath)" would otherwise save the pictures into a folder called ")".
    if (value.empty() || parser.TokenIsParenthesis()) {
        throw Exception("The save folder in %s is empty.", ConfigFileName);
    }
    if (value.size() > MaxSavePathLength) {
        throw Exception("The save folder in %s is longer than %zu characters: '%.*s...'",
                        ConfigFileName, MaxSavePathLength, static_cast<int>(MaxSavePathLength),
                        value.c_str());
    }
    // The file was written for a system with "\" between folder names.
    for (char& c : value) {
        if (c == '\\') c = '/';
    }
    return value;
}

} // namespace

void LoadConfigFile()
{
    settings.fullscreen = 1;
    settings.showfps = 0;
    settings.savepath = DefaultSavePath();

    Parser parser;
    if (!parser.Open(ResolveGamePath(ConfigFileName))) return;
    while (parser.OpenBranch()) {
        if (parser.TokenIs("fullscreen")) {
            settings.fullscreen = parser.NextInt();
        } else if (parser.TokenIs("showfps")) {
            settings.showfps = parser.NextInt();
        } else if (parser.TokenIs("savepath")) {
            settings.savepath = ReadSavePath(parser);
        }
        parser.CloseBranch();
    }
}
