// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the TGA loader as a picture file: it must load them or refuse
// them with an Exception, never read or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/memory_file.h"
#include "resources/tga.h"
#include "base/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = MemoryFilePath(data, size);
    try {
        std::optional<TgaPicture> picture = LoadTga(path, PixelLayout {});
        if (picture && picture->edges.size() > static_cast<size_t>(picture->surface.Width()) * picture->surface.Height())
            __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
