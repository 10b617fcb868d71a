// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/sdl_audio_out.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace {

// About 23 ms a buffer: short enough that a sound starts with its click, long enough for
// the mixer not to be hurried.
constexpr Uint16 BufferFrames = 1024;
constexpr int BytesPerFrame = AudioOut::Channels * 2;

class SdlAudioOut : public AudioOut {
public:
    SdlAudioOut() = default;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;
    // Closing waits for a running callback, so none runs after this.
    ~SdlAudioOut() override
    {
        if (device != 0) SDL_CloseAudioDevice(device);
    }

    // The callback's user data is this object, so it is made before the device opens.
    bool Open()
    {
        SDL_AudioSpec wanted {};
        wanted.freq = AudioOut::SampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = AudioOut::Channels;
        wanted.samples = BufferFrames;
        wanted.callback = &SdlAudioOut::Callback;
        wanted.userdata = this;
        SDL_AudioSpec obtained {};
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        return device != 0;
    }

    void Start(MixFunction function) override
    {
        SDL_LockAudioDevice(device);
        mix = std::move(function);
        SDL_UnlockAudioDevice(device);
        SDL_PauseAudioDevice(device, 0);
    }

    // SDL keeps calling back a device it lost, at the pace it played, until it is closed.
    bool Lost() const override { return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED; }

    static void Callback(void* self, Uint8* stream, int length)
    {
        auto* out = static_cast<SdlAudioOut*>(self);
        if (!out->mix) {
            SDL_memset(stream, 0, static_cast<size_t>(length));
            return;
        }
        out->mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length / BytesPerFrame));
    }

private:
    SDL_AudioDeviceID device = 0;
    MixFunction mix;
};

} // namespace

std::unique_ptr<AudioOut> OpenSdlAudioOut()
{
    // The game looks for a device again after it lost one; a failure is told once, not on
    // every look.
    static bool failureTold = false;
    auto out = std::make_unique<SdlAudioOut>();
    if (!out->Open()) {
        if (!failureTold) std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
        failureTold = true;
        return nullptr;
    }
    failureTold = false;
    return out;
}
