// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memory_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Blocks below this come from the heap rather than from a mapping of their own: every picture
// of the game (a 640x480 frame is 600 kB) and a second's sound.
constexpr int HeapBlockLimit = 4 * 1024 * 1024;
// Free memory at the top of the heap is given back to the system only beyond this much: about
// a dozen full-screen pictures, a small share of what the game keeps resident.
constexpr int KeptFreeMemory = 8 * 1024 * 1024;

} // namespace

void KeepPictureMemoryForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
#endif
}
