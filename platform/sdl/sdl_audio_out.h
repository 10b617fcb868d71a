#pragma once

#include <memory>

#include "platform/audio_out.h"

// The default sound device through SDL's audio; the audio subsystem must be started.
// Null when no device opens in the game's format (SDL converts to the device's own).
std::unique_ptr<AudioOut> OpenSdlAudioOut();
