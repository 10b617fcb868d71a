// Feeds arbitrary bytes to the TGA mask reader as a picture file: it must read them or
// refuse them with an Exception, never read or write out of bounds.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/tga.h"
#include "shell/exception.h"

namespace {

// The reader takes a path; an in-memory file saves the disk a write per run.
std::string WriteInput(const uint8_t* data, size_t size)
{
    static const int fd = memfd_create("tga_mask_fuzz", 0);
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) __builtin_trap();
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteInput(data, size);
    try {
        TgaMask mask = ReadTgaMask(path);
        if (mask.mask.size() != static_cast<size_t>(mask.width) * mask.height) __builtin_trap();
        for (uint8_t value : mask.mask)
            if (value > 1) __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
