// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/video_decoder.h"

// The video decoder's library (platform/ffmpeg/ffmpeg_video_plugin.h), loaded from `file` the
// first time a video is opened. Without it the game plays on without videos: a missing or
// broken library is told once on stderr, and every open then fails with NoLibrary.
class VideoPlugin {
public:
    explicit VideoPlugin(std::string file) : file(std::move(file)) {}

    std::unique_ptr<VideoDecoder> Open(const std::string& path, VideoOpenError& error);
    bool Loaded() const { return entry != nullptr; }

    // The library's place in an installed or built game: the folder of the running program.
    static std::string BesideProgram();

private:
    bool Load();

    std::string file;
    bool tried = false;
    void* entry = nullptr;
};
