// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// Decodes an MP3 track held in memory, step by step, always into the sound device's format:
// 44100 frames a second, stereo, signed 16-bit, interleaved. Tracks of another rate or of one
// channel are converted by the decoder.
class Mp3Decoder {
public:
    enum class Status {
        Ok,    // `frames` frames were written (maybe 0, for example at a format change)
        End,   // the track has ended; nothing was written
        Error, // the data cannot be decoded
    };

    virtual ~Mp3Decoder() = default;
    // Takes the track as the input; the bytes must stay valid until Close or the next Open.
    // Returns 0, or a non-zero error code of the decoder.
    virtual int Open(const uint8_t* data, size_t size) = 0;
    // Decodes at most `capacityFrames` frames into `samples`.
    virtual Status Decode(int16_t* samples, size_t capacityFrames, size_t& frames) = 0;
    // Back to the first frame of the track; false when the decoder cannot go there.
    virtual bool Rewind() = 0;
    // Lets go of the input; nothing happens when none is open.
    virtual void Close() = 0;
};
