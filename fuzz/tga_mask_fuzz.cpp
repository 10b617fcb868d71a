// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the TGA mask reader as a picture file: it must read them or
// refuse them with an Exception, never read or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/memory_file.h"
#include "resources/tga.h"
#include "base/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = MemoryFilePath(data, size);
    try {
        TgaMask mask = ReadTgaMask(path);
        if (mask.mask.size() != static_cast<size_t>(mask.width) * mask.height) __builtin_trap();
        for (uint8_t value : mask.mask)
            if (value > 1) __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
