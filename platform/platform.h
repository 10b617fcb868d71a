// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/mp3_decoder.h"
#include "platform/video_decoder.h"
#include "platform/window.h"

// The services of the machine the game runs on. The desktop build implements them over SDL
// and POSIX; tests use the headless one.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& GetClock() = 0;
    // Null when no window can be opened.
    virtual std::unique_ptr<Window> OpenWindow(const WindowOptions& options) = 0;
    // An error box with one OK button; it also goes to stderr, so nothing is lost without a display.
    virtual void ShowMessageBox(const char* title, const char* text) = 0;
    // The sound device, not yet playing; null when there is none (the game then runs silent).
    virtual std::unique_ptr<AudioOut> OpenAudio() { return nullptr; }
    // A decoder for the music tracks; null when there is none.
    virtual std::unique_ptr<Mp3Decoder> CreateMp3Decoder() { return nullptr; }

    // The video library, started once before the first video is opened and ended at
    // shut-down, when every video is closed.
    virtual void StartVideoLibrary() {}
    virtual void EndVideoLibrary() {}
    // The first video stream of the file at `path`, or null with the reason in `error`.
    virtual std::unique_ptr<VideoDecoder> OpenVideo(const std::string& /*path*/, VideoOpenError& error)
    {
        error = VideoOpenError::NoStream;
        return nullptr;
    }
};

// The platform the engine uses; set once by the program entry or a test.
Platform& CurrentPlatform();
void SetCurrentPlatform(Platform* platform);
