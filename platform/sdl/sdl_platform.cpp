// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/desktop.h"
#include "platform/mpg123/mpg123_decoder.h"
#include "platform/posix/monotonic_clock.h"
#include "platform/posix/video_plugin.h"
#include "platform/sdl/sdl_audio_out.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/x11_connection.h"

namespace {

constexpr const char* WindowClass = "zandoriel";

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(const std::string& videoPluginFile) : videoPlugin(videoPluginFile) {}
    ~SdlPlatform() override
    {
        // A device opened beside the window and never asked for is closed before its subsystem.
        TakeOpeningAudio();
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Quitting the video would tear the window's renderer down through a dead display.
        if (X11ConnectionLost()) return;
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    Clock& GetClock() override { return clock; }

    std::unique_ptr<Window> OpenWindow(const WindowOptions& options) override
    {
        if (!StartVideo()) return nullptr;
        // The sound device opens on a thread of its own while the window and its renderer are
        // made, which is the longest wait of the start; the game takes it when it starts its sound.
        // Started after the video, which brings up the events both share.
        // An SDL thread, whose per-thread state SDL frees when it ends. Without a thread to
        // spare, the device opens when the game asks for it.
        if (!audioAsked && !audioOpening) audioOpening = SDL_CreateThread(OpenAudioBeside, "zan-audio-open", this);
        return std::unique_ptr<Window>(SdlWindow::Open(options));
    }

    void ShowMessageBox(const char* title, const char* text) override
    {
        std::fprintf(stderr, "%s: %s\n", title, text);
        if (X11ConnectionLost() || !StartVideo()) return;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
    }

    std::unique_ptr<AudioOut> OpenAudio() override
    {
        audioAsked = true;
        if (audioOpening) return TakeOpeningAudio();
        return OpenAudioNow();
    }

    std::unique_ptr<Mp3Decoder> CreateMp3Decoder() override { return CreateMpg123Decoder(); }

    // The video library starts with the first video, out of the way of the first picture.
    std::unique_ptr<VideoDecoder> OpenVideo(const std::string& path, VideoOpenError& error) override
    {
        return videoPlugin.Open(path, error);
    }

private:
    static int OpenAudioBeside(void* self)
    {
        auto* platform = static_cast<SdlPlatform*>(self);
        platform->openedAudio = platform->OpenAudioNow();
        return 0;
    }

    std::unique_ptr<AudioOut> TakeOpeningAudio()
    {
        if (!audioOpening) return nullptr;
        SDL_WaitThread(audioOpening, nullptr);
        audioOpening = nullptr;
        return std::move(openedAudio);
    }

    std::unique_ptr<AudioOut> OpenAudioNow()
    {
        if (!audioStarted) audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioStarted) return nullptr;
        return OpenSdlAudioOut();
    }

    bool StartVideo()
    {
        if (videoStarted) return true;
        // The class the desktop entry names (StartupWMClass), so the desktop shows the game's
        // window under the entry's icon; a class set from outside stays.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", WindowClass, 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WindowClass, 0);
        videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        return videoStarted;
    }

    MonotonicClock clock;
    VideoPlugin videoPlugin;
    bool videoStarted = false;
    bool audioStarted = false;
    // The first device, opening beside the window; later ones (after a loss) open when asked.
    SDL_Thread* audioOpening = nullptr;
    std::unique_ptr<AudioOut> openedAudio;
    bool audioAsked = false;
};

} // namespace

std::unique_ptr<Platform> CreateDesktopPlatform() { return CreateDesktopPlatform(VideoPlugin::BesideProgram()); }

std::unique_ptr<Platform> CreateDesktopPlatform(const std::string& videoPluginFile)
{
    return std::make_unique<SdlPlatform>(videoPluginFile);
}
