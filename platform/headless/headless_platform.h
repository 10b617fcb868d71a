// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_audio_out.h"
#include "platform/platform.h"

// A clock that moves only when told to, in whole microseconds.
class ManualClock : public Clock {
public:
    // A game tick rounded up, so that n ticks of advance are always n whole ticks to the timer.
    static constexpr long long MicrosPerTick = 33334;

    double NowSeconds() override { return static_cast<double>(micros) * 1e-6; }
    void Advance(double seconds) { micros += static_cast<long long>(seconds * 1e6 + 0.5); }
    void AdvanceTicks(int ticks) { micros += ticks * MicrosPerTick; }

private:
    long long micros = 1'000'000'000;
};

// A window without a display: events are scripted, presented frames are kept for the test.
//
// The script runs once per frame of the frame loop, when the loop has taken every pending
// event; it may queue events and move the clock for the frame that follows.
class HeadlessWindow : public Window {
public:
    bool PollEvent(WindowEvent& event) override;
    // Returns at once, so that only the script moves the clock; the waits are kept for the test.
    void WaitForEvent(int timeoutMs) override { waitsMs.push_back(timeoutMs); }
    bool Present(const uint16_t* pixels, int width, int height, int pitchPixels) override;
    bool RestoreSurfaces() override;
    PixelMasks Masks() const override { return masks; }
    void Hide() override { hidden = true; }

    void Queue(const WindowEvent& event) { events.push_back(event); }
    void QueueKey(int key, bool down);
    void QueueMouseMove(int x, int y);
    void QueueButton(WindowEvent::Button button, bool down, int x, int y);
    // One finger on the screen, as the desktop window reports it.
    void QueueTouch(WindowEvent::Kind kind, int x, int y);
    void QueueQuit() { Queue(WindowEvent { WindowEvent::Kind::Quit }); }

    std::function<void(int frame)> script;
    // A safety net for tests: after this many frames a quit is queued.
    int maxFrames = 100000;
    PixelMasks masks;
    // The next present reports lost surfaces.
    bool loseSurfaces = false;

    int frames = 0;
    int presents = 0;
    int restores = 0;
    bool hidden = false;
    std::vector<int> waitsMs;
    std::vector<uint16_t> lastFrame;
    int lastFrameWidth = 0;

    uint16_t Pixel(int x, int y) const { return lastFrame.at(y * lastFrameWidth + x); }

private:
    std::deque<WindowEvent> events;
    bool scriptRanThisFrame = false;
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform() { SetCurrentPlatform(this); }
    ~HeadlessPlatform() override { SetCurrentPlatform(nullptr); }

    Clock& GetClock() override { return clock; }
    std::unique_ptr<Window> OpenWindow(const WindowOptions& options) override;
    void ShowMessageBox(const char* title, const char* text) override;
    // A HeadlessAudioOut when `hasAudio` is set; the game runs silent otherwise.
    std::unique_ptr<AudioOut> OpenAudio() override;
    // The real decoder: decoding needs no device.
    std::unique_ptr<Mp3Decoder> CreateMp3Decoder() override;
    // Real videos through the desktop's decoder, so that tests play real files; none at all
    // (NoLibrary) when `hasVideoLibrary` is cleared, as on a desktop without the decoder's library.
    std::unique_ptr<VideoDecoder> OpenVideo(const std::string& path, VideoOpenError& error) override;

    // The window the engine opened last, or the one a test made with MakeWindow.
    HeadlessWindow* window = nullptr;
    ManualClock clock;
    bool refuseWindow = false;
    std::vector<std::string> messageBoxes;
    WindowOptions lastOptions;
    bool hasAudio = false;
    bool hasVideoLibrary = true;
    // The sound device the engine opened last; valid while the engine keeps it.
    HeadlessAudioOut* audio = nullptr;
};
