// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ffmpeg/ffmpeg_video_plugin.h"

#include <mutex>

#include "platform/ffmpeg/ffmpeg_video_decoder.h"

extern "C" __attribute__((visibility("default"))) VideoDecoder* ZandorielOpenVideo(const char* path,
                                                                                    VideoOpenError* error)
{
    static std::once_flag started;
    VideoOpenError reason = VideoOpenError::NoStream;
    VideoDecoder* decoder = nullptr;
    try {
        std::call_once(started, StartFfmpegVideo);
        decoder = FfmpegVideoDecoder::Open(path ? path : "", reason).release();
    } catch (...) {
        // Out of memory while opening: the video is not shown, and nothing crosses into the game.
        reason = VideoOpenError::NoStream;
    }
    if (error) *error = decoder ? VideoOpenError::None : reason;
    return decoder;
}
