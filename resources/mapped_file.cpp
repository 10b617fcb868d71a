// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes the descriptor on every way out of Map.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0) close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// What an empty file maps to: a valid, readable address with no bytes behind it.
const uint8_t EmptyFile[1] = {};

} // namespace

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)),
      mapped(std::exchange(other.mapped, false))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this == &other) return *this;
    Unmap();
    data = std::exchange(other.data, nullptr);
    size = std::exchange(other.size, 0);
    mapped = std::exchange(other.mapped, false);
    return *this;
}

MappedFile::Status MappedFile::Map(const std::string& path)
{
    Unmap();
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return Status::CannotOpen;
    struct stat info {};
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return Status::CannotOpen;

    size_t length = static_cast<size_t>(info.st_size);
    if (length == 0) {
        data = EmptyFile;
        mapped = true;
        return Status::Mapped;
    }
    void* address = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.Get(), 0);
    if (address == MAP_FAILED) return Status::CannotMap;
    // Entries are read here and there across the file.
    madvise(address, length, MADV_RANDOM);
    data = static_cast<const uint8_t*>(address);
    size = length;
    mapped = true;
    return Status::Mapped;
}

void MappedFile::Unmap()
{
    if (mapped && size > 0) munmap(const_cast<uint8_t*>(data), size);
    data = nullptr;
    size = 0;
    mapped = false;
}
