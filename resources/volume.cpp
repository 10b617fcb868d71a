// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/volume.h"

#include <cstring>
#include <zlib.h>

#include "base/ascii_name.h"
#include "resources/resource_path.h"
#include "base/exception.h"

namespace {

// Reads named, zlib-packed entries out of a volume file mapped into memory. The directory sits at
// the end of the file: fixed-size records followed by a 4-byte count. Opening maps the file and
// runs CheckDirectory once over every record; Find, Describe and Read then use the offsets without
// checking them again. The directory pointer leads into the mapping, so it lives only until Close,
// whereas a buffer from Read owns its bytes and outlasts the volume.
constexpr size_t CountSize = 4;
// Byte positions inside one directory record, whose name field starts at 0. Each holds a 32-bit
// little-endian number.
constexpr size_t OffsetField = 48;
constexpr size_t SizeField = 52;
constexpr size_t PackedSizeField = 56;
// Deflate cannot shrink data by more than about 1032 to 1; an entry claiming more is damaged,
// and believing it would allocate gigabytes.
constexpr uint64_t MaxInflateRatio = 1032;
constexpr uint64_t ZlibStreamOverhead = 64;

// Built byte by byte, so neither the alignment of the data nor the byte order of the machine
// matters: 1, 2, 0, 0 gives 513.
uint32_t ReadLittleEndian32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The view points into the mapping and must not be kept after Close.
std::string_view EntryName(const uint8_t* entry)
{
    const char* text = reinterpret_cast<const char*>(entry);
    return std::string_view(text, strnlen(text, Volume::EntryNameSize));
}

} // namespace

void Volume::Open(std::string_view volumeName)
{
    // Closing comes first, so a refused name also leaves the previous volume closed.
    Close();
    if (volumeName.size() > MaxNameLength) {
        throw Exception("Volume name too long (at most %zu characters): '%.*s...'", MaxNameLength,
                        static_cast<int>(MaxNameLength), volumeName.data());
    }
    OpenPath(ResolveResource(ResourceKind::Volume, volumeName));
    // OpenPath has set the name to the file path; the short name replaces it only after a
    // successful open.
    name = volumeName;
}

void Volume::OpenPath(const std::string& filePath)
{
    Close();
    name = filePath;
    path = filePath;
    MappedFile::Status status = file.Map(path);
    if (status == MappedFile::Status::CannotOpen) {
        throw Exception("Cannot open volume file: '%s'", path.c_str());
    }
    if (status == MappedFile::Status::CannotMap) {
        throw Exception("Cannot map volume file: '%s'", path.c_str());
    }
    try {
        CheckDirectory();
    } catch (...) {
        // CheckDirectory may already have set the directory and count, so a damaged file is fully
        // closed again before the error goes on to the caller.
        Close();
        throw;
    }
}

void Volume::CheckDirectory()
{
    const uint8_t* view = file.Data();
    size_t size = file.Size();
    if (size < CountSize) {
        throw Exception("Damaged volume file (too short for a directory): '%s'", path.c_str());
    }
    count = ReadLittleEndian32(view + size - CountSize);
    // Dividing avoids a product that could overflow, and the bound keeps the subtraction for
    // directoryStart from going below zero.
    if (count > (size - CountSize) / EntrySize) {
        throw Exception("Damaged volume file (%u entries do not fit): '%s'", count, path.c_str());
    }
    size_t directoryStart = size - CountSize - size_t{count} * EntrySize;
    directory = view + directoryStart;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = directory + size_t{i} * EntrySize;
        if (!std::memchr(entry, 0, EntryNameSize)) {
            throw Exception("Damaged volume file (entry %u has no end to its name): '%s'", i,
                            path.c_str());
        }
        VolumeEntryInfo info = Describe(i);
        // Added in 64 bits, because a 32-bit sum could wrap: offset 4294967280 plus 32 would
        // become 16 and pass.
        if (uint64_t{info.offset} + info.packedSize > size) {
            throw Exception("Damaged volume file (entry '%s' lies past the end): '%s'",
                            info.name.c_str(), path.c_str());
        }
        // With 100 packed bytes, the largest size accepted is 100 * 1032 + 64 = 103264.
        if (info.size > uint64_t{info.packedSize} * MaxInflateRatio + ZlibStreamOverhead) {
            throw Exception("Damaged volume file (entry '%s' has an impossible size): '%s'",
                            info.name.c_str(), path.c_str());
        }
    }
}

void Volume::Close()
{
    file.Unmap();
    directory = nullptr;
    count = 0;
}

void Volume::RequireOpen(std::string_view entryName) const
{
    if (IsOpen()) return;
    throw Exception("Trying to access not loaded volume for file: '%.*s'",
                    static_cast<int>(entryName.size()), entryName.data());
}

// The index is not checked: it must be below the count, with the directory already set.
VolumeEntryInfo Volume::Describe(size_t index) const
{
    const uint8_t* entry = directory + index * EntrySize;
    VolumeEntryInfo info;
    info.name = EntryName(entry);
    info.offset = ReadLittleEndian32(entry + OffsetField);
    info.size = ReadLittleEndian32(entry + SizeField);
    info.packedSize = ReadLittleEndian32(entry + PackedSizeField);
    return info;
}

// Scans in directory order, so the first of several names differing only in case wins. A closed
// volume has count 0 and would give -1 too, which is why callers use RequireOpen first.
long Volume::Find(std::string_view entryName) const
{
    for (uint32_t i = 0; i < count; ++i) {
        if (SameNameIgnoringCase(EntryName(directory + size_t{i} * EntrySize), entryName)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

bool Volume::Contains(std::string_view entryName) const
{
    RequireOpen(entryName);
    return Find(entryName) >= 0;
}

VolumeBuffer Volume::Read(std::string_view entryName) const
{
    RequireOpen(entryName);
    int shown = static_cast<int>(entryName.size());
    long index = Find(entryName);
    if (index < 0) throw Exception("File '%.*s' not found in volume.", shown, entryName.data());

    VolumeEntryInfo info = Describe(static_cast<size_t>(index));
    auto damaged = [&] {
        return Exception("Damaged entry '%.*s' in volume file '%s'.", shown, entryName.data(),
                         path.c_str());
    };
    // Tested before the allocation, so an oversized entry costs no memory.
    if (info.size > MaxEntrySize) throw damaged();
    VolumeBuffer buffer;
    // One spare byte keeps the buffer real for an empty entry.
    buffer.bytes = std::make_unique_for_overwrite<uint8_t[]>(size_t{info.size} + 1);
    // Carries the room available into uncompress and the number of bytes written back out. The
    // spare byte is not offered. For a size of 100, a stream of 120 bytes fails in zlib, while one
    // of 90 returns Z_OK and is caught by comparing the sizes.
    uLongf inflated = info.size;
    int result = uncompress(buffer.bytes.get(), &inflated, file.Data() + info.offset,
                            info.packedSize);
    if (result != Z_OK || inflated != info.size) throw damaged();
    buffer.size = info.size;
    return buffer;
}

void Volume::Free(VolumeBuffer& buffer)
{
    buffer.bytes.reset();
    buffer.size = 0;
}

std::vector<VolumeEntryInfo> Volume::Entries() const
{
    // Without this, a closed volume would look like one with no entries.
    RequireOpen("");
    std::vector<VolumeEntryInfo> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) entries.push_back(Describe(i));
    return entries;
}
