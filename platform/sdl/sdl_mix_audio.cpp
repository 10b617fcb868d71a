// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sdl/sdl_mix_audio.h"

#include <SDL2/SDL.h>

// Hands the mixing to SDL, which takes the length in bytes: 512 samples are passed as 1024.
void SdlMixAudioS16(int16_t* target, const int16_t* source, size_t samples, int volume)
{
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(target), reinterpret_cast<const Uint8*>(source), AUDIO_S16SYS,
                       static_cast<Uint32>(samples * sizeof(int16_t)), volume);
}
