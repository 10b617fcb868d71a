#pragma once

#include <memory>

#include "platform/mp3_decoder.h"

// An MP3 decoder over libmpg123, reading the track from memory. Other rates and mono tracks
// come out at 44100 Hz stereo through the library's own rate forcing and channel doubling.
// Null when the library cannot make a decoder.
std::unique_ptr<Mp3Decoder> CreateMpg123Decoder();
