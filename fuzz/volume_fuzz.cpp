// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens arbitrary bytes as a .vol archive and reads every entry its directory lists.
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "resources/volume.h"
#include "base/exception.h"

namespace {

// One in-memory file for the whole run, opened by its /proc path like a file on disk.
int MemoryFile()
{
    static int fd = memfd_create("volume_fuzz", 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int fd = MemoryFile();
    if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
    if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;

    Volume volume;
    try {
        volume.OpenPath("/proc/self/fd/" + std::to_string(fd));
    } catch (const Exception&) {
        return 0;
    }
    for (const VolumeEntryInfo& entry : volume.Entries()) {
        if (!volume.Contains(entry.name)) __builtin_trap();
        try {
            VolumeBuffer buffer = volume.Read(entry.name);
            Volume::Free(buffer);
        } catch (const Exception&) {
        }
    }
    volume.Contains("missing.wav");
    return 0;
}
