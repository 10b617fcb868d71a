// Feeds arbitrary bytes to the TGA loader as a picture file: it must load them or refuse
// them with an Exception, never read or write out of bounds.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "resources/tga.h"
#include "shell/exception.h"

namespace {

// The loader reads files by path; an in-memory file saves the disk a write per run.
std::string WriteInput(const uint8_t* data, size_t size)
{
    static const int fd = memfd_create("tga_fuzz", 0);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) __builtin_trap();
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteInput(data, size);
    try {
        std::optional<TgaPicture> picture = LoadTga(path);
        if (picture && picture->edges.size() > static_cast<size_t>(picture->surface.Width()) * picture->surface.Height())
            __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
