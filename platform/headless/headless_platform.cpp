// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "platform/mpg123/mpg123_decoder.h"
#include "platform/ffmpeg/ffmpeg_video_decoder.h"

// Runs the game loop without a display, sound device or user. Polling hands out queued events
// first; when the queue first runs dry in a frame, the script runs and whatever it queues is
// delivered in the same round. The next empty poll returns false and rearms the script for the
// following frame. Presented pixels are copied into packed rows, and the platform keeps plain
// pointers to the window and sound device it hands out, so a test can drive both.
bool HeadlessWindow::PollEvent(WindowEvent& event)
{
    if (events.empty() && !scriptRanThisFrame) {
        scriptRanThisFrame = true;
        ++frames;
        // The quit goes in ahead of the script's own events; with a limit of 3 it first comes in
        // frame 4.
        if (frames > maxFrames) QueueQuit();
        if (script) script(frames);
    }
    if (!events.empty()) {
        event = events.front();
        events.pop_front();
        return true;
    }
    scriptRanThisFrame = false;
    return false;
}

void HeadlessWindow::QueueKey(int key, bool down)
{
    WindowEvent event;
    event.kind = down ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
    event.key = key;
    Queue(event);
}

void HeadlessWindow::QueueMouseMove(int x, int y)
{
    WindowEvent event;
    event.kind = WindowEvent::Kind::MouseMove;
    event.x = x;
    event.y = y;
    Queue(event);
}

void HeadlessWindow::QueueButton(WindowEvent::Button button, bool down, int x, int y)
{
    WindowEvent event;
    event.kind = down ? WindowEvent::Kind::ButtonDown : WindowEvent::Kind::ButtonUp;
    event.button = button;
    event.x = x;
    event.y = y;
    Queue(event);
}

void HeadlessWindow::QueueTouch(WindowEvent::Kind kind, int x, int y)
{
    WindowEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    Queue(event);
}

bool HeadlessWindow::Present(const uint16_t* pixels, int width, int height, int pitchPixels)
{
    // Works once per setting: the refused frame is neither counted nor kept, and the next present
    // goes through.
    if (loseSurfaces) {
        loseSurfaces = false;
        return false;
    }
    ++presents;
    lastFrameWidth = width;
    lastFrame.resize(static_cast<size_t>(width) * height);
    // Packed rows are one block: one large copy runs faster than a copy per row.
    if (pitchPixels == width) {
        std::copy_n(pixels, lastFrame.size(), lastFrame.begin());
        return true;
    }
    // Drops the padding between rows: with width 640 and pitch 700, row 2 is read from pixel 1400
    // and stored at 1280.
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels + static_cast<size_t>(y) * pitchPixels, width,
                    lastFrame.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    return true;
}

bool HeadlessWindow::RestoreSurfaces()
{
    ++restores;
    return true;
}

std::unique_ptr<Window> HeadlessPlatform::OpenWindow(const WindowOptions& options)
{
    // Kept before the refusal, so a test can also look at the options of a refused window.
    lastOptions = options;
    if (refuseWindow) return nullptr;
    auto created = std::make_unique<HeadlessWindow>();
    // The caller owns the window; this pointer is good only while the caller keeps it.
    window = created.get();
    return created;
}

void HeadlessPlatform::ShowMessageBox(const char* title, const char* text)
{
    messageBoxes.push_back(std::string(title) + ": " + text);
}

std::unique_ptr<AudioOut> HeadlessPlatform::OpenAudio()
{
    if (!hasAudio) return nullptr;
    auto out = std::make_unique<HeadlessAudioOut>();
    audio = out.get();
    return out;
}

std::unique_ptr<Mp3Decoder> HeadlessPlatform::CreateMp3Decoder() { return CreateMpg123Decoder(); }
std::unique_ptr<VideoDecoder> HeadlessPlatform::OpenVideo(const std::string& path, VideoOpenError& error)
{
    if (!hasVideoLibrary) {
        error = VideoOpenError::NoLibrary;
        return nullptr;
    }
    StartFfmpegVideo();
    return FfmpegVideoDecoder::Open(path, error);
}
