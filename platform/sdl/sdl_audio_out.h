// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "platform/audio_out.h"

// The default sound device through SDL's audio; the audio subsystem must be started.
// Null when no device opens in the game's format (SDL converts to the device's own).
std::unique_ptr<AudioOut> OpenSdlAudioOut();
