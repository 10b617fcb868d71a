// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/posix/video_plugin.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/ffmpeg/ffmpeg_video_plugin.h"

std::string VideoPlugin::BesideProgram()
{
    // The program's own file, whatever folder it was started from or through which link.
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return VideoPluginFileName;
    return (program.parent_path() / VideoPluginFileName).string();
}

bool VideoPlugin::Load()
{
    if (tried) return entry != nullptr;
    tried = true;
    // A path without a slash would send dlopen through the system's library folders; the
    // game's own file is always named with its folder.
    const std::string named = file.find('/') == std::string::npos ? "./" + file : file;
    // Kept loaded to the end: the decoders' code lives in it.
    void* library = dlopen(named.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        std::fprintf(stderr, "Videos are not shown: cannot load the video decoder (%s).\n",
                     reason ? reason : file.c_str());
        return false;
    }
    entry = dlsym(library, VideoPluginEntryName);
    if (!entry) {
        std::fprintf(stderr, "Videos are not shown: %s is not the game's video decoder.\n", file.c_str());
        dlclose(library);
    }
    return entry != nullptr;
}

std::unique_ptr<VideoDecoder> VideoPlugin::Open(const std::string& path, VideoOpenError& error)
{
    if (!Load()) {
        error = VideoOpenError::NoLibrary;
        return nullptr;
    }
    const auto open = reinterpret_cast<VideoPluginEntry>(entry);
    error = VideoOpenError::NoStream;
    return std::unique_ptr<VideoDecoder>(open(path.c_str(), &error));
}
