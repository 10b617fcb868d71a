// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the WAVE reader as a "sounds" entry: it must read them or refuse
// them with an Exception, never read outside the entry; what it reads must convert to the
// device's format.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "audio/wav_reader.h"
#include "base/exception.h"

namespace {

// Long recordings at odd rates are slow to resample and teach the fuzzer nothing new.
constexpr size_t MaxConvertedFrames = 1 << 12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        std::optional<WavSound> sound = ReadWav(data, size, "fuzz.wav");
        if (!sound) return 0;
        const uint8_t* end = data + size;
        size_t bytes = sound->frames * static_cast<size_t>(sound->channels) * (sound->bitsPerSample / 8);
        if (sound->samples < data || sound->samples + bytes > end) __builtin_trap();
        if (sound->frames > MaxConvertedFrames) return 0;
        std::vector<int16_t> converted = ConvertToDeviceFormat(*sound);
        if (converted.size() % 2 != 0) __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
