// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// SDL's own mixing step (SDL_MixAudioFormat on signed 16-bit samples): adds `samples` samples
// of `source`, scaled by `volume` (0 to 128), into `target`, clipping each sum. The mixer
// benchmark measures our mixer against it.
void SdlMixAudioS16(int16_t* target, const int16_t* source, size_t samples, int volume);
