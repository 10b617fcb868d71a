// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "platform/mp3_decoder.h"

// An MP3 decoder over libmpg123, reading the track from memory. A mono track comes out on
// both channels, and another rate is converted to 44100 Hz by the band-limited resampler of
// the library's companion, syn123.
// Null when the library cannot make a decoder.
std::unique_ptr<Mp3Decoder> CreateMpg123Decoder();
