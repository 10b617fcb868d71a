// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// first_frame_probe: a preloaded library that notes when a program presents its first frames.
// The desktop benchmark preloads it into the game and into the floor alike
// (LD_PRELOAD=.../libfirst_frame_probe.so FIRST_FRAME_FILE=path) and compares the times with the
// moment it started them. Each of the first few SDL_RenderPresent calls appends one line to
// FIRST_FRAME_FILE: the wall clock in nanoseconds once the frame was handed to the display.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int PresentsNoted = 3;
int presents = 0;

} // namespace

extern "C" void SDL_RenderPresent(void* renderer)
{
    using Present = void (*)(void*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    if (presents >= PresentsNoted) return;
    ++presents;
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = std::getenv("FIRST_FRAME_FILE");
    if (!path) return;
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(file);
    }
}
