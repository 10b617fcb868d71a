// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/video_decoder.h"

// The video decoder as a library of its own, loaded the first time a video opens: FFmpeg's
// libraries are many and large, and a game that maps them at start shows its first picture
// later and holds more memory for a hub that plays no video.
//
// The library's one entry point, looked up by name. It opens the first video stream of the
// file at `path` and returns a decoder the caller owns (deleting it closes the video), or null
// with the reason in `error`. It never throws.
constexpr const char* VideoPluginFileName = "libzandoriel_video.so";
constexpr const char* VideoPluginEntryName = "ZandorielOpenVideo";
using VideoPluginEntry = VideoDecoder* (*)(const char* path, VideoOpenError* error);
