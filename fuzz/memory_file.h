// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Readers that take a path get the fuzzer's bytes through an in-memory file, which saves the
// disk a write per run. Returns a path naming that file.
inline std::string MemoryFilePath(const uint8_t* data, size_t size)
{
    static const int fd = memfd_create("fuzz_input", 0);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) __builtin_trap();
    return "/proc/self/fd/" + std::to_string(fd);
}
